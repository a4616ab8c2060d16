/* Lesson 16: a Quake 3 map with its shaders (the engine's tutorial 16).
 *
 * Lesson 02 showed a level's walls. A Quake 3 level holds more: its items (flames, glowing
 * tubes, skulls) drawn by Quake 3 shaders of several moving layers, and a list of entities, each
 * a class name with key-value pairs. QelAddQuake3ShaderNodes gives every item a shader scene
 * node; the camera starts where the level's first player start stands ("info_player_deathmatch":
 * its "origin" and "angle"), looking the way it faces.
 *
 * The entities come sorted by class name; the tutorial finds its player start with the engine's
 * binary search, which the lesson does the same way over the class names, so that both start at
 * the same one.
 *
 * Left out: the tutorial's key for screenshots of the map; and it finds its pictures by bare
 * name in the media folder, where the lesson names the folder.
 */
#include <qelbind.h>

#include <math.h>
#include <stdio.h>
#include <string.h>

/* The engine's binary search over entities sorted by class name: the index it lands on, -1 when
 * none has the name. */
static int find_entity(QEL_HANDLE level, const char* className)
{
	int left = 0, right = QelGetQuake3EntityCount(level) - 1, middle = 0;
	if (right < 0)
		return -1;
	int order;
	do
	{
		middle = (left + right) / 2;
		order = strcmp(className, QelGetQuake3EntityClassName(level, middle));
		if (order < 0)
			right = middle - 1;
		else
			left = middle + 1;
	} while (order != 0 && left <= right);
	return order == 0 ? middle : -1;
}

int main(int argc, char** argv)
{
	/* OpenGL, or the software renderer when the first argument says "software". */
	const int driver =
	    argc > 1 && strcmp(argv[1], "software") == 0 ? QEL_EDT_SOFTWARE : QEL_EDT_OPENGL;
	if (!QelStart(driver, 800, 600, 32, 0, 0, 0, 0))
	{
		fprintf(stderr, "16_quake3_map_shader: no device\n");
		return 1;
	}
	QelSetWindowCaption(u"Quake 3 Map Shader - Qelbind Lesson 16");

	QelAddZipFile("../media/map-20kdm2.pk3", 1, 1);
	/* Transparent shader layers still write depth, as Quake 3 draws them. */
	QelTransparentZWrite();
	QEL_HANDLE level = QelGetMesh("maps/20kdm2.bsp");
	if (!level)
	{
		fprintf(stderr, "16_quake3_map_shader: the map is missing (../media/map-20kdm2.pk3)\n");
		QelStop();
		return 1;
	}
	QelAddMeshToSceneAsOcttree(level);
	QelAddQuake3ShaderNodes(level, 0);

	QEL_HANDLE camera = QelAddFPSCamera(0, 100, 500, -1, 0, 0, 0, 0);
	int index = find_entity(level, "info_player_deathmatch");
	if (index >= 0)
	{
		do
		{
			QEL_VECTOR at;
			QelGetQuake3EntityOrigin(level, index, &at);
			/* Facing (0, 0, 1) turned by the angle about the vertical, as rotateXZBy turns. */
			const double turn =
			    QelGetQuake3EntityAngle(level, index) * 3.14159265358979323846 / 180;
			const float tx = (float)-sin(turn), tz = (float)cos(turn);
			QelSetNodePosition(camera, at.x, at.y, at.z);
			QelSetCameraTarget(camera, at.x + tx, at.y, at.z + tz);
			++index;
		} while (index == 2); /* the tutorial's own rule: start 1 goes on to start 2 */
	}
	QelHideMouse();
	QEL_HANDLE logo = QelGetTexture("../media/irrlichtlogo2.png");
	QEL_HANDLE driverLogo = driver == QEL_EDT_OPENGL ? QelGetTexture("../media/opengllogo.png") : 0;

	while (QelRunning())
	{
		QelBeginScene(20, 20, 40);
		QelDrawScene();
		QelDraw2DImageElement(logo, 10, 10, 0, 0, 128, 128, 1);
		if (driverLogo)
			QelDraw2DImageElement(driverLogo, 800 - 128, 600 - 64, 0, 0, 128, 64, 1);
		QelEndScene();
	}
	QelStop();
	return 0;
}
