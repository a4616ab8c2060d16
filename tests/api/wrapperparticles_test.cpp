// Particle systems, emitters and affectors through the flat functions: what reaches the engine,
// the colour and flag rules, ownership, the node-wide particle size, and a rendered system.
#include "qelbind/CColorMorphAffector.h"
#include "qelbind/CParticleEmissionAffector.h"
#include "qelbind/CParticlePushAffector.h"
#include "qelbind/CSplineAffector.h"
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "probeaffector.h"
#include "qeltest.h"

#include <vector>

using namespace irr;
using scene::SParticle;

namespace
{
	using qeltest::ProbeAffector;

	// Minimum and maximum differ in each pair, as do the axes and colour channels, so swapped
	// fields show up in a comparison. The direction's fractions are exact in binary, which allows
	// comparing with EXPECT_EQ. Tests copy the record and change only the fields they care about.
	QEL_PARTICLE_EMITTER record()
	{
		QEL_PARTICLE_EMITTER e;
		e.min_box_x = -1;
		e.min_box_y = -2;
		e.min_box_z = -3;
		e.max_box_x = 4;
		e.max_box_y = 5;
		e.max_box_z = 6;
		e.direction_x = 0.5f;
		e.direction_y = 0.25f;
		e.direction_z = -0.125f;
		e.min_particles_per_second = 20;
		e.max_particles_per_second = 40;
		e.min_start_color_red = 10;
		e.min_start_color_green = 20;
		e.min_start_color_blue = 30;
		e.max_start_color_red = 200;
		e.max_start_color_green = 210;
		e.max_start_color_blue = 220;
		e.min_lifetime = 1500;
		e.max_lifetime = 2500;
		e.max_angle_degrees = 15;
		return e;
	}

	// Nothing is rendered here: the tests step the particle system by hand with run() and read the
	// living particles from the probe's Seen list. The node starts without an emitter, so each
	// test decides what is emitted.
	class Particles : public qeltest::NullDeviceTest
	{
	protected:
		void SetUp() override
		{
			qeltest::NullDeviceTest::SetUp();
			// The leading 0 asks for no default emitter and the second 0 for the root as parent;
			// then come the id, position, rotation and scale.
			handle = QelAddParticleSystemToScene(0, 0, -1, 0, 0, 0, 0, 0, 0, 1, 1, 1);
			ps = qel::object<scene::IParticleSystemSceneNode>(handle);
		}
		// Call this after adding the affectors under test, since affectors run in the order they
		// were added and the probe should see their result.
		void probeLast()
		{
			probe = new ProbeAffector;
			ps->addAffector(probe);
			// The node holds its own reference, so this gives up the creator's. From here on,
			// probe is valid only as long as the node keeps the affector.
			probe->drop();
		}
		// Steps simulated milliseconds, both ends included, without waiting for real time. Later
		// calls in a test must carry on after the earlier ones, as 1210 follows 1200, because the
		// engine works with the difference to the previous step.
		void run(u32 from, u32 to, u32 step = 10)
		{
			for (u32 t = from; t <= to; t += step)
				ps->doParticleSystem(t);
		}
		QEL_HANDLE handle = 0;
		scene::IParticleSystemSceneNode* ps = nullptr;
		ProbeAffector* probe = nullptr;
	};

