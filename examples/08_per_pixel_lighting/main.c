/* Lesson 08: per-pixel lighting.
 *
 * Normal maps light each pixel from a texture of surface directions, so flat walls look rough.
 * A height map becomes a normal map in place; the mesh gets a copy with tangents, which these
 * materials need; and the material type picks the technique: parallax mapping for the room
 * and, with vertex alpha, for the translucent earth. Two coloured lights fly around,
 * each shown by a billboard, one trailing fire, and linear fog hides the far walls.
 *
 * The mesh data functions do what the tutorial's mesh manipulator does for the earth's alpha:
 * read the vertices, change them, write them back.
 *
 * The room gets its texture coordinates from the engine's mesh manipulator, as in lesson 06.
 *
 * Left out: the earth's scaling of the mesh itself (the node is scaled instead), the tilted
 * circle of the second light (fly-circle animators turn about the vertical here), and the
 * tutorial's window with the list of materials, its keys that switch them and its text that
 * warns when the renderer draws a material only in part. That window's receiver starts on
 * parallax mapping where the renderer draws it in full; the flat interface cannot ask a
 * renderer that, so the lesson sets parallax mapping. On a renderer without these materials
 * (the software one) they fall back to plain ones, as the tutorial's bump mapping would.
 */
#include <qelbind.h>

#include <stdio.h>
#include <string.h>
#include <stdlib.h>

/* Set the alpha of every vertex of the mesh (buffer 0, frame 0). */
static void set_vertex_alpha(QEL_HANDLE mesh, unsigned int alpha)
{
	const int count = QelGetMeshVertexCount(mesh, 0);
	QEL_VERT* vertices = malloc(sizeof(QEL_VERT) * (size_t)count);
	if (!vertices)
		return;
	QelGetMeshVertices(mesh, 0, vertices);
	for (int i = 0; i < count; ++i)
		vertices[i].vcolor = (vertices[i].vcolor & 0x00ffffffu) | (alpha << 24);
	QelSetMeshVertices(mesh, 0, vertices);
	free(vertices);
}

/* A glowing billboard that rides on a light. */
static void add_glow(QEL_HANDLE light, float size, const char* texture)
{
	QEL_HANDLE glow = QelAddBillBoardToScene(size, size, 0, 0, 0);
	QelSetNodeParent(glow, light);
	QelSetNodeMaterialFlag(glow, QEL_EMF_LIGHTING, 0);
	QelSetNodeMaterialFlag(glow, QEL_EMF_ZWRITE_ENABLE, 0);
	QelSetNodeMaterialType(glow, QEL_EMT_TRANSPARENT_ADD_COLOR);
	QelSetNodeMaterialTexture(glow, QelGetTexture(texture), 0);
}

