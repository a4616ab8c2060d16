// Tiles frame by frame beside the engine's own terrain on the same heights: one tile beside one
// engine terrain, and a 4 × 4 grid of attached tiles beside one engine terrain covering the
// same ground, on camera paths that move, turn, stand still and zoom. Every frame's levels and
// drawn triangles must be the engine's, on the null and the software driver.
#include "qelbind/CTerrainTileSceneNode.h"
#include "core/qelglobals.h"
#include "qeltest.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <unistd.h>
#include <vector>

using namespace irr;
using scene::CTerrainTileSceneNode;

namespace
{
	using Triangle = std::array<u32, 3>;

	const f32 Scale = 4.0f;

	class TilesAgainstEngine : public qeltest::DeviceTest, public ::testing::WithParamInterface<int>
	{
	protected:
		TilesAgainstEngine() : qeltest::DeviceTest(GetParam()) {}

		void SetUp() override
		{
			qeltest::DeviceTest::SetUp();
			qel::engine.device->getLogger()->setLogLevel(ELL_NONE);
			camera = qel::engine.smgr->addCameraSceneNode();
			camera->setFarValue(3000);
		}

		void TearDown() override
		{
			if (map)
				map->drop();
			if (!file.empty())
				std::remove(file.c_str());
			qeltest::DeviceTest::TearDown();
		}

		//! Hills and a ridge of size² samples, also written to a file for the engine.
		void heights(s32 size)
		{
			map =
			    qel::engine.driver->createImage(video::ECF_R8G8B8, core::dimension2du(size, size));
			for (s32 x = 0; x < size; ++x)
				for (s32 z = 0; z < size; ++z)
				{
					const f32 h = 0.5f + 0.25f * std::sin(x * 0.11f) * std::cos(z * 0.07f) +
					              0.2f * std::sin((x + z) * 0.03f);
					const u32 g = static_cast<u32>(core::clamp(h, 0.0f, 1.0f) * 255.0f);
					map->setPixel(x, z, video::SColor(255, g, g, g));
				}
			// The engine's terrain (1.8) reads its samples mirrored along x: its file is.
			video::IImage* mirrored =
			    qel::engine.driver->createImage(video::ECF_R8G8B8, core::dimension2du(size, size));
			for (s32 x = 0; x < size; ++x)
				for (s32 z = 0; z < size; ++z)
					mirrored->setPixel(size - 1 - x, z, map->getPixel(x, z));
			file = "/tmp/qelbind_tiles_engine_" + std::to_string(getpid()) + ".bmp";
			const bool written = qel::engine.driver->writeImageToFile(mirrored, file.c_str());
			mirrored->drop();
			ASSERT_TRUE(written);
		}

		scene::ITerrainSceneNode* engineTerrain()
		{
			return qel::engine.smgr->addTerrainSceneNode(
			    file.c_str(), 0, -1, {0, 0, 0}, {0, 0, 0}, {Scale, 1, Scale},
			    video::SColor(255, 255, 255, 255), 5, scene::ETPS_17);
		}

		//! A tile of size samples cut from the map at (originX, originZ), placed where the
		//! engine terrain has those samples.
		CTerrainTileSceneNode* tile(s32 size, s32 originX, s32 originZ)
		{
			auto* t = new CTerrainTileSceneNode(
			    qel::engine.smgr->getRootSceneNode(), qel::engine.smgr,
			    qel::engine.device->getFileSystem(), -1, 5, scene::ETPS_17,
			    {originX * Scale, 0, originZ * Scale}, {0, 0, 0}, {Scale, 1, Scale});
			t->drop();
			EXPECT_TRUE(t->loadHeightMap(map, {originX, originZ}, size,
			                             video::SColor(255, 255, 255, 255), 0));
			return t;
		}

		void frame()
		{
			qel::engine.driver->beginScene(true, true, video::SColor(255, 0, 0, 0));
			qel::engine.smgr->drawAll();
			qel::engine.driver->endScene();
		}

		//! The drawn triangles of a terrain, each index mapped to the big map's sample index,
		//! sorted: grids emit their patches in another order than one terrain.
		static void triangles(scene::ITerrainSceneNode* t, s32 size, s32 originX, s32 originZ,
		                      s32 mapSize, std::vector<Triangle>& out)
		{
			const scene::IMeshBuffer* mb = t->getRenderBuffer();
			const u32 count = t->getIndexCount();
			const auto index = [&](u32 i) -> u32 {
				const u32 k = mb->getIndexType() == video::EIT_32BIT
				                  ? reinterpret_cast<const u32*>(mb->getIndices())[i]
				                  : mb->getIndices()[i];
				const u32 x = k / size, z = k % size;
				return (originX + x) * mapSize + originZ + z;
			};
			for (u32 i = 0; i + 2 < count; i += 3)
				out.push_back({index(i), index(i + 1), index(i + 2)});
		}

		video::IImage* map = nullptr;
		std::string file;
		scene::ICameraSceneNode* camera = nullptr;
	};

	//! A walk over a terrain of side length world units: moves, turns, still frames, zooms of
	//! a still camera both ways, one below the engine's 0.1 threshold.
	struct Step
	{
		core::vector3df position, target;
		f32 fov;
	};