	TEST_F(Particles, NodeTakesItsPlaceAndEmitsOnlyWhenAsked)
	{
		ASSERT_NE(0u, handle);
		EXPECT_EQ(scene::ESNT_PARTICLE_SYSTEM, ps->getType());
		EXPECT_EQ(qel::engine.smgr->getRootSceneNode(), ps->getParent());
		EXPECT_EQ(-1, ps->getID());
		EXPECT_EQ(nullptr, ps->getEmitter());
		probeLast();
		// A whole simulated second without an emitter must produce no particle.
		run(1000, 2000);
		EXPECT_TRUE(probe->Seen.empty());

		// The first argument is a flag of which only the low byte counts: 257 has low byte 1 and
		// brings the default emitter, while 256 further down has low byte 0 and brings none.
		const QEL_HANDLE child =
		    QelAddParticleSystemToScene(257, handle, 7, 1, 2, 3, 10, 20, 30, 2, 3, 4);
		auto* node = qel::object<scene::IParticleSystemSceneNode>(child);
		EXPECT_EQ(ps, node->getParent());
		EXPECT_EQ(7, node->getID());
		EXPECT_EQ(core::vector3df(1, 2, 3), node->getPosition());
		EXPECT_EQ(core::vector3df(10, 20, 30), node->getRotation());
		EXPECT_EQ(core::vector3df(2, 3, 4), node->getScale());
		EXPECT_NE(nullptr, node->getEmitter()) << "the engine's default emitter";
		const QEL_HANDLE lowByteZero =
		    QelAddParticleSystemToScene(256, 0, -1, 0, 0, 0, 0, 0, 0, 1, 1, 1);
		EXPECT_EQ(nullptr, qel::object<scene::IParticleSystemSceneNode>(lowByteZero)->getEmitter());
	}

	TEST_F(Particles, BoxEmitterGetsTheRecordFieldByField)
	{
		const QEL_HANDLE e = QelAddParticleEmitter(handle, record());
		auto* box = qel::object<scene::IParticleBoxEmitter>(e);
		// The cast gives both sides the same pointer type, so the comparison asks whether the node
		// holds this very emitter.
		ASSERT_EQ(static_cast<scene::IParticleEmitter*>(box), ps->getEmitter());
		EXPECT_EQ(scene::EPET_BOX, box->getType());
		EXPECT_EQ(core::aabbox3df(-1, -2, -3, 4, 5, 6), box->getBox());
		EXPECT_EQ(core::vector3df(0.5f, 0.25f, -0.125f), box->getDirection());
		EXPECT_EQ(20u, box->getMinParticlesPerSecond());
		EXPECT_EQ(40u, box->getMaxParticlesPerSecond());
		// The record has no alpha field; the start colours arrive with alpha 0.
		EXPECT_EQ(video::SColor(0, 10, 20, 30).color, box->getMinStartColor().color);
		EXPECT_EQ(video::SColor(0, 200, 210, 220).color, box->getMaxStartColor().color);
		EXPECT_EQ(1500u, box->getMinLifeTime());
		EXPECT_EQ(2500u, box->getMaxLifeTime());
		EXPECT_EQ(15, box->getMaxAngleDegrees());
		EXPECT_EQ(1, box->getReferenceCount()) << "the node is the only owner";
	}

	TEST_F(Particles, WhiteStartColoursHaveAlphaZero)
	{
		QEL_PARTICLE_EMITTER e = record();
		// With minimum and maximum equal, the random choice between them has one outcome, so each
		// particle's colour can be compared exactly.
		e.min_start_color_red = e.min_start_color_green = e.min_start_color_blue = 255;
		e.max_start_color_red = e.max_start_color_green = e.max_start_color_blue = 255;
		QelAddParticleEmitter(handle, e);
		probeLast();
		run(1000, 1500);
		// Without this check an empty list would let the loop below pass without testing anything.
		ASSERT_FALSE(probe->Seen.empty());
		for (const SParticle& p : probe->Seen)
		{
			EXPECT_EQ(0x00ffffffu, p.color.color);
			EXPECT_EQ(0x00ffffffu, p.startColor.color);
		}
	}

