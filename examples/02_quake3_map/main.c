/* Lesson 02: a Quake 3 map.
 *
 * Level files often come packed with their textures in one archive. Mounting the archive makes
 * every file inside it loadable by its bare name, so the map finds its own textures. The map is
 * a large static mesh: shown as an octree, only the parts in view are drawn. A first-person
 * camera lets you walk through it with the mouse and the cursor keys.
 */
#include <qelbind.h>

#include <stdio.h>
#include <string.h>

int main(int argc, char** argv)
{
	/* OpenGL, or the software renderer when the first argument says "software". */
	const int driver =
	    argc > 1 && strcmp(argv[1], "software") == 0 ? QEL_EDT_SOFTWARE : QEL_EDT_OPENGL;
	if (!QelStart(driver, 640, 480, 32, 0, 0, 0, 0))
	{
		fprintf(stderr, "02_quake3_map: no device\n");
		return 1;
	}
	QelSetWindowCaption(u"Quake 3 Map - Qelbind Lesson 02");

	/* Ignore letter case and folders inside the archive, as the engine does by default. */
	QelAddZipFile("../media/map-20kdm2.pk3", 1, 1);
	QEL_HANDLE mesh = QelGetMesh("20kdm2.bsp");
	if (!mesh)
	{
		fprintf(stderr, "02_quake3_map: the map is missing (../media/map-20kdm2.pk3)\n");
		QelStop();
		return 1;
	}
	/* The flat interface shows frame 0 of the mesh, which is all a level has. */
	QEL_HANDLE level = QelAddMeshToSceneAsOcttree(mesh);
	/* The map was not modelled around the origin: move it so the camera starts inside. */
	QelSetNodePosition(level, -1300, -144, -1249);

	/* Rotation speed 100, move speed in units per second, the cursor keys (key map 0). */
	QelAddFPSCamera(0, 100, 500, -1, 0, 0, 0, 0);
	QelHideMouse();

	while (QelRunning())
	{
		QelBeginScene(200, 200, 200);
		QelDrawScene();
		QelEndScene();
	}
	QelStop();
	return 0;
}
