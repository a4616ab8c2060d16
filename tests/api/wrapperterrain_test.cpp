// The engine's heightmap terrain through the flat interface: creation, vertex colour, heights,
// texture scales, and a look at it drawn.
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "qeltest.h"

#include <functional>

using namespace irr;

namespace
{
	// The header's patch sizes are the engine's.
	constexpr bool same(QEL_TERRAIN_PATCH_SIZE ours, scene::E_TERRAIN_PATCH_SIZE engine)
	{
		// The two enums are distinct types, so they are compared as integers. Being constexpr, the
		// check runs in the static_assert below and a mismatch stops the build.
		return static_cast<int>(ours) == static_cast<int>(engine);
	}
	static_assert(same(ETPS_9, scene::ETPS_9) && same(ETPS_17, scene::ETPS_17) &&
	                  same(ETPS_33, scene::ETPS_33) && same(ETPS_65, scene::ETPS_65) &&
	                  same(ETPS_129, scene::ETPS_129),
	              "patch sizes");

	// The null driver is enough here, because vertices, heights and texture coordinates can be
	// read without drawing.
	class Terrain : public qeltest::NullDeviceTest
	{
	protected:
		std::string heightmap(const std::string& name, int size,
		                      const std::function<int(int x, int z)>& height)
		{
			return qeltest::writeHeightmap(name, size, height);
		}

		// The handle is resolved as a scene node and then cast down without a check, so it must
		// belong to a terrain.
		static scene::ITerrainSceneNode* node(QEL_HANDLE h)
		{
			return static_cast<scene::ITerrainSceneNode*>(qel::object<scene::ISceneNode>(h));
		}

		// Gives the vertices of the full-detail mesh, one per heightmap sample. The pointer leads
		// into the terrain's own buffer and must not be used after the node is removed. `count`
		// may be null.
		static video::S3DVertex2TCoords* vertices(QEL_HANDLE h, u32* count = nullptr)
		{
			scene::IMeshBuffer* buffer = node(h)->getMesh()->getMeshBuffer(0);
			if (count)
				*count = buffer->getVertexCount();
			return static_cast<video::S3DVertex2TCoords*>(buffer->getVertices());
		}
	};

	TEST_F(Terrain, AddsTheEngineTerrainUnderTheRoot)
	{
		const std::string map = heightmap("terrain-flat.bmp", 33, [](int, int) { return 128; });
		// After the path come position, rotation, scale, colour as alpha to blue, smoothing
		// passes, levels of detail and patch size. The three scales differ so that swapped axes
		// would be noticed.
		const QEL_HANDLE t = QelAddTerrain(map.c_str(), 10, 20, 30, 0, 0, 0, 2, 0.5f, 3, 255, 255,
		                                   255, 255, 0, 4, ETPS_17);
		ASSERT_NE(0u, t);
		scene::ITerrainSceneNode* terrain = node(t);
		EXPECT_EQ(scene::ESNT_TERRAIN, terrain->getType());
		EXPECT_EQ(qel::engine.smgr->getRootSceneNode(), terrain->getParent());
		EXPECT_EQ(-1, terrain->getID());
		EXPECT_TRUE(terrain->getPosition().equals({10, 20, 30}));
		EXPECT_TRUE(terrain->getScale().equals({2, 0.5f, 3}));
		u32 count = 0;
		vertices(t, &count);
		EXPECT_EQ(33u * 33u, count);

		// Heights in world units: 128 * 0.5 above the terrain's base at y 20.
		EXPECT_FLOAT_EQ(84.f, QelGetTerrainHeight(t, 40, 60));
		// A point just inside the corner at (10, 30), between samples. On a flat map it must give
		// the same height as the sample at (40, 60).
		EXPECT_FLOAT_EQ(84.f, QelGetTerrainHeight(t, 11, 31));
		EXPECT_FLOAT_EQ(terrain->getHeight(-500, -500), QelGetTerrainHeight(t, -500, -500))
		    << "off the terrain the engine's own value";
	}

	TEST_F(Terrain, NoNodeWhenTheHeightmapCannotBeRead)
	{
		// The number of children is compared as well as the handle, so a node that was added and
		// then left behind on failure would be found.
		const size_t before = qel::engine.smgr->getRootSceneNode()->getChildren().size();
		EXPECT_EQ(0u, QelAddTerrain("no/such/heightmap.bmp", 0, 0, 0, 0, 0, 0, 1, 1, 1, 255, 255,
		                            255, 255, 0, 5, ETPS_17));
		EXPECT_EQ(before, qel::engine.smgr->getRootSceneNode()->getChildren().size());
	}

