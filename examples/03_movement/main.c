/* Lesson 03: movement.
 *
 * Two ways to move things. Animators move a node by themselves, by engine time: a cube flies in
 * a circle, a ninja runs back and forth along a line while playing its run cycle. And the
 * program moves a node itself: W, A, S and D push the sphere around.
 *
 * The engine's tutorial asks for keys with an event receiver object. A flat interface cannot
 * take one, so QelStart's seventh argument turns on the input queues instead: every key that
 * goes down or up is queued, and the program reads the queue once a frame. The speed is per
 * second of engine time (QelGetTime), so the sphere moves as fast on any machine.
 *
 * Left out: the tutorial's diagnostics line in yellow (GUI text colours are not part of the
 * interface); its logo is drawn as a 2D image, where the tutorial adds a GUI image.
 */
#include <qelbind.h>

#include <stdio.h>
#include <string.h>

int main(int argc, char** argv)
{
	/* OpenGL, or the software renderer when the first argument says "software". */
	const int driver =
	    argc > 1 && strcmp(argv[1], "software") == 0 ? QEL_EDT_SOFTWARE : QEL_EDT_OPENGL;
	/* The seventh argument, captureEvents, fills the key and mouse queues. */
	if (!QelStart(driver, 640, 480, 32, 0, 0, 1, 0))
	{
		fprintf(stderr, "03_movement: no device\n");
		return 1;
	}
	QelSetWindowCaption(u"Movement - Qelbind Lesson 03");

	QEL_HANDLE sphere = QelAddSphereSceneNode(5, 16);
	QelSetNodePosition(sphere, 0, 0, 30);
	QelSetNodeMaterialTexture(sphere, QelGetTexture("../media/wall.bmp"), 0);
	QelSetNodeMaterialFlag(sphere, QEL_EMF_LIGHTING, 0);

	/* The fly-circle animator's speed is in radians per millisecond: 0.001 is the engine's
	 * default, a turn in about six seconds. */
	QEL_HANDLE cube = QelAddCubeSceneNode(10);
	QelSetNodeMaterialTexture(cube, QelGetTexture("../media/t351sml.jpg"), 0);
	QelSetNodeMaterialFlag(cube, QEL_EMF_LIGHTING, 0);
	QelAddFlyCircleAnimator(cube, 0, 0, 30, 20, 0.001f);

	/* From (100, 0, 60) to (-100, 0, 60) in 3.5 seconds, and again. Frames 0 to 13 are the
	 * model's run cycle; rotations are in degrees. */
	QEL_HANDLE ninja = QelAddMeshToScene(QelGetMesh("../media/ninja.b3d"));
	if (!ninja)
	{
		fprintf(stderr, "03_movement: ../media/ninja.b3d is missing\n");
		QelStop();
		return 1;
	}
	QelAddFlyStraightAnimator(ninja, 100, 0, 60, -100, 0, 60, 3500, 1);
	QelSetNodeMaterialFlag(ninja, QEL_EMF_LIGHTING, 0);
	QelSetNodeAnimationRange(ninja, 0, 13);
	QelSetNodeAnimationSpeed(ninja, 15);
	QelSetNodeScale(ninja, 2, 2, 2);
	QelSetNodeRotation(ninja, 0, -90, 0);

	/* Mouse to look, cursor keys to walk; the pointer is hidden over the window. */
	QelAddFPSCamera(0, 100, 500, -1, 0, 0, 0, 0);
	QelHideMouse();
	QEL_HANDLE logo = QelGetTexture("../media/irrlichtlogoalpha2.tga");

	int down[256] = {0};
	unsigned int then = QelGetTime();
	const float speed = 5.0f; /* units per second */
	while (QelRunning())
	{
		/* Read the keys that changed since the last frame; the record is only valid until
		 * the next read, so its fields are used at once. */
		while (QelKeyEventAvailable())
		{
			const QEL_KEY_EVENT* event = QelReadKeyEvent();
			if (event->key < 256)
				down[event->key] = event->direction == 1;
		}
		const unsigned int now = QelGetTime();
		const float seconds = (float)(now - then) / 1000.0f;
		then = now;

		float x, y, z;
		QelGetNodePosition(sphere, &x, &y, &z);
		if (down[KEY_KEY_W])
			y += speed * seconds;
		else if (down[KEY_KEY_S])
			y -= speed * seconds;
		if (down[KEY_KEY_A])
			x -= speed * seconds;
		else if (down[KEY_KEY_D])
			x += speed * seconds;
		QelSetNodePosition(sphere, x, y, z);

		QelBeginScene(113, 113, 133);
		QelDrawScene();
		/* The logo's own alpha channel blends it over the scene. */
		QelDraw2DImageElement(logo, 10, 20, 0, 0, 128, 128, 1);
		QelEndScene();
	}
	QelStop();
	return 0;
}