	TEST_F(Particles, ColourArgumentsUseTheirLowByte)
	{
		const QEL_HANDLE e = QelAddParticleEmitter(handle, record());
		auto* emitter = qel::object<scene::IParticleEmitter>(e);
		// Low bytes: 256 gives 0, 511 gives 255 and 0x1234 gives 0x34.
		QelSetParticleEmitterMinStartColor(e, 256, 511, 0x1234);
		EXPECT_EQ(video::SColor(0, 0, 255, 0x34).color, emitter->getMinStartColor().color);
		QelSetParticleEmitterMaxStartColor(e, 511, 256, 255);
		EXPECT_EQ(video::SColor(0, 255, 0, 255).color, emitter->getMaxStartColor().color);

		// The same rule for colours that come in through the record instead of a setter.
		QEL_PARTICLE_EMITTER wrapped = record();
		wrapped.min_start_color_red = 256;
		wrapped.max_start_color_red = 511;
		// This replaces the first emitter, which the node then releases, so e and emitter must not
		// be used after this line.
		auto* second = qel::object<scene::IParticleEmitter>(QelAddParticleEmitter(handle, wrapped));
		EXPECT_EQ(0u, second->getMinStartColor().getRed());
		EXPECT_EQ(255u, second->getMaxStartColor().getRed());

		const QEL_HANDLE fade = QelAddFadeOutParticleAffector(handle, 800, 256, 511, 1);
		auto* fadeOut = qel::object<scene::IParticleFadeOutAffector>(fade);
		EXPECT_EQ(video::SColor(0, 0, 255, 1).color, fadeOut->getTargetColor().color);
		// Here 300 becomes 300 - 256 = 44.
		QelSetFadeOutParticleAffectorTargetColor(fade, 511, 256, 300);
		EXPECT_EQ(video::SColor(0, 255, 0, 44).color, fadeOut->getTargetColor().color);
	}

	TEST_F(Particles, ASecondEmitterReplacesAndReleasesTheFirst)
	{
		auto* first = qel::object<scene::IParticleEmitter>(QelAddParticleEmitter(handle, record()));
		first->grab(); // to see it released without reading freed memory
		// One reference is the node's, the other the test's own from grab().
		ASSERT_EQ(2, first->getReferenceCount());
		const QEL_HANDLE second = QelAddParticleEmitter(handle, record());
		EXPECT_EQ(qel::object<scene::IParticleEmitter>(second), ps->getEmitter());
		EXPECT_NE(first, ps->getEmitter());
		EXPECT_EQ(1, first->getReferenceCount()) << "the node let go of the first";
		// Gives back the test's reference, the last one, which frees the emitter.
		first->drop();
	}

	TEST_F(Particles, EmitterSettersAndZeroRatesLetParticlesLiveOut)
	{
		const QEL_HANDLE e = QelAddParticleEmitter(handle, record());
		auto* emitter = qel::object<scene::IParticleEmitter>(e);
		QelSetParticleEmitterDirection(e, 1, 2, 3);
		EXPECT_EQ(core::vector3df(1, 2, 3), emitter->getDirection());
		// Until the next call the minimum of 100 lies above the record's maximum of 40; no
		// simulation step runs in between.
		QelSetParticleEmitterMinParticlesPerSecond(e, 100);
		QelSetParticleEmitterMaxParticlesPerSecond(e, 100);
		EXPECT_EQ(100u, emitter->getMinParticlesPerSecond());
		EXPECT_EQ(100u, emitter->getMaxParticlesPerSecond());

		probeLast();
		run(1000, 1200);
		// 200 ms at 100 particles per second make about 20, so more than 10 leaves room for how
		// the engine spreads the births.
		const size_t alive = probe->Seen.size();
		EXPECT_GT(alive, 10u);
		QelSetParticleEmitterMinParticlesPerSecond(e, 0);
		QelSetParticleEmitterMaxParticlesPerSecond(e, 0);
		// The earliest particle is born no sooner than 1000 and lives at least 1500 ms, so none
		// can die before 2500. At 2000 the count must be unchanged.
		run(1210, 2000);
		EXPECT_EQ(alive, probe->Seen.size()) << "no new ones, none dead yet";
		// The last birth is at 1200 at the latest and the longest life 2500 ms, so all are gone by
		// 3700, before the run ends at 4000.
		run(2010, 4000);
		EXPECT_TRUE(probe->Seen.empty()) << "all lived out their 1.5 to 2.5 s";
	}

