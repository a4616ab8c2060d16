/* Example 02: five 2D images on a yellow window, one whole and four as parts; the white
 * background of the top-right one is keyed out. */
#include "demo_frame.h"

int main(void)
{
	demo_start(QEL_EDT_OPENGL, 0, 0, u"Example 02: 2D Images");
	QEL_HANDLE logo = QelGetTexture("./media/irrlichtlogo.bmp");
	QEL_HANDLE keyed = QelGetTexture("./media/2d_keyed.bmp");
	QEL_HANDLE stripes = QelGetTexture("./media/2d_stripes.bmp");
	QEL_HANDLE discs = QelGetTexture("./media/2d_discs.bmp");
	QEL_HANDLE fade = QelGetTexture("./media/2d_fade.tga");
	QelColorKeyTexture(keyed, 255, 255, 255);
	while (QelRunning() == 1)
	{
		QelBeginScene(255, 255, 0);
		QelDraw2DImage(logo, 4, 4);
		QelDraw2DImageElement(keyed, 576, 4, 0, 0, 60, 31, 1);
		QelDraw2DImageElement(stripes, 4, 444, 0, 0, 128, 32, 0);
		QelDraw2DImageElement(fade, 265, 444, 0, 0, 100, 32, 1);
		QelDraw2DImageElement(discs, 526, 444, 0, 0, 110, 32, 0);
		QelEndScene();
	}
	demo_stop();
	return 0;
}
