/* Lesson 13: split screen (the engine's tutorial 18).
 *
 * Four cameras share one window, as in a racing game for four: one looks at the model from the
 * side, one from above, one from the front, and the player's own walks the map. Each camera is
 * drawn with QelDrawScene into its own quarter of the window: QelSetViewPort picks the quarter,
 * QelSetActiveCamera the camera. S switches between the four quarters and the player's camera
 * alone.
 *
 * The tutorial's event receiver hands every other event to the player's camera; the flat
 * interface's input queues do that for the active camera themselves.
 *
 * Left out: nothing the tutorial draws.
 */
#include <qelbind.h>

#include <stdio.h>
#include <string.h>

enum
{
	RES_X = 800,
	RES_Y = 600
};

int main(int argc, char** argv)
{
	/* OpenGL, or the software renderer when the first argument says "software". */
	const int driver =
	    argc > 1 && strcmp(argv[1], "software") == 0 ? QEL_EDT_SOFTWARE : QEL_EDT_OPENGL;
	/* The seventh argument turns on the input queues: S is read from there. */
	if (!QelStart(driver, RES_X, RES_Y, 32, 0, 0, 1, 0))
	{
		fprintf(stderr, "13_split_screen: no device\n");
		return 1;
	}
	QelSetWindowCaption(u"Split Screen - Qelbind Lesson 13");

	QEL_HANDLE model = QelGetMesh("../media/sydney.md2");
	if (!model)
	{
		fprintf(stderr, "13_split_screen: ../media/sydney.md2 is missing\n");
		QelStop();
		return 1;
	}
	QEL_HANDLE sydney = QelAddMeshToScene(model);
	QelSetNodeMaterialTexture(sydney, QelGetTexture("../media/sydney.bmp"), 0);
	QelPlayNodeMD2Animation(sydney, QEL_EMAT_RUN);
	QelSetNodeMaterialFlag(sydney, QEL_EMF_LIGHTING, 0);

	QelAddZipFile("../media/map-20kdm2.pk3", 1, 1);
	QEL_HANDLE map = QelGetMesh("20kdm2.bsp");
	if (!map)
	{
		fprintf(stderr, "13_split_screen: the map is missing (../media/map-20kdm2.pk3)\n");
		QelStop();
		return 1;
	}
	QelSetNodePosition(QelAddMeshToSceneAsOcttree(map), -850, -220, -850);

	/* Side, top and front views of the model at the origin, then the player's camera: rotation
	 * speed 100, 500 units per second, the cursor keys. */
	QEL_HANDLE camera[4];
	camera[0] = QelAddCamera(50, 0, 0, 0, 0, 0);
	camera[1] = QelAddCamera(0, 50, 0, 0, 0, 0);
	camera[2] = QelAddCamera(0, 0, 50, 0, 0, 0);
	camera[3] = QelAddFPSCamera(0, 100, 500, -1, 0, 0, 0, 0);
	QelSetNodePosition(camera[3], -50, 0, -50);
	QelHideMouse();

	int split = 1;
	while (QelRunning())
	{
		while (QelKeyEventAvailable())
		{
			const QEL_KEY_EVENT* event = QelReadKeyEvent();
			if (event->key == KEY_KEY_S && event->direction == 1)
				split = !split;
		}
		/* The whole window first, so that the frame's clearing reaches all of it. */
		QelSetViewPort(0, 0, RES_X, RES_Y);
		QelBeginScene(100, 100, 100);
		if (split)
		{
			QelSetActiveCamera(camera[0]);
			QelSetViewPort(0, 0, RES_X / 2, RES_Y / 2);
			QelDrawScene();
			QelSetActiveCamera(camera[1]);
			QelSetViewPort(RES_X / 2, 0, RES_X, RES_Y / 2);
			QelDrawScene();
			QelSetActiveCamera(camera[2]);
			QelSetViewPort(0, RES_Y / 2, RES_X / 2, RES_Y);
			QelDrawScene();
			QelSetViewPort(RES_X / 2, RES_Y / 2, RES_X, RES_Y);
		}
		QelSetActiveCamera(camera[3]);
		QelDrawScene();
		QelEndScene();
	}
	QelStop();
	return 0;
}
