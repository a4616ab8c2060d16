/* Lesson 01: Hello World.
 *
 * The smallest complete program: a window, a line of GUI text, an animated model and a camera.
 * Where the engine's tutorial creates a device and then asks it for a video driver, a scene
 * manager and a GUI environment, the flat interface keeps those for you: QelStart makes them
 * all, every later call uses them, and QelStop releases everything at the end.
 *
 * Run it from examples/bin of the build tree: the media are read from ../media/.
 */
#include <qelbind.h>

#include <stdio.h>
#include <string.h>

int main(int argc, char** argv)
{
	/* OpenGL, or the software renderer when the first argument says "software". */
	const int driver =
	    argc > 1 && strcmp(argv[1], "software") == 0 ? QEL_EDT_SOFTWARE : QEL_EDT_OPENGL;
	/* Driver, window size, colour depth, fullscreen, stencil buffer, input queues, vsync.
	 * The tutorial uses the engine's simple software renderer; OpenGL is the driver every
	 * lesson here shares. */
	if (!QelStart(driver, 640, 480, 32, 0, 0, 0, 0))
	{
		fprintf(stderr, "01_hello_world: no device\n");
		return 1;
	}
	/* Wide strings are UTF-16: C11's u"..." literals are exactly that. */
	QelSetWindowCaption(u"Hello World! - Qelbind Lesson 01");

	/* GUI elements are drawn by QelDrawGUI; their handles live until QelStop. The last two
	 * arguments are a border and word wrapping. */
	QelAddStaticText(u"Hello World! This is the Irrlicht OpenGL renderer!", 10, 10, 260, 22, 1, 0);

	/* Meshes are cached by file name; a mesh is only data until a node shows it. */
	QEL_HANDLE mesh = QelGetMesh("../media/sydney.md2");
	if (!mesh)
	{
		fprintf(stderr, "01_hello_world: ../media/sydney.md2 is missing\n");
		QelStop();
		return 1;
	}
	QEL_HANDLE node = QelAddMeshToScene(mesh);

	/* Lighting is on by default, and with no light in the scene a lit model is black: this one
	 * shows its texture as painted. */
	QelSetNodeMaterialFlag(node, QEL_EMF_LIGHTING, 0);
	QelPlayNodeMD2Animation(node, QEL_EMAT_STAND);
	QelSetNodeMaterialTexture(node, QelGetTexture("../media/sydney.bmp"), 0);

	/* A camera at (0, 30, -40) looking at (0, 5, 0); adding it makes it the active one. */
	QelAddCamera(0, 30, -40, 0, 5, 0);

	/* QelRunning handles the window's events and turns 0 when the window is closed. */
	while (QelRunning())
	{
		QelBeginScene(100, 101, 140);
		QelDrawScene();
		QelDrawGUI();
		QelEndScene();
	}

	QelStop();
	return 0;
}
