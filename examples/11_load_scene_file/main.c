/* Lesson 11: loading a scene file.
 *
 * A whole scene, made in an editor and saved in the engine's .irr format, comes in with one
 * call: a room, a light with its glow, a cube with a sphere on it, a particle system, their
 * materials, textures and animators. The nodes are found again by name (or id): the sphere is
 * named "sphere" in the file, and the cube is its parent.
 *
 * The tutorial builds a collision group for each node by its kind and joins them; the flat
 * interface does that in one call, QelSetupQelSceneCollision, which also picks the camera's
 * size (an ellipsoid of radii 3) and a light gravity that keeps it on the floor.
 *
 * The scene file names its media "../media/...", relative to where the program runs.
 */
#include <qelbind.h>

#include <stdio.h>

int main(void)
{
	if (!QelStart(QEL_EDT_OPENGL, 640, 480, 32, 0, 0, 0, 0))
	{
		fprintf(stderr, "11_load_scene_file: no OpenGL device\n");
		return 1;
	}
	QelSetWindowCaption(u"Load Scene File - Qelbind Lesson 11");

	QelLoadScene("../media/example.irr");
	QEL_HANDLE sphere = QelGetSceneNodeFromName("sphere");
	if (!sphere)
	{
		fprintf(stderr, "11_load_scene_file: ../media/example.irr is missing\n");
		QelStop();
		return 1;
	}

	/* Rotation speed 50, 100 units per second. */
	QEL_HANDLE camera = QelAddFPSCamera(0, 50, 100, -1, 0, 0, 0, 0);
	QelSetupQelSceneCollision(camera);
	QelSetNodePosition(camera, 0, 20, 0);
	float x, y, z;
	QelGetNodeAbsolutePosition(QelGetNodeParent(sphere), &x, &y, &z);
	QelSetCameraTarget(camera, x, y, z);

	while (QelRunning())
	{
		QelBeginScene(200, 200, 200);
		QelDrawScene();
		QelEndScene();
	}
	QelStop();
	return 0;
}
