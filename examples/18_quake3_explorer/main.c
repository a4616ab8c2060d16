/* Lesson 18: a Quake 3 explorer (the engine's tutorial 21).
 *
 * Lesson 16 showed a level's items; the explorer shows all of it as a player sees it. The Quake 3
 * loader is told first how to build what it loads (QelSetQuake3LoadParameters: plain light maps,
 * anisotropic filtering, every shader script of the archive). The level's three special parts
 * get their nodes, each part under an empty scene node of its own: the animated items, the fog
 * volumes, and the surfaces the loader found no shader for, shown blue and red and labelled by a
 * billboard text with their name (QelAddQuake3PartNodes). Everything solid goes into one
 * combined collision group. A sky dome closes the level off. The player is a first-person camera
 * that collides with the group and falls under gravity, standing up where the level's first
 * player start is and carrying the gun (an MD2 model with its own named sequences).
 *
 * Space or a click fires a fireball at the wall ahead (QelGetCollisionPointAndNormal finds it
 * and the wall's direction), where smoke rises a moment later. C crouches while held, F2 goes to
 * the next player start, F3 to F6 show and hide the map, the shaders, the fog and the unresolved
 * surfaces, F7 lets the player fly through walls, F8 turns gravity off and on (each changes the
 * running collision animator). The gun plays its own sequences by name: "idle" every five seconds,
 * "pow" at a hit; the explorer replays "idle" only once it has ended, which the flat interface
 * cannot see.
 *
 * The explorer starts this way when its settings name a map; it then hides its GUI window and
 * gives the camera the input. Left out: that window and what it drives (the archive table and
 * its file dialog, the map list with level shots, the scene tree, video mode, gamma and
 * tesselation settings: GUI work the user-interface lessons teach), which the explorer hides at
 * this start; the item models (health, armour, weapons) the explorer places at the entities,
 * which come from Quake 3's own archive and are not in the engine's media; F1 and the right
 * button, which show the hidden window; F9's debug drawing and F11's screenshot (not yet in the
 * lesson); music; the settings file;
 * the frame counter in the caption; and the blank smoke and fog textures the explorer makes and
 * then removes again when it loads the map. The explorer also resets the placed camera's animators
 * (OnAnimate(0)), which the flat interface does not offer: the first step of the fall then counts
 * from engine time 0 rather than from the first frame, the same under the tests' frame clock. The
 * sky dome is the engine's own (QelAddEngineSkyDome), as the explorer's. The explorer finds its
 * files by bare name in the media folder, where the lesson names the folder.
 */
#include <qelbind.h>

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* The first entity of the class, -1 when the level has none: the entities are sorted by class
 * name, so a binary search finds one and the first of its run lies just before. */
static int first_entity(QEL_HANDLE level, const char* className)
{
	int left = 0, right = QelGetQuake3EntityCount(level) - 1;
	while (left <= right)
	{
		const int middle = (left + right) / 2;
		const int order = strcmp(className, QelGetQuake3EntityClassName(level, middle));
		if (order < 0)
			right = middle - 1;
		else if (order > 0)
			left = middle + 1;
		else
		{
			int first = middle;
			while (first > 0 &&
			       strcmp(className, QelGetQuake3EntityClassName(level, first - 1)) == 0)
				--first;
			return first;
		}
	}
	return -1;
}

/* The player at the level's start number n (the last one past the end), raised by the
 * collision ellipsoid's offset (40 up), looking the way the start faces. Returns how many starts
 * the level has. */
static int respawn(QEL_HANDLE level, QEL_HANDLE camera, int n)
{
	const char* className = "info_player_start";
	int first = first_entity(level, className);
	if (first < 0)
		first = first_entity(level, className = "info_player_deathmatch");
	if (first < 0)
		return 0;
	int last = first;
	while (last + 1 < QelGetQuake3EntityCount(level) &&
	       strcmp(className, QelGetQuake3EntityClassName(level, last + 1)) == 0)
		++last;
	const int index = first + (n < 0 ? 0 : n > last - first ? last - first : n);
	QEL_VECTOR at;
	if (QelGetQuake3EntityOrigin(level, index, &at))
	{
		at.y += 40;
		/* Facing (0, 0, 1) turned by the angle less 90 degrees about the vertical, as
		 * rotateXZBy turns it: Quake's angle 0 looks along its x axis. */
		const double turn =
		    (QelGetQuake3EntityAngle(level, index) - 90) * 3.14159265358979323846 / 180;
		QelSetNodePosition(camera, at.x, at.y, at.z);
		QelSetCameraTarget(camera, at.x - (float)sin(turn), at.y, at.z + (float)cos(turn));
	}
	return last - first + 1;
}