	std::vector<Step> walk(f32 side)
	{
		const f32 w = core::PI / 2.5f;
		std::vector<Step> steps = {
		    {{side * 0.1f, 200, side * 0.1f}, {side * 0.5f, 0, side * 0.5f}, w},
		    {{side * 0.1f, 200, side * 0.1f}, {side * 0.5f, 0, side * 0.5f}, w},
		    {{side * 0.1f, 200, side * 0.1f}, {side * 0.5f, 0, side * 0.5f}, w + 0.6f},
		    {{side * 0.1f, 200, side * 0.1f}, {side * 0.5f, 0, side * 0.5f}, w + 0.65f},
		    {{side * 0.1f, 200, side * 0.1f}, {side * 0.5f, 0, side * 0.5f}, w - 0.5f},
		    {{side * 0.1f, 200, side * 0.1f}, {side * 0.9f, 0, side * 0.3f}, w - 0.5f},
		    {{side * 0.4f, 120, side * 0.3f}, {side * 0.9f, 0, side * 0.3f}, w - 0.5f},
		    {{side * 0.4f, 120, side * 0.3f}, {side * 0.9f, 0, side * 0.3f}, w + 0.8f},
		};
		// A diagonal and a circle at a still zoom.
		for (s32 i = 0; i < 24; ++i)
		{
			const f32 t = i / 24.0f;
			steps.push_back({{side * t, 150, side * t}, {side * t + 50, 0, side * t + 80}, w});
		}
		for (s32 i = 0; i < 24; ++i)
		{
			const f32 a = i * core::PI * 2 / 24;
			steps.push_back(
			    {{side * (0.5f + 0.3f * std::cos(a)), 180, side * (0.5f + 0.3f * std::sin(a))},
			     {side * 0.5f, 0, side * 0.5f},
			     w});
		}
		return steps;
	}

	// One tile and one engine terrain of 129² samples choose the same levels and draw the same
	// indices every frame, a still camera's zoom included.
	TEST_P(TilesAgainstEngine, OneTileFollowsTheEngineTerrain)
	{
		heights(129);
		scene::ITerrainSceneNode* engine = engineTerrain();
		ASSERT_NE(nullptr, engine);
		CTerrainTileSceneNode* t = tile(129, 0, 0);
		u32 differing = 0, f = 0;
		for (const Step& s : walk(128 * Scale))
		{
			camera->setPosition(s.position);
			camera->setTarget(s.target);
			camera->setFOV(s.fov);
			frame();
			core::array<s32> ours, theirs;
			t->getCurrentLODOfPatches(ours);
			engine->getCurrentLODOfPatches(theirs);
			std::vector<Triangle> a, b;
			triangles(t, 129, 0, 0, 129, a);
			triangles(engine, 129, 0, 0, 129, b);
			const bool same = ours == theirs && a == b;
			EXPECT_TRUE(same) << "frame " << f;
			differing += !same;
			++f;
		}
		EXPECT_EQ(0u, differing) << "of " << f << " frames";
	}

	// 4 × 4 attached tiles of 129² draw, every frame, the triangles of one engine terrain of
	// 513² on the same heights: seams follow the neighbours' levels of the same frame.
	TEST_P(TilesAgainstEngine, AttachedGridFollowsOneBigEngineTerrain)
	{
		heights(513);
		scene::ITerrainSceneNode* engine = engineTerrain();
		ASSERT_NE(nullptr, engine);
		CTerrainTileSceneNode* grid[4][4];
		for (s32 i = 0; i < 4; ++i)
			for (s32 j = 0; j < 4; ++j)
				grid[i][j] = tile(129, i * 128, j * 128);
		for (s32 i = 0; i < 4; ++i)
			for (s32 j = 0; j < 4; ++j)
			{
				if (i > 0)
					grid[i][j]->attachTile(grid[i - 1][j], 0);
				if (i < 3)
					grid[i][j]->attachTile(grid[i + 1][j], 1);
				if (j > 0)
					grid[i][j]->attachTile(grid[i][j - 1], 2);
				if (j < 3)
					grid[i][j]->attachTile(grid[i][j + 1], 3);
			}
		u32 differing = 0, f = 0;
		for (const Step& s : walk(512 * Scale))
		{
			camera->setPosition(s.position);
			camera->setTarget(s.target);
			camera->setFOV(s.fov);
			frame();
			std::vector<Triangle> ours, theirs;
			for (s32 i = 0; i < 4; ++i)
				for (s32 j = 0; j < 4; ++j)
					triangles(grid[i][j], 129, i * 128, j * 128, 513, ours);
			triangles(engine, 513, 0, 0, 513, theirs);
			std::sort(ours.begin(), ours.end());
			std::sort(theirs.begin(), theirs.end());
			EXPECT_EQ(theirs.size(), ours.size()) << "frame " << f;
			const bool same = ours == theirs;
			EXPECT_TRUE(same) << "frame " << f;
			differing += !same;
			++f;
		}
		EXPECT_EQ(0u, differing) << "of " << f << " frames";
	}

	INSTANTIATE_TEST_SUITE_P(Drivers, TilesAgainstEngine,
	                         ::testing::Values(QEL_EDT_NULL, QEL_EDT_SOFTWARE),
	                         [](const ::testing::TestParamInfo<int>& info) {
		                         return std::string(info.param == QEL_EDT_NULL ? "Null"
		                                                                       : "Software");
	                         });
} // namespace