	TEST_F(Particles, AnimatedMeshEmitterIgnoresTheBox)
	{
		// A cube with sides of 10 around the origin, so its surface lies within -5 to 5 on each
		// axis.
		scene::IMesh* cube =
		    qel::engine.smgr->getGeometryCreator()->createCubeMesh(core::vector3df(10, 10, 10));
		scene::SAnimatedMesh* animated = new scene::SAnimatedMesh(cube);
		// The animated mesh has taken its own reference to the cube, and the scene node takes one
		// to the animated mesh; dropping both here leaves each with a single owner. The node
		// itself belongs to the scene and is not dropped.
		cube->drop();
		scene::IAnimatedMeshSceneNode* node = qel::engine.smgr->addAnimatedMeshSceneNode(animated);
		animated->drop();

		QEL_PARTICLE_EMITTER e = record();
		// Without a direction the particles stay where they were born, so their positions tell
		// which points the emitter used.
		e.direction_x = e.direction_y = e.direction_z = 0;
		// A box far from the cube: had the emitter used it, the positions would lie between 1000
		// and 2000 instead of within 5 units.
		e.min_box_x = e.min_box_y = e.min_box_z = 1000;
		e.max_box_x = e.max_box_y = e.max_box_z = 2000;
		e.min_particles_per_second = e.max_particles_per_second = 200;
		// After the node come 0 for not using the normals' direction, 42 as the normal modifier
		// and 1 for every mesh vertex, read back one by one below.
		const QEL_HANDLE h =
		    QelAddAnimatedMeshSceneNodeEmitter(handle, qel::handle(node), 0, 42.0f, 1, e);
		auto* emitter = qel::object<scene::IParticleAnimatedMeshSceneNodeEmitter>(h);
		ASSERT_EQ(static_cast<scene::IParticleEmitter*>(emitter), ps->getEmitter());
		EXPECT_EQ(scene::EPET_ANIMATED_MESH, emitter->getType());
		EXPECT_EQ(node, emitter->getAnimatedMeshSceneNode());
		EXPECT_FALSE(emitter->isUsingNormalDirection());
		EXPECT_EQ(42.0f, emitter->getNormalDirectionModifier());
		EXPECT_TRUE(emitter->getEveryMeshVertex());
		EXPECT_EQ(200u, emitter->getMinParticlesPerSecond());
		EXPECT_EQ(video::SColor(0, 10, 20, 30).color, emitter->getMinStartColor().color);
		EXPECT_EQ(2500u, emitter->getMaxLifeTime());
		EXPECT_EQ(1, emitter->getReferenceCount());

		probeLast();
		// The scene is never drawn in this test, so the node's absolute position has to be brought
		// up to date by hand.
		node->updateAbsolutePosition();
		run(1000, 1300);
		ASSERT_FALSE(probe->Seen.empty());
		// Half the cube's side plus 0.01 for rounding.
		const core::aabbox3df bounds(-5.01f, -5.01f, -5.01f, 5.01f, 5.01f, 5.01f);
		for (const SParticle& p : probe->Seen)
			EXPECT_TRUE(bounds.isPointInside(p.pos))
			    << "on the cube, not in the record's box: " << p.pos.X << "," << p.pos.Y << ","
			    << p.pos.Z;
	}