/* Where a fireball hit, and when its smoke starts. */
typedef struct Impact
{
	unsigned when;
	QEL_VECTOR at, out; /* out: the wall's normal, 0.03 long */
} Impact;
static Impact impacts[64];
static int impactCount = 0;

/* A random number from -1 to 1. */
static float noise(void)
{
	return (float)rand() / (float)RAND_MAX * 2 - 1;
}

/* Two layers of smoke rising off the wall at each impact that is due, fading, gone after ten
 * and twelve seconds. */
static void smoke(unsigned now, QEL_HANDLE bullets, const QEL_HANDLE textures[2])
{
	static const struct
	{
		float scale, minSize, maxSize;
		unsigned minParticles, maxParticles, fadeOut, lifetime;
	} layers[2] = {{0.4f, 1.5f, 18, 20, 50, 2000, 10000}, {0.2f, 1.2f, 15, 10, 30, 1000, 12000}};
	for (int i = 0; i < impactCount; ++i)
	{
		if (now < impacts[i].when)
			continue;
		const Impact* m = &impacts[i];
		for (int g = 0; g < 2; ++g)
		{
			QEL_HANDLE ps = QelAddParticleSystemToScene(0, bullets, -1, m->at.x, m->at.y, m->at.z,
			                                            0, 0, 0, 1, 1, 1);
			QEL_PARTICLE_EMITTER e = {-4,
			                          0,
			                          -4,
			                          20,
			                          layers[g].minSize,
			                          20,
			                          m->out.x * layers[g].scale,
			                          m->out.y * layers[g].scale,
			                          m->out.z * layers[g].scale,
			                          layers[g].minParticles,
			                          layers[g].maxParticles,
			                          0,
			                          0,
			                          0,
			                          128,
			                          128,
			                          128,
			                          250,
			                          4000,
			                          60};
			QelAddParticleEmitter(ps, e);
			QelSetParticleSizeRange(ps, layers[g].minSize, layers[g].minSize, layers[g].maxSize,
			                        layers[g].maxSize);
			QelAddFadeOutParticleAffector(ps, layers[g].fadeOut, 0, 0, 0);
			QelAddDeleteAnimator(ps, (int)layers[g].lifetime);
			QelSetNodeMaterialFlag(ps, QEL_EMF_LIGHTING, 0);
			QelSetNodeMaterialFlag(ps, QEL_EMF_ZWRITE_ENABLE, 0);
			QelSetNodeMaterialType(ps, QEL_EMT_TRANSPARENT_ADD_COLOR);
			QelSetNodeMaterialTexture(ps, textures[g], 0);
		}
		impacts[i--] = impacts[--impactCount];
	}
}

/* A fireball from just ahead of the camera along its view, to the first wall it meets (or the
 * far distance), flying 5.8 units a millisecond and removed when it arrives; the gun recoils
 * when it hits, and smoke rises there a moment later. Returns 1 for a hit. */
