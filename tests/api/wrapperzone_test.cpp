// The zone manager: its flat functions, the growing box, the show band by camera distance, the
// staged streaming of a terrain tile, and the debug box on OpenGL.
#include "qelbind/CTerrainTileSceneNode.h"
#include "qelbind/CZoneSceneNode.h"
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "qeltest.h"

#include <cstring>
#include <string>
#include <vector>

using namespace irr;
using scene::CZoneSceneNode;

namespace
{
	CZoneSceneNode* zone(QEL_HANDLE handle)
	{
		return qel::object<CZoneSceneNode>(handle);
	}

	class Zone : public qeltest::NullDeviceTest
	{
	protected:
		scene::ICameraSceneNode* cameraAt(const core::vector3df& position,
		                                  const core::vector3df& target = {0, 0, 0})
		{
			if (!Camera)
				Camera = qel::engine.smgr->addCameraSceneNode(0, position, target);
			Camera->setPosition(position);
			Camera->setTarget(target);
			return Camera;
		}

		//! Triangles drawn in one frame of the whole scene.
		u32 drawnTriangles()
		{
			qeltest::frames(1, [] { qel::engine.smgr->drawAll(); });
			return qel::engine.driver->getPrimitiveCountDrawn();
		}

		scene::ICameraSceneNode* Camera = nullptr;
	};

	TEST_F(Zone, AddZoneManagerMakesAnInvisibleNodeUnderTheRootOwnedByTheScene)
	{
		const QEL_HANDLE h = QelAddZoneManager(10, 100);
		ASSERT_NE(0u, h);
		CZoneSceneNode* z = zone(h);
		EXPECT_EQ(qel::handle(static_cast<scene::ISceneNode*>(z)), h);
		EXPECT_EQ(qel::engine.smgr->getRootSceneNode(), z->getParent());
		EXPECT_EQ(-1, z->getID());
		EXPECT_EQ(scene::ESNT_UNKNOWN, z->getType());
		EXPECT_EQ(core::vector3df(0, 0, 0), z->getPosition());
		EXPECT_EQ(core::vector3df(1, 1, 1), z->getScale());
		EXPECT_EQ(scene::EAC_BOX, z->getAutomaticCulling());
		EXPECT_EQ(core::aabbox3df(-1, -1, -1, 1, 1, 1), z->getBoundingBox());
		EXPECT_EQ(10.f, z->getNearDrawDistance());
		EXPECT_EQ(100.f, z->getFarDrawDistance());
		EXPECT_TRUE(z->getGrowBox());
		EXPECT_EQ(0, z->getLoadStage());
		EXPECT_EQ(nullptr, z->getTile());
		EXPECT_EQ(0u, z->getMaterialCount());
		// The scene graph's reference is its only one, as for the engine's nodes: removed, the
		// zone ends (here only the test's own reference is left).
		EXPECT_EQ(1, z->getReferenceCount());
		z->grab();
		QelRemoveNode(h);
		EXPECT_EQ(1, z->getReferenceCount());
		z->drop();
	}

	TEST_F(Zone, PropertiesReadTheGrowFlagFromItsLowByteAndLeaveTheBox)
	{
		const QEL_HANDLE h = QelAddZoneManager(10, 100);
		QelSetZoneManagerBoundingBox(h, 1, 2, 3, 4, 5, 6);
		const struct
		{
			int flag;
			bool grow;
		} cases[] = {{0, false}, {1, true}, {256, false}, {257, true}, {-1, true}};
		for (const auto& c : cases)
		{
			QelSetZoneManagerProperties(h, 5, 50, c.flag);
			EXPECT_EQ(c.grow, zone(h)->getGrowBox()) << c.flag;
		}
		EXPECT_EQ(5.f, zone(h)->getNearDrawDistance());
		EXPECT_EQ(50.f, zone(h)->getFarDrawDistance());
		EXPECT_EQ(core::aabbox3df(1, 2, 3, 5, 7, 9), zone(h)->getBoundingBox());

		// Corners as given, not reordered.
		QelSetZoneManagerBoundingBox(h, 0, 0, 0, -5, 2, -3);
		EXPECT_EQ(core::vector3df(0, 0, 0), zone(h)->getBoundingBox().MinEdge);
		EXPECT_EQ(core::vector3df(-5, 2, -3), zone(h)->getBoundingBox().MaxEdge);
	}