	// The particle size belonged to the node; now each emitter has its own. A caller's size must
	// reach emitters added before and after it, and particles must be born with it.
	TEST_F(Particles, ParticleSizeReachesEmittersAddedBeforeAndAfterIt)
	{
		// Pairs the smallest and largest start size so that one comparison covers both; they must
		// be equal for all particles to have one size.
		auto startSizes = [](scene::IParticleEmitter* e) {
			return std::make_pair(e->getMinStartSize(), e->getMaxStartSize());
		};
		const core::dimension2df five(5, 5), size(15, 12);

		auto* unsized =
		    qel::object<scene::IParticleEmitter>(QelAddParticleEmitter(handle, record()));
		EXPECT_EQ(std::make_pair(five, five), startSizes(unsized)) << "the default";

		QelSetParticleSize(handle, 15, 12);
		// This has to be checked before the next emitter is added, because the node then lets go
		// of the unsized one.
		EXPECT_EQ(std::make_pair(size, size), startSizes(unsized)) << "emitter added before";

		auto* box = qel::object<scene::IParticleEmitter>(QelAddParticleEmitter(handle, record()));
		EXPECT_EQ(std::make_pair(size, size), startSizes(box)) << "box emitter added after";

		scene::IMesh* cube = qel::engine.smgr->getGeometryCreator()->createCubeMesh();
		scene::SAnimatedMesh* animated = new scene::SAnimatedMesh(cube);
		cube->drop();
		scene::IAnimatedMeshSceneNode* node = qel::engine.smgr->addAnimatedMeshSceneNode(animated);
		animated->drop();
		// Replaces the box emitter in turn, so the size must come from the node and not from a
		// particular kind of emitter.
		auto* onMesh = qel::object<scene::IParticleEmitter>(
		    QelAddAnimatedMeshSceneNodeEmitter(handle, qel::handle(node), 1, 100, 0, record()));
		EXPECT_EQ(std::make_pair(size, size), startSizes(onMesh)) << "mesh emitter added after";

		// The demo's order: size first on an empty node, then the emitter.
		const QEL_HANDLE other = QelAddParticleSystemToScene(0, 0, -1, 0, 0, 0, 0, 0, 0, 1, 1, 1);
		QelSetParticleSize(other, 15, 15);
		auto* later = qel::object<scene::IParticleEmitter>(QelAddParticleEmitter(other, record()));
		EXPECT_EQ(core::dimension2df(15, 15), later->getMinStartSize());
		auto* otherPs = qel::object<scene::IParticleSystemSceneNode>(other);
		// probeLast() works on the fixture's own node, so this second system gets its probe by
		// hand, with the same handover of ownership.
		probe = new ProbeAffector;
		otherPs->addAffector(probe);
		probe->drop();
		for (u32 t = 1000; t <= 1300; t += 10)
			otherPs->doParticleSystem(t);
		ASSERT_FALSE(probe->Seen.empty());
		// The emitter's size limits are only settings; this checks the size the particles were
		// really given.
		for (const SParticle& p : probe->Seen)
			EXPECT_EQ(core::dimension2df(15, 15), p.size);
	}

	TEST_F(Particles, EngineAffectorsGetTheirArgumentsInOrder)
	{
		// The values differ from argument to argument, so two swapped ones would fail the
		// comparisons. The setters are then checked on the same object, through the engine's own
		// getters.
		const QEL_HANDLE fade = QelAddFadeOutParticleAffector(handle, 800, 1, 2, 3);
		auto* fadeOut = qel::object<scene::IParticleFadeOutAffector>(fade);
		EXPECT_EQ(scene::EPAT_FADE_OUT, fadeOut->getType());
		EXPECT_EQ(800u, fadeOut->getFadeOutTime());
		EXPECT_EQ(video::SColor(0, 1, 2, 3).color, fadeOut->getTargetColor().color);
		QelSetFadeOutParticleAffectorTime(fade, 1234);
		EXPECT_EQ(1234u, fadeOut->getFadeOutTime());

		const QEL_HANDLE grav = QelAddGravityParticleAffector(handle, 0, -0.5f, 0.25f, 900);
		auto* gravity = qel::object<scene::IParticleGravityAffector>(grav);
		EXPECT_EQ(scene::EPAT_GRAVITY, gravity->getType());
		EXPECT_EQ(core::vector3df(0, -0.5f, 0.25f), gravity->getGravity());
		EXPECT_EQ(900.0f, gravity->getTimeForceLost());
		QelSetGravityParticleAffectorDirection(grav, 1, 2, 3);
		QelSetGravityParticleAffectorTimeForceLost(grav, 450.5f);
		EXPECT_EQ(core::vector3df(1, 2, 3), gravity->getGravity());
		EXPECT_EQ(450.5f, gravity->getTimeForceLost());

		// After the point and the speed come four flags read by their low byte: 256 is off, 1 on,
		// 0 off and 257 on, for attract, X, Y and Z.
		const QEL_HANDLE attr =
		    QelAddParticleAttractionAffector(handle, 1, 2, 3, 7.5f, 256, 1, 0, 257);
		auto* attraction = qel::object<scene::IParticleAttractionAffector>(attr);
		EXPECT_EQ(scene::EPAT_ATTRACT, attraction->getType());
		EXPECT_EQ(core::vector3df(1, 2, 3), attraction->getPoint());
		EXPECT_FALSE(attraction->getAttract());
		EXPECT_TRUE(attraction->getAffectX());
		EXPECT_FALSE(attraction->getAffectY());
		EXPECT_TRUE(attraction->getAffectZ());
		QelSetParticleAttractionAffectorAttract(attr, 1);
		// 256 switches X off although it is not zero; 2 in the next line switches Y on, as any low
		// byte other than 0 does.
		QelSetParticleAttractionAffectorAffectX(attr, 256);
		QelSetParticleAttractionAffectorAffectY(attr, 2);
		QelSetParticleAttractionAffectorAffectZ(attr, 0);
		QelSetParticleAttractionAffectorPoint(attr, -4, -5, -6);
		EXPECT_TRUE(attraction->getAttract());
		EXPECT_FALSE(attraction->getAffectX());
		EXPECT_TRUE(attraction->getAffectY());
		EXPECT_FALSE(attraction->getAffectZ());
		EXPECT_EQ(core::vector3df(-4, -5, -6), attraction->getPoint());

		const QEL_HANDLE rot = QelAddRotationAffector(handle, 10, 20, 30, 1, 2, 3);
		auto* rotation = qel::object<scene::IParticleRotationAffector>(rot);
		EXPECT_EQ(scene::EPAT_ROTATE, rotation->getType());
		EXPECT_EQ(core::vector3df(10, 20, 30), rotation->getSpeed()) << "speed first";
		EXPECT_EQ(core::vector3df(1, 2, 3), rotation->getPivotPoint());
		QelSetRotationAffectorPivotPoint(rot, 4, 5, 6);
		EXPECT_EQ(core::vector3df(4, 5, 6), rotation->getPivotPoint());

		// Fade, gravity, attraction and rotation were each added next to the others: unlike
		// emitters, affectors do not replace one another.
		EXPECT_EQ(4u, ps->getAffectors().size());
		for (scene::IParticleAffector* a : ps->getAffectors())
			EXPECT_EQ(1, a->getReferenceCount()) << "the node is the only owner";
	}