	TEST_F(Terrain, HeightsFollowTheMapWithSmoothing)
	{
		// A ramp along z: the height grows by 4 per row; smoothing leaves a linear ramp inside.
		const std::string map = heightmap("terrain-ramp.bmp", 33, [](int, int z) { return 4 * z; });
		const QEL_HANDLE raw = QelAddTerrain(map.c_str(), 0, 0, 0, 0, 0, 0, 1, 1, 1, 255, 255, 255,
		                                     255, 0, 4, ETPS_17);
		const QEL_HANDLE smooth = QelAddTerrain(map.c_str(), 0, 0, 0, 0, 0, 0, 1, 1, 1, 255, 255,
		                                        255, 255, 3, 4, ETPS_17);
		ASSERT_NE(0u, raw);
		ASSERT_NE(0u, smooth);
		// 16.5 lies between two rows, with heights 64 and 68, and must give 66 by interpolation.
		// The smoothed terrain gets a wider tolerance than the raw one.
		for (float z : {4.f, 10.f, 16.5f, 28.f})
		{
			EXPECT_NEAR(4 * z, QelGetTerrainHeight(raw, 16, z), 0.01f) << z;
			EXPECT_NEAR(4 * z, QelGetTerrainHeight(smooth, 16, z), 0.5f) << z;
		}
		// A bump is flattened by smoothing.
		const std::string bump = heightmap("terrain-bump.bmp", 17,
		                                   [](int x, int z) { return x == 8 && z == 8 ? 200 : 0; });
		// A single sample of 200 among zeros: without smoothing nearly the full height must remain
		// at (8, 8), and two passes must bring it below half.
		const QEL_HANDLE sharp = QelAddTerrain(bump.c_str(), 0, 0, 0, 0, 0, 0, 1, 1, 1, 255, 255,
		                                       255, 255, 0, 3, ETPS_17);
		const QEL_HANDLE soft = QelAddTerrain(bump.c_str(), 0, 0, 0, 0, 0, 0, 1, 1, 1, 255, 255,
		                                      255, 255, 2, 3, ETPS_17);
		EXPECT_GT(QelGetTerrainHeight(sharp, 8, 8), 150.f);
		EXPECT_LT(QelGetTerrainHeight(soft, 8, 8), 100.f);
	}

	TEST_F(Terrain, VertexColourReadsTheLowBytes)
	{
		const std::string map = heightmap("terrain-colour.bmp", 17, [](int, int) { return 0; });
		const struct
		{
			int a, r, g, b;
			u32 expected;
		} cases[] = {
		    {255, 255, 255, 255, 0xffffffff},
		    {256, 300, 1, 511, 0x002c01ff}, // 256 counts as 0, 300 as 44
		    {128, 10, 20, 30, 0x800a141e},
		};
		// Each case builds a new terrain from the same flat map, so only the colour arguments
		// change. In the second case 300 - 256 = 44, or 2c, and 511 leaves ff.
		for (const auto& c : cases)
		{
			const QEL_HANDLE t = QelAddTerrain(map.c_str(), 0, 0, 0, 0, 0, 0, 1, 1, 1, c.a, c.r,
			                                   c.g, c.b, 0, 3, ETPS_17);
			ASSERT_NE(0u, t);
			EXPECT_EQ(c.expected, vertices(t)[0].Color.color) << std::hex << c.expected;
		}
	}

	TEST_F(Terrain, TextureScalesRepeatTheTwoLayers)
	{
		const std::string map = heightmap("terrain-tex.bmp", 33, [](int, int) { return 0; });
		const QEL_HANDLE t = QelAddTerrain(map.c_str(), 0, 0, 0, 0, 0, 0, 1, 1, 1, 255, 255, 255,
		                                   255, 0, 4, ETPS_17);
		ASSERT_NE(0u, t);
		// The engine scales the buffer it draws from, not the mesh of full detail.
		auto span = [&](bool second) {
			scene::IMeshBuffer* drawn = node(t)->getRenderBuffer();
			const u32 count = drawn->getVertexCount();
			const auto* v = static_cast<const video::S3DVertex2TCoords*>(drawn->getVertices());
			f32 lo = 1e9f, hi = -1e9f;
			for (u32 i = 0; i < count; ++i)
			{
				const f32 u = second ? v[i].TCoords2.X : v[i].TCoords.X;
				lo = core::min_(lo, u);
				hi = core::max_(hi, u);
			}
			return hi - lo;
		};
		// Different scales for the two layers show that each value reaches its own set of
		// coordinates.
		QelScaleTexture(t, 1, 8);
		EXPECT_NEAR(1.f, span(false), 1e-4f);
		EXPECT_NEAR(8.f, span(true), 1e-4f);
		QelScaleTexture(t, 3, 0); // no second scale: the second layer repeats like the first
		EXPECT_NEAR(3.f, span(false), 1e-4f);
		EXPECT_NEAR(3.f, span(true), 1e-4f);
	}