	TEST_F(Zone, FirstGrownChildReplacesTheBoxLaterOnesExtendIt)
	{
		const QEL_HANDLE h = QelAddZoneManager(0, 100);
		QelSetZoneManagerBoundingBox(h, 0, 0, 0, 10, 5, 10);
		EXPECT_EQ(core::aabbox3df(0, 0, 0, 10, 5, 10), zone(h)->getBoundingBox());

		// Cubes of size 2 have the box (-1, -1, -1)-(1, 1, 1).
		scene::ISceneNode* a = qel::engine.smgr->addCubeSceneNode(2, 0, -1, {20, 0, 0});
		QelAddChildToParent(qel::handle(a), h);
		EXPECT_EQ(core::aabbox3df(19, -1, -1, 21, 1, 1), zone(h)->getBoundingBox());
		EXPECT_EQ(zone(h), a->getParent());

		// Re-parenting through the child grows the box the same way.
		scene::ISceneNode* b = qel::engine.smgr->addCubeSceneNode(2, 0, -1, {0, 0, 30});
		QelSetNodeParent(qel::handle(b), h);
		EXPECT_EQ(core::aabbox3df(-1, -1, -1, 21, 1, 31), zone(h)->getBoundingBox());
		EXPECT_EQ(2u, zone(h)->getChildren().size());

		// A child's rotation and scale are not applied, only its position.
		scene::ISceneNode* c =
		    qel::engine.smgr->addCubeSceneNode(2, 0, -1, {0, 0, 0}, {0, 45, 0}, {50, 50, 50});
		QelAddChildToParent(qel::handle(c), h);
		EXPECT_EQ(core::aabbox3df(-1, -1, -1, 21, 1, 31), zone(h)->getBoundingBox());

		// With growing off the box stays; a box set later replaces it and is extended again
		// once growing is back on (the first child was used up).
		QelSetZoneManagerProperties(h, 0, 100, 0);
		QelAddChildToParent(qel::handle(qel::engine.smgr->addCubeSceneNode(2, 0, -1, {500, 0, 0})),
		                    h);
		EXPECT_EQ(core::aabbox3df(-1, -1, -1, 21, 1, 31), zone(h)->getBoundingBox());
		QelSetZoneManagerBoundingBox(h, 0, 0, 0, 1, 1, 1);
		QelSetZoneManagerProperties(h, 0, 100, 1);
		QelAddChildToParent(qel::handle(qel::engine.smgr->addCubeSceneNode(2, 0, -1, {0, 10, 0})),
		                    h);
		EXPECT_EQ(core::aabbox3df(-1, 0, -1, 1, 11, 1), zone(h)->getBoundingBox());
	}

	TEST_F(Zone, NodesCreatedUnderTheZoneAreAdoptedWithoutGrowingTheBox)
	{
		// Such a child reaches the zone from inside its own construction, when it cannot yet
		// tell its box; asking would end the process.
		const QEL_HANDLE h = QelAddZoneManager(0, 100);
		scene::ISceneNode* light = qel::engine.smgr->addLightSceneNode(zone(h), {5, 5, 5});
		const QEL_HANDLE camera = QelAddFPSCamera(h, 100, 500, -1, nullptr, 0, 0, 0);
		ASSERT_NE(nullptr, light);
		ASSERT_NE(0u, camera);
		EXPECT_EQ(zone(h), light->getParent());
		EXPECT_EQ(zone(h), qel::object<scene::ISceneNode>(camera)->getParent());
		EXPECT_EQ(core::aabbox3df(-1, -1, -1, 1, 1, 1), zone(h)->getBoundingBox());

		// The next complete child is still the first to grow it.
		QelAddChildToParent(qel::handle(qel::engine.smgr->addCubeSceneNode(2, 0, -1, {20, 0, 0})),
		                    h);
		EXPECT_EQ(core::aabbox3df(19, -1, -1, 21, 1, 1), zone(h)->getBoundingBox());
	}

