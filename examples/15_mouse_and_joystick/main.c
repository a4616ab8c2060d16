/* Lesson 15: mouse and joystick (the engine's tutorial 19).
 *
 * An arrow moves across the screen at 5 units per second: pushed by the first joystick's stick
 * or hat when one is plugged in and moved, else drawn towards the mouse pointer. Holding the
 * left mouse button switches its lighting on (and so, without a light, darkens it).
 *
 * The mouse's place comes from the input queue's movement events, as the tutorial's receiver
 * keeps it: until the mouse moves over the window it is the top left corner. The joysticks are
 * found once with QelActivateJoysticks; their axes and hat are read each frame. The pointer's
 * ray is cut with the plane through the arrow facing the camera, as the engine's plane does.
 *
 * Left out: the tutorial prints the joysticks it found and puts their count in the window's
 * caption; the lesson prints them and keeps its own caption.
 */
#include <qelbind.h>

#include <math.h>
#include <stdio.h>
#include <string.h>

int main(int argc, char** argv)
{
	/* OpenGL, or the software renderer when the first argument says "software". */
	const int driver =
	    argc > 1 && strcmp(argv[1], "software") == 0 ? QEL_EDT_SOFTWARE : QEL_EDT_OPENGL;
	if (!QelStart(driver, 640, 480, 16, 0, 0, 1, 0))
	{
		fprintf(stderr, "15_mouse_and_joystick: no device\n");
		return 1;
	}
	QelSetWindowCaption(u"Mouse and Joystick - Qelbind Lesson 15");
	const int joysticks = QelActivateJoysticks();
	printf("%d joystick(s) present.\n", joysticks);
	for (int j = 0; j < joysticks; ++j)
		printf("Joystick %d: '%s', %d axes, %d buttons\n", j, QelGetJoystickName(j),
		       QelGetJoystickAxisCount(j), QelGetJoystickButtonCount(j));

	/* A red shaft and a green head, 16 segments round each: 2 long, the shaft 1.3 of it. */
	QEL_HANDLE arrow = QelAddMeshToScene(
	    QelAddArrowMesh("Arrow", 0xffff0000, 0xff00ff00, 16, 16, 2.0f, 1.3f, 0.1f, 0.6f));
	QelSetNodeMaterialFlag(arrow, QEL_EMF_LIGHTING, 0);
	QEL_HANDLE camera = QelAddCamera(0, 0, -10, 0, 0, 100);

	unsigned int then = QelGetTime();
	const float speed = 5.0f;
	int mouseX = 0, mouseY = 0, leftDown = 0;
	while (QelRunning())
	{
		while (QelMouseEventAvailable())
		{
			const QEL_MOUSE_EVENT* event = QelReadMouseEvent();
			if (event->action == QEL_EMIE_LMOUSE_PRESSED_DOWN)
				leftDown = 1;
			else if (event->action == QEL_EMIE_LMOUSE_LEFT_UP)
				leftDown = 0;
			else if (event->action == QEL_EMIE_MOUSE_MOVED)
				mouseX = event->x, mouseY = event->y;
		}
		const unsigned int now = QelGetTime();
		const float seconds = (float)(now - then) / 1000.0f;
		then = now;

		float x, y, z;
		QelGetNodePosition(arrow, &x, &y, &z);
		int moved = 0;
		if (joysticks > 0)
		{
			/* Stick from -1 to 1 (up positive) with a dead zone; the hat, when pressed, wins. */
			float right = (float)QelGetJoystickAxis(0, 0) / 32767.0f;
			float up = (float)QelGetJoystickAxis(0, 1) / -32767.0f;
			if (fabsf(right) < 0.05f)
				right = 0;
			if (fabsf(up) < 0.05f)
				up = 0;
			const int degrees = QelGetJoystickPOV(0) / 100;
			if (degrees >= 0 && degrees < 360)
			{
				if (degrees > 0 && degrees < 180)
					right = 1;
				else if (degrees > 180)
					right = -1;
				if (degrees > 90 && degrees < 270)
					up = -1;
				else if (degrees > 270 || degrees < 90)
					up = 1;
			}
			if (right != 0 || up != 0)
			{
				x += speed * seconds * right;
				y += speed * seconds * up;
				moved = 1;
			}
		}
		if (!moved)
		{
			/* The ray under the pointer meets the plane z = the arrow's z. */
			QEL_VECTOR start, end;
			QelGetRayFromScreenCoordinates(mouseX, mouseY, camera, &start, &end);
			const float dz = end.z - start.z;
			if (dz != 0)
			{
				const float t = (z - start.z) / dz;
				const float tx = start.x + (end.x - start.x) * t - x;
				const float ty = start.y + (end.y - start.y) * t - y;
				const float length = sqrtf(tx * tx + ty * ty);
				const float step = speed * seconds;
				if (length <= step)
					x += tx, y += ty;
				else
					x += tx / length * step, y += ty / length * step;
			}
		}
		QelSetNodePosition(arrow, x, y, z);
		QelSetNodeMaterialFlag(arrow, QEL_EMF_LIGHTING, leftDown);

		QelBeginScene(113, 113, 133);
		QelDrawScene();
		QelEndScene();
	}
	QelStop();
	return 0;
}
