/* Lesson 17: managed lights (the engine's tutorial 20).
 *
 * Fifteen zones, each an empty scene node holding a turning cube with a small cube on top and
 * three coloured lights, each light riding on a glowing billboard: 45 lights, where the driver
 * takes 8 at a time, the ones nearest the camera. Keys choose who decides instead: 1 the driver,
 * 2 the three lights nearest each node, 3 the lights in the node's own zone (the empty node
 * above it).
 *
 * The tutorial writes its own light manager; the flat interface has the library's, chosen by
 * QelSetLightManagerMode. It chooses for every lit node in the solid and transparent passes,
 * where the tutorial's chooses for cubes in the solid pass only: the cubes are the only lit
 * nodes here, so both light the scene alike. Both start without a manager.
 *
 * Different by design: the tutorial's key help is GUI text in the lucida font in white, set on
 * the GUI's skin; the skin is not part of the interface, so the lesson draws the same lines in
 * that font itself (the comparison leaves that box out).
 */
#include <qelbind.h>

#include <stdio.h>
#include <string.h>

int main(int argc, char** argv)
{
	/* OpenGL, or a software renderer when the first argument says "software" or "burnings". */
	const char* choice = argc > 1 ? argv[1] : "";
	const int driver = strcmp(choice, "software") == 0   ? QEL_EDT_SOFTWARE
	                   : strcmp(choice, "burnings") == 0 ? QEL_EDT_BURNINGSVIDEO
	                                                     : QEL_EDT_OPENGL;
	/* The input queues bring the keys 1, 2 and 3. */
	if (!QelStart(driver, 640, 480, 32, 0, 0, 1, 0))
	{
		fprintf(stderr, "17_managed_lights: no device\n");
		return 1;
	}
	QelSetWindowCaption(u"Managed Lights - Qelbind Lesson 17");
	QEL_HANDLE font = QelGetFont("../media/fontlucida.png");
	QEL_HANDLE particle = QelGetTexture("../media/particle.bmp");
	/* Enough to reach the far side of each zone. */
	const float lightRadius = 60;

	for (float zoneX = -100; zoneX <= 100; zoneX += 50)
		for (float zoneY = -60; zoneY <= 60; zoneY += 60)
		{
			QEL_HANDLE zone = QelAddEmptySceneNode(0, -1);
			QelSetNodePosition(zone, zoneX, zoneY, 0);
			QEL_HANDLE cube = QelAddCubeSceneNode(15);
			QelSetNodeParent(cube, zone);
			QelAddRotationAnimator(cube, 0.25f, 0.5f, 0.75f);
			/* Red before the cube, green and blue behind it to the left and right. */
			const float places[3][3] = {{0, -14, 30}, {-21, -14, -21}, {21, -14, -21}};
			for (int i = 0; i < 3; ++i)
			{
				QEL_HANDLE glow = QelAddBillBoardToScene(10, 10, 0, 0, 0);
				QelSetNodeParent(glow, cube);
				QelSetNodePosition(glow, places[i][0], places[i][1], places[i][2]);
				QelSetNodeMaterialType(glow, QEL_EMT_TRANSPARENT_ADD_COLOR);
				QelSetNodeMaterialTexture(glow, particle, 0);
				QelSetNodeMaterialFlag(glow, QEL_EMF_LIGHTING, 0);
				QelAddLight(glow, 0, 0, 0, i == 0, i == 1, i == 2, lightRadius);
			}
			QEL_HANDLE top = QelAddCubeSceneNode(5);
			QelSetNodeParent(top, cube);
			QelSetNodePosition(top, 0, 21, 0);
		}
	QelAddCamera(0, 0, -130, 0, 0, 0);
	QelSetLightManagerMode(QEL_LM_NONE, 0);

	while (QelRunning())
	{
		while (QelKeyEventAvailable())
		{
			const QEL_KEY_EVENT* event = QelReadKeyEvent();
			if (event->direction != 1)
				continue;
			if (event->key == KEY_KEY_1)
				QelSetLightManagerMode(QEL_LM_NONE, 0);
			else if (event->key == KEY_KEY_2)
				QelSetLightManagerMode(QEL_LM_NEAREST, 3);
			else if (event->key == KEY_KEY_3)
				QelSetLightManagerMode(QEL_LM_ZONE, 0);
		}
		QelBeginScene(100, 101, 140);
		QelDrawScene();
		Qel2DFontDraw(font, u"1 - No light management", 10, 10, 200, 30);
		Qel2DFontDraw(font, u"2 - Closest 3 lights", 10, 30, 200, 50);
		Qel2DFontDraw(font, u"3 - Lights in zone", 10, 50, 200, 70);
		QelEndScene();
	}
	QelStop();
	return 0;
}