	TEST_F(Zone, ChildrenAreDrawnOnlyWithinTheBandBothEndsIncluded)
	{
		const QEL_HANDLE h = QelAddZoneManager(10, 100);
		scene::ISceneNode* cube = qel::engine.smgr->addCubeSceneNode(2);
		QelAddChildToParent(qel::handle(cube), h);

		const struct
		{
			core::vector3df camera;
			bool shown;
		} cases[] = {
		    {{5, 0, 0}, false},      {{10, 0, 0}, true},      {{50, 0, 0}, true},
		    {{100, 0, 0}, true},     {{100.5f, 0, 0}, false}, {{0, 60, 80}, true},
		    {{0, 60.5f, 80}, false}, {{0, 0, -9.9f}, false},
		};
		for (const auto& c : cases)
		{
			cameraAt(c.camera);
			EXPECT_EQ(c.shown ? 12u : 0u, drawnTriangles())
			    << c.camera.X << "," << c.camera.Y << "," << c.camera.Z;
		}

		// The band is measured from the zone's own position.
		QelSetNodePosition(h, 200, 0, 0);
		cameraAt({250, 0, 0}, {200, 0, 0});
		EXPECT_EQ(12u, drawnTriangles());
		cameraAt({50, 0, 0}, {200, 0, 0});
		EXPECT_EQ(0u, drawnTriangles());
	}

	TEST_F(Zone, NothingIsDrawnWhenInvisibleInvertedOrWithoutCamera)
	{
		const QEL_HANDLE h = QelAddZoneManager(0, 100);
		QelAddChildToParent(qel::handle(qel::engine.smgr->addCubeSceneNode(2)), h);
		ASSERT_EQ(nullptr, qel::engine.smgr->getActiveCamera());
		EXPECT_EQ(0u, drawnTriangles());

		cameraAt({0, 0, -50});
		EXPECT_EQ(12u, drawnTriangles());

		zone(h)->setVisible(false);
		EXPECT_EQ(0u, drawnTriangles());
		zone(h)->setVisible(true);

		// A near distance above the far one leaves the band empty.
		QelSetZoneManagerProperties(h, 60, 40, 1);
		for (f32 d : {30.f, 40.f, 50.f, 60.f, 70.f})
		{
			cameraAt({0, 0, -d});
			EXPECT_EQ(0u, drawnTriangles()) << d;
		}
	}

	TEST_F(Zone, HiddenChildrenStillAnimate)
	{
		const QEL_HANDLE h = QelAddZoneManager(0, 10);
		scene::ISceneNode* cube = qel::engine.smgr->addCubeSceneNode(2);
		QelAddChildToParent(qel::handle(cube), h);
		scene::ISceneNodeAnimator* spin = qel::engine.smgr->createRotationAnimator({0, 1, 0});
		cube->addAnimator(spin);
		spin->drop();
		cameraAt({0, 0, -500});

		const core::vector3df before = cube->getRotation();
		for (int i = 0; i < 3; ++i)
		{
			qel::engine.device->getTimer()->setTime(qel::engine.device->getTimer()->getTime() +
			                                        500);
			EXPECT_EQ(0u, drawnTriangles());
		}
		EXPECT_NE(before, cube->getRotation());
	}

	class ZonePicture : public qeltest::OpenGLDeviceTest
	{
	};

	//! Pixels close to the zone's debug colour (255, 255, 128).
	int debugPixels(const xwin::Image& shot)
	{
		int count = 0;
		for (int y = 0; y < shot.height; ++y)
			for (int x = 0; x < shot.width; ++x)
				count += qeltest::near(shot.at(x, y), 0xffff80, 24) ? 1 : 0;
		return count;
	}

