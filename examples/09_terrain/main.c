/* Lesson 09: terrain rendering.
 *
 * A heightmap terrain: a greyscale image, each pixel a height, drawn in patches whose level of
 * detail falls with distance. Its first texture covers it once; the second, a detail map, is
 * repeated twenty times and blended in (QelScaleTexture). The camera walks on it: a collision
 * group made from the terrain keeps it above the ground.
 *
 * Keys come from the input queue: W toggles wireframe, D the detail map, S swaps the skybox for
 * a sky dome.
 *
 * Different by design: the tutorial's help is GUI text in the lucida font on a filled panel;
 * the GUI's font and panel are not part of the interface, so the lesson draws the same lines in
 * that font itself, white straight on the picture (the comparison leaves that box out). Its sky
 * dome is the engine's; the flat interface makes the library's own textured dome from the same
 * arguments, which sits 50 units higher than the engine's. It is hidden until S is pressed.
 */
#include <qelbind.h>

#include <stdio.h>
#include <string.h>

int main(int argc, char** argv)
{
	/* OpenGL, or the software renderer when the first argument says "software". */
	const int driver =
	    argc > 1 && strcmp(argv[1], "software") == 0 ? QEL_EDT_SOFTWARE : QEL_EDT_OPENGL;
	if (!QelStart(driver, 640, 480, 32, 0, 0, 1, 0))
	{
		fprintf(stderr, "09_terrain: no device\n");
		return 1;
	}
	QelSetWindowCaption(u"Terrain - Qelbind Lesson 09");
	QelSetTextureCreationFlag(ETCF_ALWAYS_32_BIT, 1);
	QEL_HANDLE logo = QelGetTexture("../media/irrlichtlogo2.png");
	QEL_HANDLE font = QelGetFont("../media/fontlucida.png");

	/* Move speed 1200 units per second: the terrain is large. */
	QEL_HANDLE camera = QelAddFPSCamera(0, 100, 1200, -1, 0, 0, 0, 0);
	QelSetNodePosition(camera, 2700 * 2, 255 * 2, 2600 * 2);
	QelSetCameraTarget(camera, 2397 * 2, 343 * 2, 2700 * 2);
	QelSetCameraClipDistance(camera, 42000);
	QelHideMouse();

	/* At the origin, unrotated, 40 units per pixel across and 4.4 per grey level up; white
	 * vertices; smoothing 4, five levels of detail, patches of 17 x 17 vertices. */
	QEL_HANDLE terrain = QelAddTerrain("../media/terrain-heightmap.bmp", 0, 0, 0, 0, 0, 0, 40, 4.4f,
	                                   40, 255, 255, 255, 255, 4, 5, ETPS_17);
	if (!terrain)
	{
		fprintf(stderr, "09_terrain: ../media/terrain-heightmap.bmp is missing\n");
		QelStop();
		return 1;
	}
	QelSetNodeMaterialFlag(terrain, QEL_EMF_LIGHTING, 0);
	QelSetNodeMaterialTexture(terrain, QelGetTexture("../media/terrain-texture.jpg"), 0);
	QelSetNodeMaterialTexture(terrain, QelGetTexture("../media/detailmap3.jpg"), 1);
	QelSetNodeMaterialType(terrain, QEL_EMT_DETAIL_MAP);
	QelScaleTexture(terrain, 1.0f, 20.0f);

	/* The camera is an ellipsoid of radii (60, 100, 60), eye 50 above its centre, no gravity. */
	QEL_HANDLE ground = QelGetCollisionGroupFromTerrain(terrain, 0);
	QelAddCollisionAnimator(ground, camera, 60, 100, 60, 0, 0, 0, 0, 50, 0);

	QelSetTextureCreationFlag(ETCF_CREATE_MIP_MAPS, 0);
	QEL_HANDLE skybox = QelAddSkyBoxToScene(
	    QelGetTexture("../media/irrlicht2_up.jpg"), QelGetTexture("../media/irrlicht2_dn.jpg"),
	    QelGetTexture("../media/irrlicht2_lf.jpg"), QelGetTexture("../media/irrlicht2_rt.jpg"),
	    QelGetTexture("../media/irrlicht2_ft.jpg"), QelGetTexture("../media/irrlicht2_bk.jpg"));
	/* 16 segments, 8 rings, 95 % of the texture over a hemisphere and more (2.0), radius 1000. */
	QEL_HANDLE skydome =
	    QelAddSkyDomeToScene(QelGetTexture("../media/skydome.jpg"), 16, 8, 0.95, 2.0, 1000);
	QelSetTextureCreationFlag(ETCF_CREATE_MIP_MAPS, 1);
	QelSetNodeVisibility(skydome, 0);

	int wireframe = 0, detail = 1, dome = 0;
	while (QelRunning())
	{
		while (QelKeyEventAvailable())
		{
			const QEL_KEY_EVENT* event = QelReadKeyEvent();
			if (event->direction != 0) /* act when the key comes up, as the tutorial does */
				continue;
			if (event->key == KEY_KEY_W)
				QelSetNodeMaterialFlag(terrain, QEL_EMF_WIREFRAME, wireframe = !wireframe);
			else if (event->key == KEY_KEY_D)
				QelSetNodeMaterialType(terrain,
				                       (detail = !detail) ? QEL_EMT_DETAIL_MAP : QEL_EMT_SOLID);
			else if (event->key == KEY_KEY_S)
			{
				dome = !dome;
				QelSetNodeVisibility(skybox, !dome);
				QelSetNodeVisibility(skydome, dome);
			}
		}
		QelBeginScene(0, 0, 0);
		QelDrawScene();
		QelDrawGUI();
		QelDraw2DImageElement(logo, 10, 10, 0, 0, 128, 128, 1);
		Qel2DFontDraw(font,
		              u"Press 'W' to change wireframe mode\nPress 'D' to toggle detail map\n"
		              u"Press 'S' to toggle skybox/skydome",
		              12, 423, 250, 475);
		QelEndScene();
	}
	QelStop();
	return 0;
}
