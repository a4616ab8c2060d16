/* Lesson 10: render to texture.
 *
 * A texture can be a target to draw into. Each frame the scene is first drawn into it through a
 * second, fixed camera looking at the faerie, and that texture covers the spinning cube in the
 * picture drawn next through the player's camera: a live monitor. The cube itself is hidden
 * while the texture is drawn, or it would show itself. The faerie's material shines: lighting,
 * a light near her and a shininess of 20 give her specular highlights.
 *
 * QelDrawSceneToTexture clears the target to blue, draws the scene into it, and then clears
 * the screen to black: the frame's own clear colour is replaced there.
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
	if (!QelStart(driver, 640, 480, 32, 0, 0, 0, 0))
	{
		fprintf(stderr, "10_render_to_texture: no device\n");
		return 1;
	}
	QelSetWindowCaption(u"Render to Texture - Qelbind Lesson 10");

	QEL_HANDLE fairy = QelAddMeshToScene(QelGetMesh("../media/faerie.md2"));
	if (!fairy)
	{
		fprintf(stderr, "10_render_to_texture: ../media/faerie.md2 is missing\n");
		QelStop();
		return 1;
	}
	QelSetNodeMaterialTexture(fairy, QelGetTexture("../media/faerie2.bmp"), 0);
	QelMaterialSetShininess(QelGetMaterial(fairy, 0), 20.0f);
	QelSetNodePosition(fairy, -10, 0, -100);
	QelPlayNodeMD2Animation(fairy, QEL_EMAT_STAND);

	/* A white light of radius 100 and a grey ambient light (colours 0.0 to 1.0 here). */
	QelAddLight(0, -15, 5, -105, 1, 1, 1, 100);
	QelSetAmbientLight(60 / 255.0f, 60 / 255.0f, 60 / 255.0f);

	QEL_HANDLE cube = QelAddCubeSceneNode(60);
	QelSetNodePosition(cube, -100, 0, -100);
	QelSetNodeMaterialFlag(cube, QEL_EMF_LIGHTING, 0);
	QelAddRotationAnimator(cube, 0.3f, 0.3f, 0);

	/* 0 when the driver cannot draw into textures: the cube then stays plain. */
	QEL_HANDLE target = QelCreateRenderTargetTexture(256, 256);
	/* Adding a camera makes it the active one: the player's camera comes last. */
	QEL_HANDLE fixedCamera = QelAddCamera(10, 10, -80, -10, 10, -100);
	if (target)
		QelSetNodeMaterialTexture(cube, target, 0);
	QEL_HANDLE camera = QelAddFPSCamera(0, 100, 500, -1, 0, 0, 0, 0);
	QelSetNodePosition(camera, -50, 50, -150);
	/* Turned down to the cube and the fairy, as the tutorial's player turns it with the mouse:
	 * looking straight ahead, the cube is out of sight. */
	QelSetCameraTarget(camera, -65, 10, -100);
	QelHideMouse();

	while (QelRunning())
	{
		QelBeginScene(0, 0, 0);
		if (target)
		{
			QelSetNodeVisibility(cube, 0);
			QelSetActiveCamera(fixedCamera);
			QelDrawSceneToTexture(target);
			QelSetNodeVisibility(cube, 1);
			QelSetActiveCamera(camera);
		}
		QelDrawScene();
		QelEndScene();
	}
	QelStop();
	return 0;
}