	TEST_F(ZonePicture, DebugBoxAndChildrenFollowTheBand)
	{
		const QEL_HANDLE h = QelAddZoneManager(0, 100);
		QelSetZoneManagerProperties(h, 0, 100, 0);
		QelSetZoneManagerBoundingBox(h, -20, -15, -20, 40, 30, 40);
		zone(h)->setDebugDataVisible(scene::EDS_BBOX);
		scene::ISceneNode* cube = qel::engine.smgr->addCubeSceneNode(10);
		cube->setMaterialFlag(video::EMF_LIGHTING, false);
		QelAddChildToParent(qel::handle(cube), h);
		scene::ICameraSceneNode* camera =
		    qel::engine.smgr->addCameraSceneNode(0, {30, 40, -80}, {0, 0, 0});

		const struct
		{
			const char* name;
			core::vector3df camera;
			bool shown;
		} cases[] = {
		    {"zone_inside.png", {30, 40, -80}, true},
		    {"zone_outside.png", {45, 60, -120}, false},
		};
		for (const auto& c : cases)
		{
			SCOPED_TRACE(c.name);
			camera->setPosition(c.camera);
			qeltest::frames(
			    3, [] { qel::engine.smgr->drawAll(); }, 0, 0, 64);
			const xwin::Image shot = qeltest::grabWindow(c.name);
			ASSERT_FALSE(shot.empty());
			const core::position2di centre =
			    qel::engine.smgr->getSceneCollisionManager()->getScreenCoordinatesFrom3DPosition(
			        {0, 0, 0}, camera);
			if (c.shown)
			{
				EXPECT_GT(debugPixels(shot), 200);
				EXPECT_TRUE(qeltest::near(shot.at(centre.X, centre.Y), 0xffffff));
			}
			else
			{
				EXPECT_EQ(0, debugPixels(shot));
				EXPECT_TRUE(qeltest::near(shot.at(centre.X, centre.Y), 0x000040));
			}
		}

		// Debug data off: the zone itself draws nothing at all.
		camera->setPosition({30, 40, -80});
		zone(h)->setDebugDataVisible(scene::EDS_OFF);
		qeltest::frames(
		    3, [] { qel::engine.smgr->drawAll(); }, 0, 0, 64);
		const xwin::Image plain = qeltest::grabWindow("zone_nodebug.png");
		EXPECT_EQ(0, debugPixels(plain));
	}
	//! A zone at the origin (far 100) with a tile of 129 samples placed elsewhere; the camera
	//! starts inside the loading region but outside the show band.
	class ZoneStreaming : public Zone
	{
	protected:
		void SetUp() override
		{
			Zone::SetUp();
			// A flat heightmap of height 0, and a structure map whose alpha says 128.
			video::IImage* flat = qel::engine.driver->createImage(video::ECF_A8R8G8B8,
			                                                      core::dimension2d<u32>(129, 129));
			flat->fill(video::SColor(255, 0, 0, 0));
			TileHandle = QelAddTerrainTile(qel::handle(flat), 129, 0, 0, 500, 0, 500, 0, 0, 0, 1,
			                               0.5f, 1, 0, 4, ETPS_17);
			flat->drop();
			Tile = qel::object<scene::CTerrainTileSceneNode>(TileHandle);
			ASSERT_EQ(129, Tile->getTileSize());

			Structure = writeImage("zone_structure.png", 256, video::SColor(128, 10, 20, 30));
			Texture1 = writeImage("zone_texture1.png", 8, video::SColor(255, 255, 0, 0));
			Texture2 = writeImage("zone_texture2.png", 8, video::SColor(255, 0, 0, 255));

			ZoneHandle = QelAddZoneManager(0, 100);
			Cube = qel::engine.smgr->addCubeSceneNode(2);
			QelAddChildToParent(qel::handle(Cube), ZoneHandle);
			cameraAt({120, 0, 0});
		}

		std::string writeImage(const char* name, u32 size, video::SColor colour)
		{
			// Test cases run side by side: each writes its own files.
			const std::string path = qeltest::outputPath(
			    std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
			    name);
			video::IImage* image = qel::engine.driver->createImage(
			    video::ECF_A8R8G8B8, core::dimension2d<u32>(size, size));
			image->fill(colour);
			EXPECT_TRUE(qel::engine.driver->writeImageToFile(image, path.c_str()));
			image->drop();
			return path;
		}

		std::vector<s32> stages(int n)
		{
			std::vector<s32> out;
			for (int i = 0; i < n; ++i)
			{
				qeltest::frames(1, [] { qel::engine.smgr->drawAll(); });
				out.push_back(zone(ZoneHandle)->getLoadStage());
			}
			return out;
		}

		std::string Structure, Texture1, Texture2;
		QEL_HANDLE TileHandle = 0, ZoneHandle = 0;
		scene::CTerrainTileSceneNode* Tile = nullptr;
		scene::ISceneNode* Cube = nullptr;
	};