int main(int argc, char** argv)
{
	/* OpenGL, or a software renderer when the first argument says "software" or "burnings". */
	const char* choice = argc > 1 ? argv[1] : "";
	const int driver = strcmp(choice, "software") == 0   ? QEL_EDT_SOFTWARE
	                   : strcmp(choice, "burnings") == 0 ? QEL_EDT_BURNINGSVIDEO
	                                                     : QEL_EDT_OPENGL;
	if (!QelStart(driver, 640, 480, 32, 0, 0, 0, 0))
	{
		fprintf(stderr, "08_per_pixel_lighting: no device\n");
		return 1;
	}
	QelSetWindowCaption(u"Per-Pixel Lighting - Qelbind Lesson 08");
	QelSetTextureCreationFlag(ETCF_ALWAYS_32_BIT, 1);
	QEL_HANDLE logo = QelGetTexture("../media/irrlichtlogo3.png");

	QEL_HANDLE camera = QelAddFPSCamera(0, 100, 500, -1, 0, 0, 0, 0);
	QelSetNodePosition(camera, -200, 200, -200);
	QelHideMouse();
	/* Linear fog from 250 to 1000 units (the density is for exponential fog). */
	QelSetFog(138, 125, 81, 1, 250, 1000, 0.003f);

	QEL_HANDLE roomMesh = QelGetMesh("../media/room.3ds");
	QEL_HANDLE earthMesh = QelGetMesh("../media/earth.x");
	if (!roomMesh || !earthMesh)
	{
		fprintf(stderr, "08_per_pixel_lighting: ../media/room.3ds or earth.x is missing\n");
		QelStop();
		return 1;
	}
	QelMakePlanarTextureMapping(roomMesh, 0.003f);
	/* Amplitude 9: how steep the height map's slopes become. */
	QEL_HANDLE normalMap = QelGetTexture("../media/rockwall_height.bmp");
	QelMakeNormalMapTexture(normalMap, 9.0f);
	QEL_HANDLE room = QelAddStaticMeshForNormalMappingToScene(roomMesh);
	QelSetNodeMaterialTexture(room, QelGetTexture("../media/rockwall.jpg"), 0);
	QelSetNodeMaterialTexture(room, normalMap, 1);
	QEL_HANDLE material = QelGetMaterial(room, 0);
	QelMaterialSetSpecularColor(material, 0, 0, 0, 0);
	QelMaterialSetShininess(material, 0);
	QelSetNodeMaterialFlag(room, QEL_EMF_FOG_ENABLE, 1);
	QelSetNodeMaterialType(room, QEL_EMT_PARALLAX_MAP_SOLID);
	/* For parallax mapping the parameter is the height scale. */
	QelMaterialSetMaterialTypeParam(material, 1.0f / 64.0f);

	/* The tangent copy is made from the mesh as it is now: change the alpha first. */
	set_vertex_alpha(earthMesh, 200);
	QEL_HANDLE earth = QelAddStaticMeshForNormalMappingToScene(earthMesh);
	QelSetNodePosition(earth, -70, 130, 45);
	QelSetNodeScale(earth, 50, 50, 50);
	QEL_HANDLE earthNormals = QelGetTexture("../media/earthbump.jpg");
	QelMakeNormalMapTexture(earthNormals, 20.0f);
	QelSetNodeMaterialTexture(earth, earthNormals, 1);
	QelSetNodeMaterialType(earth, QEL_EMT_PARALLAX_MAP_TRANSPARENT_VERTEX_ALPHA);
	QelSetNodeMaterialFlag(earth, QEL_EMF_FOG_ENABLE, 1);
	QelAddRotationAnimator(earth, 0, 0.1f, 0);

	/* A green light circling backwards (negative speed), its box drawn as debug data. */
	QEL_HANDLE green = QelAddLight(0, 0, 0, 0, 0.5f, 1.0f, 0.5f, 800);
	QelDebugDataVisible(green, EDS_BBOX);
	QelAddFlyCircleAnimator(green, 50, 300, 0, 190, -0.003f);
	add_glow(green, 60, "../media/particlegreen.jpg");

	QEL_HANDLE red = QelAddLight(0, 0, 0, 0, 1.0f, 0.2f, 0.2f, 800);
	QelAddFlyCircleAnimator(red, 0, 150, 0, 200, 0.001f);
	add_glow(red, 120, "../media/particlered.bmp");

	/* Fire trailing the red light: the particle system is the light's child. */
	QEL_HANDLE fire = QelAddParticleSystemToScene(0, red, -1, 0, 0, 0, 0, 0, 0, 1, 1, 1);
	QelSetParticleSize(fire, 30, 40);
	QEL_PARTICLE_EMITTER box = {.min_box_x = -3,
	                            .min_box_y = 0,
	                            .min_box_z = -3,
	                            .max_box_x = 3,
	                            .max_box_y = 1,
	                            .max_box_z = 3,
	                            .direction_x = 0,
	                            .direction_y = 0.03f,
	                            .direction_z = 0,
	                            .min_particles_per_second = 80,
	                            .max_particles_per_second = 100,
	                            .min_start_color_red = 255,
	                            .min_start_color_green = 255,
	                            .min_start_color_blue = 255,
	                            .max_start_color_red = 255,
	                            .max_start_color_green = 255,
	                            .max_start_color_blue = 255,
	                            .min_lifetime = 400,
	                            .max_lifetime = 1100,
	                            .max_angle_degrees = 0};
	QelAddParticleEmitter(fire, box);
	QelAddFadeOutParticleAffector(fire, 1000, 0, 0, 0);
	QelSetNodeMaterialFlag(fire, QEL_EMF_LIGHTING, 0);
	QelSetNodeMaterialFlag(fire, QEL_EMF_ZWRITE_ENABLE, 0);
	QelSetNodeMaterialTexture(fire, QelGetTexture("../media/fireball.bmp"), 0);
	QelSetNodeMaterialType(fire, QEL_EMT_TRANSPARENT_ADD_COLOR);

	while (QelRunning())
	{
		QelBeginScene(0, 0, 0);
		QelDrawScene();
		QelDraw2DImageElement(logo, 10, 10, 0, 0, 128, 64, 1);
		QelEndScene();
	}
	QelStop();
	return 0;
}
