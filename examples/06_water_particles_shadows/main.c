/* Lesson 06: water, particles and a stencil shadow.
 *
 * Four effects the engine draws for you: a water surface whose waves move the vertices of a hill
 * plane and reflect a second texture; a light flying in a circle, shown by a glowing billboard
 * that rides on it as its child; a particle system of fire, emitted from a box and faded out by
 * an affector; and a stencil shadow cast by an animated model. Shadows need the stencil
 * buffer: QelStart's sixth argument.
 *
 * The engine's mesh manipulator gives the room's walls and floor one texture scale
 * (QelMakePlanarTextureMapping), however the model was mapped.
 *
 * Left out: the tutorial's volumetric light. The dwarf
 * model is not among the engine's media on this system, so Sydney of lesson 01 casts the shadow.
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
	if (!QelStart(driver, 640, 480, 32, 0, 1, 0, 0))
	{
		fprintf(stderr, "06_water_particles_shadows: no device\n");
		return 1;
	}
	QelSetWindowCaption(u"Water, Particles and Shadows - Qelbind Lesson 06");

	QEL_HANDLE roomMesh = QelGetMesh("../media/room.3ds");
	if (roomMesh)
		QelMakePlanarTextureMapping(roomMesh, 0.004f);
	QEL_HANDLE room = QelAddMeshToScene(roomMesh);
	if (!room)
	{
		fprintf(stderr, "06_water_particles_shadows: ../media/room.3ds is missing\n");
		QelStop();
		return 1;
	}
	QelSetNodeMaterialTexture(room, QelGetTexture("../media/wall.jpg"), 0);
	/* No highlights on the walls. */
	QelMaterialSetSpecularColor(QelGetMaterial(room, 0), 0, 0, 0, 0);

	/* A flat hill plane of 40 x 40 tiles, 20 units each, its texture repeated 10 times; the water
	 * node moves its vertices: waves 3 high, 300 ms per wave, 30 units long. */
	QEL_HANDLE plane = QelAddHillPlaneMesh("myHill", 20, 20, 40, 40, 0, 0, 0, 0, 10, 10);
	QEL_HANDLE water =
	    QelAddWaterSurfaceSceneNode(plane, 3, 300, 30, 0, -1, 0, 7, 0, 0, 0, 0, 1, 1, 1);
	QelSetNodeMaterialTexture(water, QelGetTexture("../media/stones.jpg"), 0);
	QelSetNodeMaterialTexture(water, QelGetTexture("../media/water.jpg"), 1);
	QelSetNodeMaterialType(water, QEL_EMT_REFLECTION_2_LAYER);

	/* A pinkish light of radius 800 circling 250 units around (0, 150, 0); the billboard is its
	 * child and so moves with it. */
	QEL_HANDLE light = QelAddLight(0, 0, 0, 0, 1.0f, 0.6f, 0.7f, 800);
	QelAddFlyCircleAnimator(light, 0, 150, 0, 250, 0.001f);
	QEL_HANDLE glow = QelAddBillBoardToScene(50, 50, 0, 0, 0);
	QelSetNodeParent(glow, light);
	QelSetNodeMaterialFlag(glow, QEL_EMF_LIGHTING, 0);
	QelSetNodeMaterialType(glow, QEL_EMT_TRANSPARENT_ADD_COLOR);
	QelSetNodeMaterialTexture(glow, QelGetTexture("../media/particlewhite.bmp"), 0);

	/* Fire: no default emitter; one box emitter described by a plain record, its particles from
	 * 10 to 20 units wide. */
	QEL_HANDLE fire = QelAddParticleSystemToScene(0, 0, -1, -70, 60, 40, 0, 0, 0, 2, 2, 2);
	QEL_PARTICLE_EMITTER box = {.min_box_x = -7,
	                            .min_box_y = 0,
	                            .min_box_z = -7,
	                            .max_box_x = 7,
	                            .max_box_y = 1,
	                            .max_box_z = 7,
	                            .direction_x = 0,
	                            .direction_y = 0.06f,
	                            .direction_z = 0,
	                            .min_particles_per_second = 80,
	                            .max_particles_per_second = 100,
	                            .min_start_color_red = 255,
	                            .min_start_color_green = 255,
	                            .min_start_color_blue = 255,
	                            .max_start_color_red = 255,
	                            .max_start_color_green = 255,
	                            .max_start_color_blue = 255,
	                            .min_lifetime = 800,
	                            .max_lifetime = 2000,
	                            .max_angle_degrees = 0};
	QelAddParticleEmitter(fire, box);
	QelSetParticleSizeRange(fire, 10, 10, 20, 20);
	/* Fade to black over a second: with additive blending, black is invisible. */
	QelAddFadeOutParticleAffector(fire, 1000, 0, 0, 0);
	QelSetNodeMaterialFlag(fire, QEL_EMF_LIGHTING, 0);
	QelSetNodeMaterialFlag(fire, QEL_EMF_ZWRITE_ENABLE, 0);
	QelSetNodeMaterialTexture(fire, QelGetTexture("../media/fire.bmp"), 0);
	QelSetNodeMaterialType(fire, QEL_EMT_TRANSPARENT_ADD_COLOR);

	/* The shadow volume follows the model's animation; its colour is the scene's. */
	QEL_HANDLE model = QelAddMeshToScene(QelGetMesh("../media/sydney.md2"));
	QelSetNodePosition(model, -50, 20, -60);
	QelSetNodeAnimationSpeed(model, 15);
	QelSetNodeMaterialTexture(model, QelGetTexture("../media/sydney.bmp"), 0);
	QelAddNodeShadow(model);
	QelSetShadowColor(150, 0, 0, 0);
	QelSetNodeScale(model, 2, 2, 2);
	QelSetNodeMaterialFlag(model, QEL_EMF_NORMALIZE_NORMALS, 1);

	QEL_HANDLE camera = QelAddFPSCamera(0, 100, 500, -1, 0, 0, 0, 0);
	QelSetNodePosition(camera, -50, 50, -150);
	QelSetCameraClipDistance(camera, 10000);
	QelHideMouse();

	while (QelRunning())
	{
		QelBeginScene(0, 0, 0);
		QelDrawScene();
		QelEndScene();
	}
	QelStop();
	return 0;
}