	TEST_F(ZoneStreaming, WithoutTexturesTheTileIsBackInTheTwelfthFrame)
	{
		QelSetZoneManagerAttachTerrain(ZoneHandle, TileHandle, Structure.c_str(), 0, 0, 0, 0, 32);
		EXPECT_EQ(Tile, zone(ZoneHandle)->getTile());
		EXPECT_EQ(-999999.9f, QelGetTerrainTileHeight(TileHandle, 10, 10));

		const std::vector<s32> expected = {3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 5, 6, 6};
		for (size_t i = 0; i < expected.size(); ++i)
		{
			qeltest::frames(1, [] { qel::engine.smgr->drawAll(); });
			SCOPED_TRACE(i + 1);
			EXPECT_EQ(expected[i], zone(ZoneHandle)->getLoadStage());
			// Hidden from the first step until the last; the zone's own children stay hidden
			// all along (the camera is 120 away, beyond the show band).
			EXPECT_EQ(i + 1 >= 12, Tile->isVisible());
			if (i >= 1 && i < 12)
			{
				EXPECT_EQ(0u, qel::engine.driver->getPrimitiveCountDrawn());
			}
		}

		// Heights from the map's alpha, the tile placed at the zone's position.
		EXPECT_EQ(core::vector3df(0, 0, 0), Tile->getPosition());
		EXPECT_FLOAT_EQ(64.f, QelGetTerrainTileHeight(TileHandle, 10, 10));
		EXPECT_NE(nullptr, zone(ZoneHandle)->getStructureImage());
	}

	TEST_F(ZoneStreaming, TileZeroDetachesEvenMidLoadAndShowsTheTileAsItStands)
	{
		QelSetZoneManagerAttachTerrain(ZoneHandle, TileHandle, Structure.c_str(), 0, 0, 0, 0, 32);
		stages(2);
		ASSERT_FALSE(Tile->isVisible());
		const int references = Tile->getReferenceCount();
		std::string log = qeltest::captureOutput(
		    [&] { QelSetZoneManagerAttachTerrain(ZoneHandle, 0, nullptr, 0, 0, 0, 0, 0); });
		EXPECT_EQ("", log);
		EXPECT_EQ(nullptr, zone(ZoneHandle)->getTile());
		EXPECT_EQ(0, zone(ZoneHandle)->getLoadStage());
		EXPECT_EQ(nullptr, zone(ZoneHandle)->getStructureImage());
		EXPECT_TRUE(Tile->isVisible());
		// The zone held the tile while attached, and lets go of it now.
		EXPECT_EQ(references - 1, Tile->getReferenceCount());
		EXPECT_EQ((std::vector<s32>{0, 0, 0}), stages(3));
		// Detaching without a tile is no error either.
		log = qeltest::captureOutput(
		    [&] { QelSetZoneManagerAttachTerrain(ZoneHandle, 0, nullptr, 0, 0, 0, 0, 0); });
		EXPECT_EQ("", log);
	}

	TEST_F(ZoneStreaming, EachTextureTakesOneFrameAndFillsItsLayer)
	{
		// The zone keeps its own copies: the caller's buffers may change or go right away.
		std::vector<char> s(Structure.begin(), Structure.end()),
		    t1(Texture1.begin(), Texture1.end()), t2(Texture2.begin(), Texture2.end());
		s.push_back(0);
		t1.push_back(0);
		t2.push_back(0);
		QelSetZoneManagerAttachTerrain(ZoneHandle, TileHandle, s.data(), t1.data(), t2.data(), 0, 0,
		                               32);
		std::memset(s.data(), 'x', s.size() - 1);
		std::memset(t1.data(), 'x', t1.size() - 1);
		std::memset(t2.data(), 'x', t2.size() - 1);

		const std::vector<s32> both = stages(14);
		EXPECT_EQ((std::vector<s32>{1, 2, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 5, 6}), both);
		EXPECT_TRUE(Tile->isVisible());
		ASSERT_EQ(1u, Tile->getMaterialCount());
		EXPECT_EQ(qel::engine.driver->getTexture(Texture1.c_str()),
		          Tile->getMaterial(0).getTexture(1));
		EXPECT_EQ(qel::engine.driver->getTexture(Texture2.c_str()),
		          Tile->getMaterial(0).getTexture(0));
		EXPECT_NE(nullptr, Tile->getMaterial(0).getTexture(0));
		EXPECT_FLOAT_EQ(64.f, QelGetTerrainTileHeight(TileHandle, 10, 10));
	}

	TEST_F(ZoneStreaming, OneTextureSavesAFrameAndAMissingOneLeavesItsLayerEmpty)
	{
		video::ITexture* old = qel::engine.driver->getTexture(Texture2.c_str());
		Tile->getMaterial(0).setTexture(1, old);
		QelSetZoneManagerAttachTerrain(ZoneHandle, TileHandle, Structure.c_str(),
		                               "no-such-texture.png", 0, 0, 0, 32);
		EXPECT_EQ((std::vector<s32>{1, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 5, 6}), stages(13));
		EXPECT_EQ(nullptr, Tile->getMaterial(0).getTexture(1));
		EXPECT_TRUE(Tile->isVisible());
	}

