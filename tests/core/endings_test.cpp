// Ends the caller cannot see: an emitter's node removed, a terrain removed under grass that was
// moved away, nodes the engine's delete animator or a parent 0 ends, a texture removed while
// a cached mesh's material holds it.
#include "qelbind/CGrassPatchSceneNode.h"
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "nodes/CNodeTriangleSelector.h"
#include "qeltest.h"

#include <cstdlib>
#include <string>

using namespace irr;

namespace
{
	class Endings : public qeltest::NullDeviceTest
	{
	protected:
		//! An animated mesh node on a static cube mesh.
		scene::IAnimatedMeshSceneNode* meshNode()
		{
			scene::IMesh* cube = qel::engine.smgr->getGeometryCreator()->createCubeMesh();
			scene::SAnimatedMesh* animated = new scene::SAnimatedMesh(cube);
			cube->drop();
			scene::IAnimatedMeshSceneNode* node =
			    qel::engine.smgr->addAnimatedMeshSceneNode(animated);
			animated->drop();
			return node;
		}

		video::IImage* filled(u32 size, video::SColor colour)
		{
			video::IImage* image = qel::engine.driver->createImage(video::ECF_A8R8G8B8,
			                                                       core::dimension2du(size, size));
			image->fill(colour);
			return image;
		}
	};

	TEST_F(Endings, AnEmitterHoldsTheNodeItEmitsFrom)
	{
		scene::IAnimatedMeshSceneNode* source = meshNode();
		const QEL_HANDLE ps = QelAddParticleSystemToScene(0, 0, -1, 0, 0, 0, 0, 0, 0, 1, 1, 1);
		QEL_PARTICLE_EMITTER e{};
		e.direction_y = 0.01f;
		e.min_particles_per_second = 100;
		e.max_particles_per_second = 100;
		e.max_lifetime = 2000;
		e.min_lifetime = 1000;
		e.max_start_color_red = e.max_start_color_green = e.max_start_color_blue = 255;
		const QEL_HANDLE emitter =
		    QelAddAnimatedMeshSceneNodeEmitter(ps, qel::handle(source), 0, 100.f, 0, e);
		ASSERT_NE(0u, emitter);
		source->grab();
		QelRemoveNode(qel::handle(source));
		// The scene let go of it; the emitter still holds it (the engine's own did not).
		EXPECT_EQ(nullptr, source->getParent());
		EXPECT_EQ(2, source->getReferenceCount());
		source->drop();
		for (int i = 0; i < 5; ++i)
		{
			qel::engine.device->getTimer()->setTime(1000 + 100 * i);
			qeltest::frames(1, [] { QelDrawScene(); });
		}
		// The node ends with the emitter, when the particle system replaces it.
		qel::object<scene::IParticleSystemSceneNode>(ps)->setEmitter(nullptr);
	}

	TEST_F(Endings, AParticleSystemUnderItsEmittersNodeEndsWithIt)
	{
		// The node holds the system as its child, the system's emitter holds the node: removing
		// the node must end both.
		scene::IAnimatedMeshSceneNode* source = meshNode();
		const QEL_HANDLE ps =
		    QelAddParticleSystemToScene(0, qel::handle(source), -1, 0, 0, 0, 0, 0, 0, 1, 1, 1);
		QEL_PARTICLE_EMITTER e{};
		e.max_particles_per_second = 10;
		ASSERT_NE(0u, QelAddAnimatedMeshSceneNodeEmitter(ps, qel::handle(source), 0, 100.f, 0, e));
		auto* system = qel::object<scene::IParticleSystemSceneNode>(ps);
		system->grab();
		QelRemoveNode(qel::handle(source));
		EXPECT_EQ(1, system->getReferenceCount()) << "only the test's reference is left";
		EXPECT_EQ(nullptr, system->getParent());
		system->drop();
	}

	TEST_F(Endings, GrassForgetsItsTerrainWhenTheTerrainLeaves)
	{
		const std::string heights =
		    qeltest::writeHeightmap("endings-ground.bmp", 129, [](int, int) { return 0; });
		const QEL_HANDLE ground = QelAddTerrain(heights.c_str(), 0, 0, 0, 0, 0, 0, 1, 1, 1, 255,
		                                        255, 255, 255, 0, 3, ETPS_17);
		ASSERT_NE(0u, ground);
		video::IImage* full = filled(129, video::SColor(255, 0, 200, 0));
		const QEL_HANDLE map = qel::handle(full);
		const QEL_HANDLE grass = QelAddGrass(ground, 1, 1, 64, 0.1f, 120, 0, 0, map, map, map, 0);
		ASSERT_NE(0u, grass);
		auto* patch = qel::object<scene::CGrassPatchSceneNode>(grass);
		EXPECT_EQ(qel::object<scene::ISceneNode>(ground), patch->getTerrain());
		QelSetNodeParent(grass, QelGetRootSceneNode());
		QelRemoveNode(ground);
		EXPECT_EQ(nullptr, patch->getTerrain());
		qel::engine.smgr->addCameraSceneNode(0, {64, 20, 64}, {64, 0, 64.01f});
		qeltest::frames(3, [] { QelDrawScene(); });
		// It still answers, from what it built while it had its terrain.
		QelSetGrassDensity(grass, 100, 50.f);
		qeltest::frames(1, [] { QelDrawScene(); });
		EXPECT_EQ(nullptr, patch->getTerrain());
		full->drop();
	}

