/* Lesson 04: 2D graphics (the engine's tutorial 06).
 *
 * Pictures drawn straight onto the screen: parts of one texture, with a colour made
 * transparent; one of them tinted; the logo from the same sheet stretched with smooth
 * filtering; text in the engine's built-in font and in a bitmap font, in changing colours; and a
 * translucent square under the mouse. Everything 2D is drawn between QelBeginScene and
 * QelEndScene, after the 3D scene if there is one, in the order of the calls.
 *
 * The tutorial sets smooth filtering and antialiasing on the engine's 2D material once and
 * switches that material on for the logo alone; the flat interface takes the filtering as the
 * last argument of the one scaled drawing (antialiasing changes nothing in a textured square).
 *
 * Left out: nothing the tutorial draws.
 */
#include <qelbind.h>

#include <stdio.h>
#include <string.h>

int main(int argc, char** argv)
{
	/* OpenGL, or the software renderer when the first argument says "software". */
	const int driver =
	    argc > 1 && strcmp(argv[1], "software") == 0 ? QEL_EDT_SOFTWARE : QEL_EDT_OPENGL;
	if (!QelStart(driver, 512, 384, 32, 0, 0, 0, 0))
	{
		fprintf(stderr, "04_2d_graphics: no device\n");
		return 1;
	}
	QelSetWindowCaption(u"2D Graphics - Qelbind Lesson 04");

	QEL_HANDLE images = QelGetTexture("../media/2ddemo.png");
	QEL_HANDLE font = QelGetFont("../media/fonthaettenschweiler.bmp");
	if (!images || !font)
	{
		fprintf(stderr, "04_2d_graphics: ../media/2ddemo.png or its font is missing\n");
		QelStop();
		return 1;
	}
	/* The sheet's background is magenta: make that colour transparent. */
	QelColorKeyTexture(images, 255, 0, 255);

	QEL_HANDLE builtIn = QelGetBuiltInFont();

	while (QelRunning())
	{
		/* Two pictures of an imp, swapped every half second of engine time. */
		const unsigned int time = QelGetTime();
		const int left = (time / 500 % 2) ? 349 : 387;

		QelBeginScene(120, 102, 136);
		/* The background, then the imps; the last argument blends by the alpha channel, which
		 * is where the colour key made the magenta transparent. The second imp's red follows
		 * the time. */
		QelDraw2DImageElement(images, 50, 50, 0, 0, 342, 224, 1);
		QelDraw2DImageElement(images, 164, 125, left, 15, left + 36, 78, 1);
		QelDraw2DImageTinted(images, 270, 105, left, 15, left + 36, 78, 255, (int)(time % 255), 255,
		                     255, 1);
		Qel2DFontDraw(builtIn,
		              u"This demo shows that Irrlicht is also capable of drawing 2D graphics.", 130,
		              10, 300, 50);
		Qel2DFontDrawColored(font, u"Also mixing with 3d graphics is possible.", 130, 20, 300, 60,
		                     255, (int)(time % 255), (int)(time % 255), 255);
		/* The logo, 88 x 31 on the sheet, stretched to 98 x 38 and smoothed. */
		QelDraw2DImageScaled(images, 10, 10, 108, 48, 354, 87, 442, 118, 255, 255, 255, 255, 0, 1);
		/* A square of 40 pixels under the mouse, white at alpha 100. */
		int mouseX = 0, mouseY = 0;
		QelGetCursorPosition(&mouseX, &mouseY);
		QelDraw2DRectangle(mouseX - 20, mouseY - 20, mouseX + 20, mouseY + 20, 100, 255, 255, 255);
		QelEndScene();
	}
	QelStop();
	return 0;
}
