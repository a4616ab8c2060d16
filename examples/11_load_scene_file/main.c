/* Lesson 11: loading a scene file.
 *
 * A whole scene, made in an editor and saved in the engine's .irr format, comes in with one
 * call: a room, a light with its glow, a cube with a sphere on it, a particle system, their
 * materials, textures and animators. The nodes are found again by name (or id): the sphere is
 * named "sphere" in the file, and the cube is its parent.
 *
 * The tutorial walks the scene and builds a collision group for each node by its kind, then
 * joins them. The flat interface does not tell a node's kind, so the lesson builds the groups
 * for the nodes it knows from the file: the room's mesh (the scene's first node), the cube's box,
 * and, for the sphere, its box too: the tutorial takes the sphere's triangles, but a sphere node
 * offers no mesh here. (QelSetupQelSceneCollision does the whole walk in one call, but with the
 * library's own camera: radii 3, a light gravity and an eye 6 above the centre, a different
 * picture from the tutorial's.) The camera is the tutorial's: an ellipsoid of radii 5, no gravity.
 *
 * The scene file names its media "../media/...", relative to where the program runs.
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
		fprintf(stderr, "11_load_scene_file: no device\n");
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
	QEL_HANDLE cube = QelGetNodeParent(sphere);
	int position = 0;
	QEL_HANDLE room = QelGetNodeFirstChild(QelGetRootSceneNode(), &position);
	QEL_HANDLE world = QelCreateCombinedCollisionGroup();
	QelAddCollisionGroupToCombination(
	    world, QelGetCollisionGroupFromComplexMesh(QelGetMesh("../media/room.3ds"), room));
	QelAddCollisionGroupToCombination(world, QelGetCollisionGroupFromBox(cube));
	QelAddCollisionGroupToCombination(world, QelGetCollisionGroupFromBox(sphere));
	QelAddCollisionAnimator(world, camera, 5, 5, 5, 0, 0, 0, 0, 0, 0);
	QelSetNodePosition(camera, 0, 20, 0);
	float x, y, z;
	QelGetNodeAbsolutePosition(cube, &x, &y, &z);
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