	TEST_F(ZoneStreaming, LeavingTheRegionAbandonsTheLoadAndReturningRestartsIt)
	{
		QelSetZoneManagerAttachTerrain(ZoneHandle, TileHandle, Structure.c_str(), 0, 0, 0, 0, 32);
		EXPECT_EQ((std::vector<s32>{3, 3, 3}), stages(3));
		EXPECT_EQ(64, zone(ZoneHandle)->getLoadCursor());
		ASSERT_NE(nullptr, zone(ZoneHandle)->getStructureImage());

		// |0 + 50 + 60| = 110 > 100 along X: outside. The tile stays as it is, hidden.
		cameraAt({-60, 0, 0});
		EXPECT_EQ((std::vector<s32>{0, 0}), stages(2));
		EXPECT_EQ(nullptr, zone(ZoneHandle)->getStructureImage());
		EXPECT_FALSE(Tile->isVisible());

		// Back inside (Y does not count), from the start: the cursor is reset by stage 0.
		cameraAt({120, 5000, 0});
		EXPECT_EQ((std::vector<s32>{3, 3}), stages(2));
		EXPECT_EQ(32, zone(ZoneHandle)->getLoadCursor());
		EXPECT_EQ((std::vector<s32>{3, 3, 3, 4, 4, 4, 4, 4, 5, 6, 6}), stages(11));
		EXPECT_TRUE(Tile->isVisible());

		// A finished load also starts again after the camera was away: the tile hides at once.
		cameraAt({-60, 0, 0});
		stages(1);
		cameraAt({0, 0, 149});
		EXPECT_EQ((std::vector<s32>{3}), stages(1));
		EXPECT_FALSE(Tile->isVisible());
		// Just beyond the corner of the region along Z.
		cameraAt({0, 0, 150.5f});
		EXPECT_EQ((std::vector<s32>{0}), stages(1));
	}

	TEST_F(ZoneStreaming, AnInvisibleZoneNeitherLoadsNorShows)
	{
		QelSetZoneManagerAttachTerrain(ZoneHandle, TileHandle, Structure.c_str(), 0, 0, 0, 0, 32);
		zone(ZoneHandle)->setVisible(false);
		cameraAt({0, 0, -50}); // inside both the region and the band
		EXPECT_EQ((std::vector<s32>{0, 0, 0}), stages(3));
		EXPECT_TRUE(Tile->isVisible());
		EXPECT_EQ(nullptr, zone(ZoneHandle)->getStructureImage());
	}

	TEST_F(ZoneStreaming, AnUnreadableStructureMapSkipsTheStructureSlices)
	{
		QelSetZoneManagerAttachTerrain(ZoneHandle, TileHandle, "no-such-map.png", 0, 0, 0, 0, 32);
		EXPECT_EQ((std::vector<s32>{3, 4, 4, 4, 4, 4, 5, 6}), stages(8));
		EXPECT_TRUE(Tile->isVisible());
		// Placed at the zone with its old, flat heights.
		EXPECT_EQ(core::vector3df(0, 0, 0), Tile->getPosition());
		EXPECT_FLOAT_EQ(0.f, QelGetTerrainTileHeight(TileHandle, 10, 10));
	}

	TEST_F(ZoneStreaming, AStreamedTileDrawsWhereTheZoneStands)
	{
		QelSetNodePosition(ZoneHandle, 40, 0, 40);
		QelSetZoneManagerAttachTerrain(ZoneHandle, TileHandle, Structure.c_str(), 0, 0, 0, 0, 64);
		cameraAt({100, 200, 100}, {100, 0, 100});
		stages(10);
		ASSERT_EQ(6, zone(ZoneHandle)->getLoadStage());
		const core::aabbox3df box = Tile->getBoundingBox();
		EXPECT_NEAR(40.f, box.MinEdge.X, 1e-3f);
		EXPECT_NEAR(40.f, box.MinEdge.Z, 1e-3f);
		EXPECT_NEAR(64.f, box.MinEdge.Y, 1e-3f);
		EXPECT_NEAR(64.f, box.MaxEdge.Y, 1e-3f);
		EXPECT_GT(qel::engine.driver->getPrimitiveCountDrawn(), 0u);
	}

} // namespace