static int fire(QEL_HANDLE camera, QEL_HANDLE world, QEL_HANDLE bullets, QEL_HANDLE gun,
                QEL_HANDLE fireball)
{
	int hitWall = 0;
	QEL_VECTOR start, end, target;
	QelGetNodePosition(camera, &start.x, &start.y, &start.z);
	QelGetCameraTarget(camera, &target.x, &target.y, &target.z);
	float d[3] = {target.x - start.x, target.y - start.y, target.z - start.z};
	const float length = sqrtf(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
	if (length <= 0)
		return 0;
	for (int i = 0; i < 3; ++i)
		d[i] /= length;
	start.x += d[0] * 20, start.y += d[1] * 20, start.z += d[2] * 20;
	end.x = start.x + d[0] * 20000, end.y = start.y + d[1] * 20000, end.z = start.z + d[2] * 20000;
	QEL_VECTOR hit, normal;
	if (QelGetCollisionPointAndNormal(&start, &end, world, &hit, &normal))
	{
		end = hit;
		QelPlayNodeMD2AnimationByName(gun, "pow");
		hitWall = 1;
	}
	QEL_HANDLE ball = QelAddBillBoardToScene(10, 10, start.x, start.y, start.z);
	QelSetNodeParent(ball, bullets);
	QelSetNodeMaterialFlag(ball, QEL_EMF_LIGHTING, 0);
	QelSetNodeMaterialTexture(ball, fireball, 0);
	QelSetNodeMaterialFlag(ball, QEL_EMF_ZWRITE_ENABLE, 0);
	QelSetNodeMaterialType(ball, QEL_EMT_TRANSPARENT_ADD_COLOR);
	const float e[3] = {end.x - start.x, end.y - start.y, end.z - start.z};
	const int time = (int)(sqrtf(e[0] * e[0] + e[1] * e[1] + e[2] * e[2]) / 5.8f);
	QelAddFlyStraightAnimator(ball, start.x, start.y, start.z, end.x, end.y, end.z, time, 0);
	QelAddDeleteAnimator(ball, time);
	if (hitWall && impactCount < 64)
	{
		/* The smoke starts a moment after the ball arrives. */
		Impact* m = &impacts[impactCount++];
		m->when = QelGetTime() + (unsigned)time + (unsigned)((1 + noise()) * 250);
		m->at = hit;
		m->out.x = normal.x * 0.03f, m->out.y = normal.y * 0.03f, m->out.z = normal.z * 0.03f;
	}
	return hitWall;
}

int main(int argc, char** argv)
{
	/* OpenGL, or the software renderer when the first argument says "software". */
	const int driver =
	    argc > 1 && strcmp(argv[1], "software") == 0 ? QEL_EDT_SOFTWARE : QEL_EDT_OPENGL;
	/* Keys and clicks go to the queues (and keys on to the camera) for the lesson's own keys. */
	if (!QelStart(driver, 800, 600, 24, 0, 0, 1, 0))
	{
		fprintf(stderr, "18_quake3_explorer: no device\n");
		return 1;
	}
	QelSetWindowCaption(u"Quake 3 Explorer - Qelbind Lesson 18");
	/* Quake 3's shaders decide themselves where transparent layers write depth. */
	QelTransparentZWrite();
	QelAddZipFile("../media/map-20kdm2.pk3", 1, 0);

	QelSetQuake3LoadParameters(QEL_EMT_LIGHTMAP, 1, QEL_EMF_ANISOTROPIC_FILTER, 8, 1, 1, 1);
	QEL_HANDLE level = QelGetMesh("maps/20kdm2.bsp");
	if (!level)
	{
		fprintf(stderr, "18_quake3_explorer: the map is missing (../media/map-20kdm2.pk3)\n");
		QelStop();
		return 1;
	}
	QEL_HANDLE map = QelAddMeshToSceneAsOcttree(level);
	QelSetNodeName(map, "maps/20kdm2.bsp");
	QEL_HANDLE world = QelCreateCombinedCollisionGroup();
	QelAddCollisionGroupToCombination(world, QelGetCollisionGroupFromComplexMesh(level, map));

	/* One empty node per part, so that a part can be shown and hidden as one. */
	const char* const names[] = {"Item Container", "Shader Container", "Unresolved Container",
	                             "Fog Container", "Bullet Container"};
	QEL_HANDLE parts[5];
	for (int i = 0; i < 5; ++i)
	{
		parts[i] = QelAddEmptySceneNode(0, -1);
		QelSetNodeName(parts[i], names[i]);
	}
	QelAddQuake3PartNodes(level, QEL_Q3_ITEMS, parts[1], world, 0, 0);
	QelAddQuake3PartNodes(level, QEL_Q3_FOG, parts[3], 0, 0, 0);
	QelAddQuake3PartNodes(level, QEL_Q3_UNRESOLVED, parts[2], world, 1,
	                      QelGetFont("../media/fontlucida.png"));

	/* The sky's texture without mip maps: it is seen at one size only. */
	QelSetTextureCreationFlag(ETCF_CREATE_MIP_MAPS, 0);
	QEL_HANDLE sky =
	    QelAddEngineSkyDome(QelGetTexture("../media/skydome2.jpg"), 32, 32, 1, 1, 1000, 0, 11);
	QelSetNodeName(sky, "Skydome");
	QelSetTextureCreationFlag(ETCF_CREATE_MIP_MAPS, 1);

	/* The player: arrows or W, A, S, D walk, J jumps; the mouse looks. */
	const SKeyMap keys[] = {{EKA_MOVE_FORWARD, KEY_UP},    {EKA_MOVE_FORWARD, KEY_KEY_W},
	                        {EKA_MOVE_BACKWARD, KEY_DOWN}, {EKA_MOVE_BACKWARD, KEY_KEY_S},
	                        {EKA_STRAFE_LEFT, KEY_LEFT},   {EKA_STRAFE_LEFT, KEY_KEY_A},
	                        {EKA_STRAFE_RIGHT, KEY_RIGHT}, {EKA_STRAFE_RIGHT, KEY_KEY_D},
	                        {EKA_JUMP_UP, KEY_KEY_J}};
	QEL_HANDLE camera = QelAddFPSCamera(0, 100, 600, -1, keys, 9, 0, 0.6f);
	QelSetNodeName(camera, "First Person Camera");
	QelSetCameraClipDistance(camera, 20000);

	/* The gun rides on the camera, turned to point ahead, unlit, its "idle" sequence once. */
	QEL_HANDLE gun = QelAddMeshToScene(QelGetMesh("../media/gun.md2"));
	QelSetNodeParent(gun, camera);
	QelSetNodeID(gun, 10);
	QelSetNodeRotation(gun, -90, -90, 90);
	QelSetNodeMaterialFlag(gun, QEL_EMF_LIGHTING, 0);
	QelSetNodeMaterialTexture(gun, QelGetTexture("../media/gun.jpg"), 0);
	QelSetNodeLoopMode(gun, 0);
	QelSetNodeName(gun, "tommi the gun man");

	/* Collision: an ellipsoid 30 wide and 45 high, the camera (the eye) 40 above its centre, and
	 * gravity of 90 units per second squared. */
	QEL_HANDLE collision = QelAddCollisionAnimator(world, camera, 30, 45, 30, 0, -90, 0, 0, 40, 0);
	int starts = respawn(level, camera, 0), start = starts > 1 ? 1 : 0;
	QelPlayNodeMD2AnimationByName(gun, "idle");

	/* The camera has the input: the mouse pointer hides. The logo stands on the GUI. */
	QelHideMouse();
	QelAddGUIImage(QelGetTexture("../media/irrlichtlogo3.png"), 5, 16, 1, 0, -1);

	QEL_HANDLE fireball = QelGetTexture("../media/fireball.bmp");
	const QEL_HANDLE smokes[2] = {QelGetTexture("../media/smoke2.jpg"),
	                              QelGetTexture("../media/smoke3.jpg")};
	int collide = 1, gravity = 1;
	/* F3 to F6 show and hide the level's map, shader, fog and unresolved parts. */
	const QEL_HANDLE toggled[4] = {map, parts[1], parts[3], parts[2]};
	int shown[4] = {1, 1, 1, 1};
	unsigned idleAt = QelGetTime() + 5000;
	while (QelRunning())
	{
		while (QelKeyEventAvailable())
		{
			const QEL_KEY_EVENT key = *QelReadKeyEvent();
			/* C crouches while held: a lower ellipsoid, the eye 20 above its centre. */
			if (key.key == KEY_KEY_C && collide)
				QelSetCollisionAnimatorEllipsoid(collision, 30, key.direction ? 20 : 45, 30, 0,
				                                 key.direction ? 20 : 40, 0);
			if (key.direction != 0)
				continue; /* the explorer answers keys as they come up */
			if (key.key == KEY_SPACE)
				idleAt += 5000 * fire(camera, world, parts[4], gun, fireball);
			else if (key.key == KEY_F2)
			{
				starts = respawn(level, camera, start);
				start = start + 1 < starts ? start + 1 : 0;
			}
			else if (key.key == KEY_F7) /* collision on and off: fly through the walls */
				QelSetCollisionAnimatorActive(collision, collide = !collide);
			else if (key.key == KEY_F8) /* gravity on and off */
				QelSetCollisionAnimatorGravity(collision, 0, (gravity = !gravity) ? -90.0f : 0, 0);
			else if (key.key >= KEY_F3 && key.key <= KEY_F6)
			{
				const unsigned i = key.key - KEY_F3;
				shown[i] = !shown[i];
				QelSetNodeVisibility(toggled[i], shown[i]);
			}
		}
		while (QelMouseEventAvailable())
			if (QelReadMouseEvent()->action == QEL_EMIE_LMOUSE_LEFT_UP)
				idleAt += 5000 * fire(camera, world, parts[4], gun, fireball);
		smoke(QelGetTime(), parts[4], smokes);
		/* Every five seconds the gun goes back to its idle sequence; a hit puts that off. */
		if (QelGetTime() >= idleAt)
		{
			QelPlayNodeMD2AnimationByName(gun, "idle");
			idleAt += 5000;
		}
		QelBeginScene(0, 0, 0);
		QelDrawScene();
		QelDrawGUI();
		QelEndScene();
	}
	QelStop();
	return 0;
}