	TEST_F(Particles, TheLibrarysAffectorsAttachAndCopyTheCallersArrays)
	{
		// The 50 and the 15 are the furthest and the nearest distance. The affector reports the
		// width between them, 50 - 15 = 35, whereas the setter below stores its number unchanged.
		const QEL_HANDLE push = QelAddParticlePushAffector(handle, 1, 2, 3, 4, 5, 6, 50, 15, 0, 1);
		auto* pushAffector = qel::object<scene::CParticlePushAffector>(push);
		EXPECT_EQ(35.0f, pushAffector->getFurthestDistanceOfEffect()) << "furthest minus nearest";
		QelSetFurthestDistanceOfEffect(push, 50);
		EXPECT_EQ(50.0f, pushAffector->getFurthestDistanceOfEffect()) << "the width itself";

		uint32_t colors[3] = {0xffff0000u, 0xff00ff00u, 0xff0000ffu};
		uint32_t times[3] = {100, 200, 300};
		const QEL_HANDLE morph = QelAddColorMorphAffector(handle, 3, colors, times, 0);
		// Without times the colours are spread evenly over each particle's life.
		const QEL_HANDLE even = QelAddColorMorphAffector(handle, 3, colors, nullptr, 0);
		// Overwriting the arrays right after the calls would show up below if the affectors still
		// read the caller's memory.
		colors[0] = colors[1] = colors[2] = 0;
		times[0] = times[1] = times[2] = 0;

		QEL_VERT points[2] = {};
		points[0].x = 1;
		points[0].y = 2;
		points[0].z = 3;
		points[0].normal_x = 99; // only positions are read
		points[1].x = 4;
		const QEL_HANDLE spline = QelAddSplineAffector(handle, 2, points, 1, 0.5f, 2, 0);
		// If the spline still used this array, it would pull the particle towards x 1000 in the
		// last check of this test.
		points[0].x = points[1].x = 1000;

		const QEL_HANDLE e = QelAddParticleEmitter(handle, record());
		// The stop affector keeps its own reference to the emitter, hence the count of 2. The time
		// of 0 passed here is read back as an emission time of 1000.
		const QEL_HANDLE stop = QelAddStopParticleAffector(handle, 0, e);
		EXPECT_EQ(1000u, qel::object<scene::CParticleEmissionAffector>(stop)->getEmissionTime());
		EXPECT_EQ(2, qel::object<scene::IParticleEmitter>(e)->getReferenceCount())
		    << "node and stop affector";

		// In the order of adding, which the node's list must match; the emitter is not an affector
		// and does not appear.
		const std::vector<QEL_HANDLE> handles = {push, morph, even, spline, stop};
		ASSERT_EQ(handles.size(), ps->getAffectors().size());
		size_t i = 0;
		for (scene::IParticleAffector* a : ps->getAffectors())
		{
			EXPECT_EQ(handles[i++], qel::handle(a));
			EXPECT_EQ(1, a->getReferenceCount());
		}

		// The copies work after the caller's arrays changed.
		SParticle p{};
		// A life of 1000 ms starting at 1000 makes ages easy to read: a call at 1150 means age
		// 150.
		p.startTime = 1000;
		p.endTime = 2000;
		// Age 150 lies between the times 100 and 200 and takes the second colour, green.
		qel::object<scene::IParticleAffector>(morph)->affect(1150, &p, 1);
		EXPECT_EQ(0xff00ff00u, p.color.color);
		// At age 999 of 1000 the evenly spread colours still show the second one.
		qel::object<scene::IParticleAffector>(even)->affect(1999, &p, 1);
		EXPECT_EQ(0xff00ff00u, p.color.color);
		// 10 units from the first point, along z only. The step takes the particle 2 units closer,
		// from 13 to 11, and leaves x and y alone.
		p.pos.set(1, 2, 13);
		qel::object<scene::IParticleAffector>(spline)->affect(1000, &p, 1);
		EXPECT_EQ(core::vector3df(1, 2, 11), p.pos) << "towards (1, 2, 3)";
	}

