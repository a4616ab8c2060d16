/* Example 03: one line of white text in a bitmap font on a black window. */
#include "demo_frame.h"

int main(void)
{
	demo_start(QEL_EDT_SOFTWARE, 0, 0, u"Example 03: Bitmap Fonts");
	QEL_HANDLE font = QelGetFont("./media/bitmapfont.bmp");
	while (QelRunning() == 1)
	{
		QelBeginScene(0, 0, 0);
		Qel2DFontDraw(font, u"SIMPLE MONOCHROME FONT", 120, 80, 250, 96);
		QelEndScene();
	}
	demo_stop();
	return 0;
}
