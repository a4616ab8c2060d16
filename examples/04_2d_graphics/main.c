/* Lesson 04: 2D graphics.
 *
 * Pictures drawn straight onto the screen: parts of one texture, with a colour made
 * transparent, and text in a bitmap font. Everything 2D is drawn between QelBeginScene and
 * QelEndScene, after the 3D scene if there is one, in the order of the calls.
 *
 * The tutorial also tints one imp with a changing colour, draws a second line of text in a
 * changing colour, draws the logo scaled with bilinear filtering and a translucent rectangle
 * under the mouse: the flat interface draws images and bitmap-font text untinted and unscaled
 * and has no rectangle call, so those are left out. Its first line of text, in the engine's
 * built-in font, is GUI text here, one
 * line wide enough for it, as the font draws it in the tutorial.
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

	QelAddStaticText(u"This demo shows that Irrlicht is also capable of drawing 2D graphics.", 130,
	                 10, 500, 22, 0, 0);

	while (QelRunning())
	{
		/* Two pictures of an imp, swapped every half second of engine time. */
		const unsigned int time = QelGetTime();
		const int left = (time / 500 % 2) ? 349 : 387;

		QelBeginScene(120, 102, 136);
		/* The background, then the imps; the last argument blends by the alpha channel, which
		 * is where the colour key made the magenta transparent. */
		QelDraw2DImageElement(images, 50, 50, 0, 0, 342, 224, 1);
		QelDraw2DImageElement(images, 164, 125, left, 15, left + 36, 78, 1);
		QelDraw2DImageElement(images, 270, 105, left, 15, left + 36, 78, 1);
		QelDrawGUI();
		Qel2DFontDraw(font, u"Also mixing with 3d graphics is possible.", 130, 20, 300, 60);
		QelEndScene();
	}
	QelStop();
	return 0;
}