	TEST_F(Particles, EnableAndRemoveActOnEveryKindOfAffector)
	{
		QelAddParticleEmitter(handle, record());
		const QEL_HANDLE fade = QelAddFadeOutParticleAffector(handle, 800, 0, 0, 0);
		// Centred on the origin and pushing along y, with a reach of 1000 so that no particle of
		// this test is out of range.
		const QEL_HANDLE push =
		    QelAddParticlePushAffector(handle, 0, 0, 0, 0, 100, 0, 1000, 0, 0, 0);
		probeLast();
		for (QEL_HANDLE a : {fade, push})
		{
			auto* affector = qel::object<scene::IParticleAffector>(a);
			// The low byte of 256 is 0, so this disables. The loop leaves both affectors enabled,
			// which is why the push is switched off again below.
			QelSetParticleAffectorEnable(a, 256);
			EXPECT_FALSE(affector->getEnabled());
			QelSetParticleAffectorEnable(a, 1);
			EXPECT_TRUE(affector->getEnabled());
		}

		// A disabled push leaves the particles where they are; enabled again it moves them.
		QelSetParticleAffectorEnable(push, 0);
		// Without a direction of their own, particles keep their birth height. The record's box
		// reaches from y -2 to 5, so nothing may be above 5 while the push is off.
		QelSetParticleEmitterDirection(QEL_HANDLE(ps->getEmitter()), 0, 0, 0);
		run(1000, 1400);
		ASSERT_FALSE(probe->Seen.empty());
		for (const SParticle& p : probe->Seen)
			EXPECT_LE(p.pos.Y, 5.0f);
		QelSetParticleAffectorEnable(push, 1);
		// No births from here on: a newborn would still be inside the box, below 5, and fail the
		// check after the push. The particles already there live until 2500 at least, so they
		// outlast the run to 1600.
		QelSetParticleEmitterMaxParticlesPerSecond(QEL_HANDLE(ps->getEmitter()), 0);
		QelSetParticleEmitterMinParticlesPerSecond(QEL_HANDLE(ps->getEmitter()), 0);
		run(1410, 1600);
		for (const SParticle& p : probe->Seen)
			EXPECT_GT(p.pos.Y, 5.0f);

		// This removes the probe as well, and with it the node's reference, so probe must not be
		// used from here on.
		QelRemoveAffectors(handle);
		EXPECT_TRUE(ps->getAffectors().empty());
		EXPECT_NE(nullptr, ps->getEmitter()) << "the emitter stays";
	}
	//! A bright square of particles at the origin seen from 50 units: its width on screen shows
	//! the size the particles were born with.
	int drawnWidth(const char* shot)
	{
		qel::engine.smgr->addCameraSceneNode(nullptr, core::vector3df(0, 0, -50),
		                                     core::vector3df(0, 0, 0));
		const QEL_HANDLE ps = QelAddParticleSystemToScene(0, 0, -1, 0, 0, 0, 0, 0, 0, 1, 1, 1);
		QelSetParticleSize(ps, 40, 40); // before the emitter, as the push demo does
		QEL_PARTICLE_EMITTER e = record();
		// An empty box and no direction put all particles on the origin, where they overlap into a
		// single square.
		e.min_box_x = e.min_box_y = e.min_box_z = e.max_box_x = e.max_box_y = e.max_box_z = 0;
		e.direction_x = e.direction_y = e.direction_z = 0;
		e.min_particles_per_second = e.max_particles_per_second = 200;
		// White against the black background, so that lit pixels can be told apart by colour
		// alone.
		e.min_start_color_red = e.min_start_color_green = e.min_start_color_blue = 255;
		e.max_start_color_red = e.max_start_color_green = e.max_start_color_blue = 255;
		// 100 seconds, far longer than the frames below take, so no particle disappears before the
		// screenshot.
		e.min_lifetime = e.max_lifetime = 100000;
		QelAddParticleEmitter(ps, e);
		auto* node = qel::object<scene::ISceneNode>(ps);
		// The scene has no light; with lighting on, the particles would not show their own colour.
		node->setMaterialFlag(video::EMF_LIGHTING, false);
		// Unlike run(), this depends on real time, since drawing steps the system by the device's
		// clock. 40 pauses of 5 ms give at least 200 ms, enough for about 40 particles at 200 per
		// second.
		for (int i = 0; i < 40; ++i)
		{
			qeltest::frames(1, [] { QelDrawScene(); });
			qel::engine.device->sleep(5);
		}
		const xwin::Image image = qeltest::grabWindow(shot);
		EXPECT_FALSE(image.empty());
		// ASSERT macros cannot be used in a function that returns a value, so it leaves by hand; 0
		// also fails the caller's lower bound.
		if (image.empty())
			return 0;
		// The camera looks straight at the origin, so the middle row runs through the square and
		// its lit pixels are the square's width.
		const int y = image.height / 2;
		int lit = 0;
		for (int x = 0; x < image.width; ++x)
			lit += qeltest::near(image.at(x, y), 0xffffff, 40);
		// A pixel near the corner, outside the square: if it were lit, the count would not measure
		// the particles.
		EXPECT_TRUE(qeltest::near(image.at(4, 4), 0x000000, 8)) << "background stays black";
		return lit;
	}