	class TerrainDrawn : public qeltest::OpenGLDeviceTest
	{
	};

	TEST_F(TerrainDrawn, TerrainShowsItsVertexColourBelowTheHorizon)
	{
		const std::string path = qeltest::scratchPath("terrain-drawn.bmp");
		video::IImage* image =
		    qel::engine.driver->createImage(video::ECF_R8G8B8, core::dimension2du(65, 65));
		// A black heightmap gives height 0 everywhere, so the terrain is a flat plane.
		image->fill(video::SColor(255, 0, 0, 0));
		ASSERT_TRUE(qel::engine.driver->writeImageToFile(image, path.c_str()));
		// `createImage` hands its reference to the caller, who has to drop it once the file is
		// written.
		image->drop();
		// 65 samples make 64 steps of 10 units, 640 in all, so starting at -320 centres the
		// terrain on the origin. The colour 200, 40, 40 is the 0xc82828 looked for below.
		const QEL_HANDLE t = QelAddTerrain(path.c_str(), -320, 0, -320, 0, 0, 0, 10, 1, 10, 255,
		                                   200, 40, 40, 0, 3, ETPS_17);
		ASSERT_NE(0u, t);
		// The scene has no light, so with lighting on the vertex colour would not show as given.
		qel::object<scene::ISceneNode>(t)->setMaterialFlag(video::EMF_LIGHTING, false);
		// The camera stands 50 above the plane and looks slightly down, which puts terrain at the
		// bottom of the window and the blue clear colour at the top.
		qel::engine.smgr->addCameraSceneNode(nullptr, {0, 50, -100}, {0, 40, 0});
		qeltest::frames(
		    3, [] { QelDrawScene(); }, 0, 0, 255);
		const xwin::Image shot = qeltest::grabWindow("terrain.png");
		ASSERT_FALSE(shot.empty());
		EXPECT_TRUE(qeltest::near(shot.at(Width / 2, Height - 10), 0xc82828, 24))
		    << std::hex << shot.at(Width / 2, Height - 10);
		EXPECT_TRUE(qeltest::near(shot.at(Width / 2, 10), 0x0000ff, 8)) << "sky above";
	}

	TEST_F(TerrainDrawn, SmoothingPassesLowerAPeakInThePicture)
	{
		// One tall sample in a flat map, seen from the side: each smoothing pass spreads it
		// over its neighbours, so the peak's top row in the window sinks.
		const std::string map = qeltest::writeHeightmap(
		    "terrain-peak.bmp", 33, [](int x, int z) { return x == 16 && z == 16 ? 255 : 0; });
		// With a scale of 10 the sample at (16, 16) stands at (160, 160), straight ahead of the
		// camera. The view is level, so a lower peak appears further down in the window.
		qel::engine.smgr->addCameraSceneNode(nullptr, {160, 60, -200}, {160, 60, 160});
		auto topRow = [&](int smoothing) {
			const QEL_HANDLE t = QelAddTerrain(map.c_str(), 0, 0, 0, 0, 0, 0, 10, 1, 10, 255, 200,
			                                   40, 40, smoothing, 3, ETPS_17);
			EXPECT_NE(0u, t);
			// ASSERT cannot be used in a lambda that returns a value, so the failure is recorded
			// above and the function leaves before using the null handle.
			if (!t)
				return -1;
			qel::object<scene::ISceneNode>(t)->setMaterialFlag(video::EMF_LIGHTING, false);
			qeltest::frames(
			    3, [] { QelDrawScene(); }, 0, 0, 255);
			const xwin::Image shot =
			    qeltest::grabWindow("terrain-smoothing-" + std::to_string(smoothing) + ".png");
			// Removed before the next call, or the taller peak of this terrain would still be in
			// the next picture. The camera stays for all three.
			QelRemoveNode(t);
			// Rows are scanned from the top, so the first pixel in the terrain's colour marks the
			// peak.
			for (int y = 0; y < shot.height; ++y)
				for (int x = 0; x < shot.width; ++x)
					if (qeltest::near(shot.at(x, y), 0xc82828, 24))
						return y;
			// No terrain pixel was found. This value fails the last check, which needs a row
			// inside the window.
			return shot.height;
		};
		const int raw = topRow(0), once = topRow(1), often = topRow(4);
		EXPECT_LT(raw, Height / 4) << "the peak stands high without smoothing";
		// Row numbers grow downwards, so a lower peak has a larger one. The margins of 10 and 5
		// rows demand a visible drop, more than a pixel of drawing difference.
		EXPECT_GT(once, raw + 10);
		EXPECT_GT(often, once + 5);
		EXPECT_LT(often, Height) << "the terrain is still in view";
	}
} // namespace
