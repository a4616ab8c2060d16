/* Lesson 07: shaders in GLSL.
 *
 * A shader material is a vertex and a pixel program the driver runs in place of its own
 * lighting. The engine's tutorial feeds the programs their inputs from a callback object it
 * writes; a flat interface cannot take one, so here each input (a "constant") is named once and
 * the library sends it every time the material is used: either numbers the program gives, or a
 * value the library works out at that moment (a preset), such as the world-view-projection
 * matrix or the camera position.
 *
 * The programs are the engine's own opengl.vert and opengl.frag: a light at the camera,
 * coloured cyan. Two cubes use them, one solid and one added to the picture behind it; the
 * third cube has no shader.
 *
 * Left out: the text labels the tutorial hangs on the cubes (the interface has no text scene
 * node) and the blend-operation flag of the transparent cube (not among its material flags).
 */
#include <qelbind.h>

#include <stdio.h>
#include <string.h>

/* The light's colour (red, green, blue, alpha). The library keeps the address, not a copy: the
 * numbers must stay where they are while the material is in use. */
static const float lightColor[4] = {0.0f, 1.0f, 1.0f, 0.0f};

/* Make one material from the engine's GLSL files on a base material, with its constants. */
static QEL_SHADER* make_material(int baseMaterial)
{
	QEL_SHADER* shader = QelAddHighLevelShaderMaterialFromFiles(
	    "../media/opengl.vert", "vertexMain", EVST_VS_1_1, "../media/opengl.frag", "pixelMain",
	    EPST_PS_1_1, baseMaterial);
	if (!shader)
		return 0;
	QelCreateNamedVertexShaderConstant(shader, "mInvWorld", QEL_INVERSE_WORLD, 0, 16);
	QelCreateNamedVertexShaderConstant(shader, "mWorldViewProj", QEL_WORLD_VIEW_PROJECTION, 0, 16);
	QelCreateNamedVertexShaderConstant(shader, "mLightPos", QEL_CAMERA_POSITION, 0, 3);
	QelCreateNamedVertexShaderConstant(shader, "mLightColor", QEL_NO_PRESET, lightColor, 4);
	QelCreateNamedVertexShaderConstant(shader, "mTransWorld", QEL_TRANSPOSED_WORLD, 0, 16);
	/* The sampler myTexture reads texture layer 0, GLSL's default: nothing to send. */
	return shader;
}

static QEL_HANDLE add_cube(float x, float y, float z)
{
	QEL_HANDLE cube = QelAddCubeSceneNode(50);
	QelSetNodePosition(cube, x, y, z);
	QelSetNodeMaterialTexture(cube, QelGetTexture("../media/wall.bmp"), 0);
	QelSetNodeMaterialFlag(cube, QEL_EMF_LIGHTING, 0);
	return cube;
}

int main(int argc, char** argv)
{
	/* OpenGL, or the software renderer when the first argument says "software". */
	const int driver =
	    argc > 1 && strcmp(argv[1], "software") == 0 ? QEL_EDT_SOFTWARE : QEL_EDT_OPENGL;
	if (!QelStart(driver, 640, 480, 32, 0, 0, 0, 0))
	{
		fprintf(stderr, "07_shaders: no device\n");
		return 1;
	}
	QelSetWindowCaption(u"Shaders - Qelbind Lesson 07");
	if (!QelQueryFeature(QEL_EVDF_ARB_GLSL))
	{
		fprintf(stderr, "07_shaders: the driver runs no GLSL programs\n");
		QelStop();
		return 1;
	}
	QEL_SHADER* solid = make_material(QEL_EMT_SOLID);
	QEL_SHADER* added = make_material(QEL_EMT_TRANSPARENT_ADD_COLOR);
	if (!solid || !added)
	{
		fprintf(stderr, "07_shaders: ../media/opengl.vert or opengl.frag did not build\n");
		QelStop();
		return 1;
	}

	/* The record's material_type is the number to give nodes; the cubes turn 0.3 degrees
	 * every 10 ms about y. */
	QEL_HANDLE cube = add_cube(0, 0, 0);
	QelSetNodeMaterialType(cube, solid->material_type);
	QelAddRotationAnimator(cube, 0, 0.3f, 0);
	cube = add_cube(0, -10, 50);
	QelSetNodeMaterialType(cube, added->material_type);
	QelAddRotationAnimator(cube, 0, 0.3f, 0);
	add_cube(0, 50, 25);

	/* Sky textures look better without mip maps; the flag holds for textures loaded while
	 * it is set. */
	QelSetTextureCreationFlag(ETCF_CREATE_MIP_MAPS, 0);
	QelAddSkyBoxToScene(
	    QelGetTexture("../media/irrlicht2_up.jpg"), QelGetTexture("../media/irrlicht2_dn.jpg"),
	    QelGetTexture("../media/irrlicht2_lf.jpg"), QelGetTexture("../media/irrlicht2_rt.jpg"),
	    QelGetTexture("../media/irrlicht2_ft.jpg"), QelGetTexture("../media/irrlicht2_bk.jpg"));
	QelSetTextureCreationFlag(ETCF_CREATE_MIP_MAPS, 1);

	QEL_HANDLE camera = QelAddFPSCamera(0, 100, 500, -1, 0, 0, 0, 0);
	QelSetNodePosition(camera, -100, 50, 100);
	QelSetCameraTarget(camera, 0, 0, 0);
	QelHideMouse();

	while (QelRunning())
	{
		QelBeginScene(0, 0, 0);
		QelDrawScene();
		QelEndScene();
	}
	/* The shader records are freed by QelStop. */
	QelStop();
	return 0;
}