	// These two fixtures only choose the driver; the scene and the measuring are shared through
	// drawnWidth().
	class ParticlesSoftware : public qeltest::SoftwareDeviceTest
	{
	};
	class ParticlesOpenGL : public qeltest::OpenGLDeviceTest
	{
	};

	// 40 units at 50 units' distance fill about 132 of 240 rows with the engine's field of view;
	// particles of the emitter's default size 5 would fill 16.
	TEST_F(ParticlesSoftware, ParticlesAreDrawnWithTheNodesSize)
	{
		// With the engine's vertical view of 72 degrees, 2 x 50 x tan 36 = 72.7 units fit the
		// window's height, and 40 / 72.7 x 240 gives 132 pixels. The bounds allow for rough edges
		// yet stay far from the 16 of the default size.
		const int lit = drawnWidth("particles_size_software.png");
		EXPECT_GT(lit, 110);
		EXPECT_LT(lit, 160);
	}

	TEST_F(ParticlesOpenGL, ParticlesAreDrawnWithTheNodesSize)
	{
		// The same bounds as for the software driver, as the expected width follows from the
		// camera and the window and not from the renderer.
		const int lit = drawnWidth("particles_size_opengl.png");
		EXPECT_GT(lit, 110);
		EXPECT_LT(lit, 160);
	}
} // namespace