	TEST_F(Endings, TheDeleteAnimatorAndParentZeroEndWhatTheLibraryHoldsOnTheNode)
	{
		scene::ISceneNode* doomed = qel::engine.smgr->addCubeSceneNode(10.f);
		scene::ISceneNode* child = qel::engine.smgr->addCubeSceneNode(4.f, doomed);
		scene::ISceneNode* moved = qel::engine.smgr->addCubeSceneNode(10.f);
		const QEL_HANDLE below = QelGetCollisionGroupFromBox(qel::handle(child));
		const QEL_HANDLE other = QelGetCollisionGroupFromBox(qel::handle(moved));
		auto* belowGroup = qel::object<scene::CNodeTriangleSelector>(below);
		auto* otherGroup = qel::object<scene::CNodeTriangleSelector>(other);
		ASSERT_EQ(child, belowGroup->getNode());
		ASSERT_NE(0u, QelAddDeleteAnimator(qel::handle(doomed), 0));
		qel::engine.device->getTimer()->setTime(qel::engine.device->getTimer()->getTime() + 50);
		qeltest::frames(2, [] { QelDrawScene(); });
		EXPECT_EQ(1u, qel::engine.smgr->getRootSceneNode()->getChildren().size());
		EXPECT_EQ(nullptr, belowGroup->getNode()); // let go of before the engine ended the node
		QEL_VECTOR start{0, 0, -100}, end{0, 0, 100}, hit{};
		EXPECT_EQ(0, QelGetCollisionPoint(&start, &end, below, &hit));

		// Parent 0 takes the node out as QelRemoveNode does.
		QelSetNodeParent(qel::handle(moved), 0);
		EXPECT_EQ(nullptr, otherGroup->getNode());
		EXPECT_EQ(0u, qel::engine.smgr->getRootSceneNode()->getChildren().size());
		belowGroup->drop();
		otherGroup->drop();
	}

	class CheckedEndings : public Endings
	{
	protected:
		void SetUp() override
		{
			setenv("QEL_CHECK_HANDLES", "1", 1);
			Endings::SetUp();
		}
		void TearDown() override
		{
			Endings::TearDown();
			unsetenv("QEL_CHECK_HANDLES");
		}
	};

	TEST_F(CheckedEndings, NodesTheDeleteAnimatorEndsLeaveTheRegistry)
	{
		const QEL_HANDLE parent = QelAddCubeSceneNode(10.f);
		const QEL_HANDLE child = QelAddCubeSceneNode(10.f);
		QelAddChildToParent(child, parent);
		const QEL_HANDLE material = QelGetMaterial(child, 0);
		ASSERT_NE(0u, material);
		scene::ISceneNode* c = qel::object<scene::ISceneNode>(child);
		c->grab();
		QelAddDeleteAnimator(parent, 0);
		qel::engine.device->getTimer()->setTime(qel::engine.device->getTimer()->getTime() + 50);
		qeltest::frames(2, [] { QelDrawScene(); });
		// The registry let go of the child and its material: only the test's reference is left.
		EXPECT_EQ(1, c->getReferenceCount());
		c->drop();
		const std::string log = qeltest::captureOutput([&] { QelSetNodePosition(child, 1, 2, 3); });
		EXPECT_NE(std::string::npos, log.find("was never issued or has been removed")) << log;
	}

	TEST_F(Endings, ARemovedTextureLeavesCachedMeshesToo)
	{
		video::ITexture* t = qel::engine.driver->addTexture(core::dimension2du(8, 8), "painted");
		scene::ISceneNode* painted = qel::engine.smgr->addCubeSceneNode(1.f);
		painted->setMaterialTexture(0, t);
		const QEL_HANDLE hill = QelAddHillPlaneMesh(
		    "endings-hill", 10, 10, 4, 4, QelGetMaterial(qel::handle(painted), 0), 0, 1, 1, 1, 1);
		ASSERT_NE(0u, hill);
		scene::IMesh* frame = qel::object<scene::IAnimatedMesh>(hill)->getMesh(0);
		ASSERT_EQ(t, frame->getMeshBuffer(0)->getMaterial().getTexture(0));
		QelRemoveTexture(qel::handle(t));
		EXPECT_EQ(nullptr, frame->getMeshBuffer(0)->getMaterial().getTexture(0));
		EXPECT_EQ(nullptr, painted->getMaterial(0).getTexture(0));
		// A node made from the mesh later draws without the removed texture.
		scene::IMeshSceneNode* later = qel::engine.smgr->addMeshSceneNode(frame);
		qeltest::frames(1, [] { QelDrawScene(); });
		EXPECT_EQ(nullptr, later->getMaterial(0).getTexture(0));
	}
} // namespace
