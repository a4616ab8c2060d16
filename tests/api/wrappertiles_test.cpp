// The tiled terrain node: loading, patches and levels of detail, stitched indices, normals,
// heights, texture scales, seams to attached tiles, maps and the staged rebuild, the engine's
// terrain facilities on a tile, and a look at tiles drawn.
#include "qelbind/CTerrainTileSceneNode.h"
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "meshhash.h"
#include "qeltest.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <set>
#include <vector>

using namespace irr;
using scene::CTerrainTileSceneNode;

namespace
{
	//! White-box view of a tile's fields and steps.
	class TileProbe : public CTerrainTileSceneNode
	{
	public:
		TileProbe(s32 maxLOD, scene::E_TERRAIN_PATCH_SIZE patchSize,
		          const core::vector3df& position = {0, 0, 0},
		          const core::vector3df& rotation = {0, 0, 0},
		          const core::vector3df& scale = {1, 1, 1})
		    : CTerrainTileSceneNode(qel::engine.smgr->getRootSceneNode(), qel::engine.smgr,
		                            qel::engine.device->getFileSystem(), -1, maxLOD, patchSize,
		                            position, rotation, scale)
		{
			drop(); // the scene graph keeps it
		}
		using CTerrainTileSceneNode::AttachedTiles;
		using CTerrainTileSceneNode::DrawBuffer;
		using CTerrainTileSceneNode::DrawIndexCount;
		using CTerrainTileSceneNode::FileSystem;
		using CTerrainTileSceneNode::ForceLODUpdate;
		using CTerrainTileSceneNode::getIndex;
		using CTerrainTileSceneNode::LODDistanceOverridden;
		using CTerrainTileSceneNode::Terrain;
		using CTerrainTileSceneNode::TextureScale1;
		using CTerrainTileSceneNode::TextureScale2;

		const video::S3DVertex2TCoords& full(s32 x, s32 z)
		{
			return static_cast<video::S3DVertex2TCoords*>(
			    getMesh()->getMeshBuffer(0)->getVertices())[x * Terrain.Size + z];
		}
		video::S3DVertex2TCoords& drawn(s32 x, s32 z) { return drawn(x * Terrain.Size + z); }
		video::S3DVertex2TCoords& drawn(u32 i)
		{
			return static_cast<video::S3DVertex2TCoords*>(DrawBuffer.getVertices())[i];
		}
		//! Entry i of the index list handed out (filled first when outdated), whatever its
		//! width.
		u32 index(u32 i)
		{
			refreshIndices();
			return DrawBuffer.getIndexBuffer()[i];
		}
		scene::SPatchInfo& patch(s32 r, s32 c)
		{
			return Terrain.Patches[r * Terrain.PatchCount + c];
		}
	};

	using HeightFn = std::function<int(int x, int z)>;

	class TerrainTile : public qeltest::NullDeviceTest
	{
	protected:
		//! A greyscale image whose pixel (x, y) is the sample (x, z = y); alpha as given.
		video::IImage* image(int size, const HeightFn& height, int alpha = 255)
		{
			video::IImage* img = qel::engine.driver->createImage(video::ECF_A8R8G8B8,
			                                                     core::dimension2du(size, size));
			for (int y = 0; y < size; ++y)
				for (int x = 0; x < size; ++x)
				{
					const u32 g = static_cast<u32>(height(x, y));
					img->setPixel(x, y, video::SColor(alpha, g, g, g));
				}
			images.push_back(img);
			return img;
		}

		TileProbe* tile(int size, const HeightFn& height, s32 maxLOD = 4,
		                scene::E_TERRAIN_PATCH_SIZE patchSize = scene::ETPS_17,
		                const core::vector3df& position = {0, 0, 0},
		                const core::vector3df& scale = {1, 1, 1})
		{
			TileProbe* t = new TileProbe(maxLOD, patchSize, position, {0, 0, 0}, scale);
			EXPECT_TRUE(t->loadHeightMap(image(size, height), {0, 0}, size,
			                             video::SColor(255, 255, 255, 255), 0));
			return t;
		}

		//! An active camera at p looking at target, its frustum up to date.
		scene::ICameraSceneNode* camera(const core::vector3df& p, const core::vector3df& target,
		                                f32 farValue = 10000)
		{
			if (!cam)
				cam = qel::engine.smgr->addCameraSceneNode();
			cam->setFarValue(farValue);
			cam->setPosition(p);
			cam->setTarget(target);
			cam->updateAbsolutePosition();
			cam->render();
			return cam;
		}

		void TearDown() override
		{
			for (video::IImage* img : images)
				img->drop();
			qeltest::NullDeviceTest::TearDown();
		}

		std::vector<video::IImage*> images;
		scene::ICameraSceneNode* cam = nullptr;
	};

	const HeightFn level = [](int, int) { return 100; };

	TEST_F(TerrainTile, EmptyTileFromTheFlatInterface)
	{
		const QEL_HANDLE h =
		    QelAddTerrainTile(0, 33, 0, 0, 1, 2, 3, 0, 45, 0, 2, 1, 2, 0, 4, ETPS_17);
		ASSERT_NE(0u, h);
		auto* node = qel::object<scene::ISceneNode>(h);
		EXPECT_EQ(scene::ESNT_TERRAIN, node->getType());
		EXPECT_NE(nullptr, dynamic_cast<CTerrainTileSceneNode*>(node));
		EXPECT_EQ(qel::engine.smgr->getRootSceneNode(), node->getParent());
		EXPECT_EQ(0, node->getID());
		EXPECT_EQ(1, node->getReferenceCount()) << "only the scene graph's reference";
		EXPECT_EQ(scene::EAC_OFF, node->getAutomaticCulling());
		EXPECT_EQ(0u, node->getMaterialCount());
		// The engine base took the placement too.
		EXPECT_TRUE(node->getAbsoluteTransformation().getTranslation().equals({1, 2, 3}));
		EXPECT_FLOAT_EQ(0.f, QelGetTerrainTileHeight(h, 1, 3));
		const core::aabbox3df& box = node->getBoundingBox();
		EXPECT_FLOAT_EQ(99999.9f, box.MinEdge.X);
		EXPECT_FLOAT_EQ(-99999.9f, box.MaxEdge.Z);

		// Maps and texture scales on an empty tile change nothing and do not fault.
		video::IImage* map = image(33, level, 128);
		QelSetTileStructure(h, qel::handle(map), 0, 0);
		QelSetTileColor(h, qel::handle(map), 0, 0);
		QelScaleTileTexture(h, 4, 0);
		QelAttachTile(h, h, 1);
		EXPECT_FLOAT_EQ(0.f, QelGetTerrainTileHeight(h, 1, 3));
		qeltest::frames(2, QelDrawScene);
	}

	TEST_F(TerrainTile, TileFromTheFlatInterface)
	{
		// A 40-pixel map; the tile is the 17 × 17 cut at (8, 4): its heights are 2 × column.
		video::IImage* map = image(40, [](int x, int) { return 2 * x; });
		const QEL_HANDLE h = QelAddTerrainTile(qel::handle(map), 17, 8, 4, 10, 5, 20, 0, 0, 0, 2,
		                                       0.5f, 2, 99, 10, ETPS_17);
		auto* t = static_cast<CTerrainTileSceneNode*>(qel::object<scene::ISceneNode>(h));
		ASSERT_EQ(1u, t->getMaterialCount());
		EXPECT_EQ(17, t->getTileSize());
		auto* full =
		    static_cast<video::S3DVertex2TCoords*>(t->getMesh()->getMeshBuffer(0)->getVertices());
		EXPECT_EQ(video::SColor(255, 255, 255, 128), full[0].Color) << "the fixed vertex colour";
		// Sample (3, 0) under pixel (11, 4): grey 22 gives 0.3·22 + 0.59·22 + 0.11·22.
		EXPECT_NEAR(22.f, full[3 * 17].Pos.Y, 1e-4f);
		EXPECT_FLOAT_EQ(3.f, full[3 * 17].Pos.X);
		// World height: tile-space 22 × 0.5 above y 5, at world x 10 + 3 × 2.
		EXPECT_NEAR(16.f, QelGetTerrainTileHeight(h, 16, 21), 1e-4f);
		// The engine terrain's height query serves a tile too.
		EXPECT_FLOAT_EQ(QelGetTerrainTileHeight(h, 16, 21), QelGetTerrainHeight(h, 16, 21));
	}

	TEST_F(TerrainTile, PatchLayoutAndLevelLimits)
	{
		const struct
		{
			int size;
			scene::E_TERRAIN_PATCH_SIZE patchSize;
			s32 maxLOD;
			s32 patches;
			s32 clampedLOD;
		} cases[] = {
		    {129, scene::ETPS_17, 10, 8, 4}, {128, scene::ETPS_17, 4, 7, 4},
		    {65, scene::ETPS_9, 10, 8, 3},   {65, scene::ETPS_33, 10, 2, 5},
		    {10, scene::ETPS_17, 2, 0, 2},   {129, scene::ETPS_129, 9, 1, 7},
		};
		for (const auto& c : cases)
		{
			TileProbe* t = tile(c.size, level, c.maxLOD, c.patchSize);
			const s32 quads = c.patchSize - 1;
			EXPECT_EQ(c.patches, t->Terrain.PatchCount) << c.size << "/" << c.patchSize;
			EXPECT_EQ(c.clampedLOD, t->Terrain.MaxLOD) << c.size << "/" << c.patchSize;
			EXPECT_EQ(static_cast<u32>(c.patches * c.patches), t->Terrain.Patches.size());
			EXPECT_EQ(static_cast<u32>(c.patches * c.patches * quads * quads * 6),
			          t->DrawBuffer.getIndexBuffer().allocated_size());
			EXPECT_EQ(static_cast<u32>(c.size * c.size), t->DrawBuffer.getVertexCount());
			// The patch count sits where the engine's terrain selector reads it (its own terrain
			// node's layout: 0x140 with 64-bit pointers, 0x100 with 32-bit ones).
			const size_t engineOffset = sizeof(void*) == 8 ? 0x140 : 0x100;
			EXPECT_EQ(c.patches,
			          *reinterpret_cast<s32*>(
			              reinterpret_cast<char*>(static_cast<scene::ITerrainSceneNode*>(t)) +
			              engineOffset));
			if (c.patches == 0)
			{
				EXPECT_FLOAT_EQ(999999.9f, t->getBoundingBox().MinEdge.X);
				EXPECT_FLOAT_EQ(-999999.9f, t->getBoundingBox().MaxEdge.Y);
				camera({5, 200, 5}, {5, 0, 6});
				t->OnRegisterSceneNode();
				EXPECT_EQ(0u, t->getIndexCount());
			}
		}
		// 128 samples with 7 patches: those past 112 are loaded and answer heights, never drawn.
		TileProbe* t = tile(128, [](int x, int z) { return x > 112 || z > 112 ? 200 : 0; });
		EXPECT_FLOAT_EQ(112.f, t->getBoundingBox().MaxEdge.X);
		EXPECT_FLOAT_EQ(0.f, t->getBoundingBox().MaxEdge.Y);
		EXPECT_NEAR(200.f, t->getHeight(120.5f, 30.2f), 1e-3f);
		t->setCurrentLODOfPatches(0);
		t->preRenderIndicesCalculations();
		u32 highest = 0;
		for (u32 i = 0; i < t->getIndexCount(); ++i)
			highest = core::max_<u32>(highest, t->index(i));
		EXPECT_EQ(112u * 128u + 112u, highest);
	}

	TEST_F(TerrainTile, LoadingFromAnImage)
	{
		TileProbe* t = new TileProbe(4, scene::ETPS_17, {10, 20, 30}, {0, 0, 0}, {2, 0.5f, 3});
		// Colour weights of the height: red, green and blue separately.
		video::IImage* img =
		    qel::engine.driver->createImage(video::ECF_A8R8G8B8, core::dimension2du(20, 20));
		images.push_back(img);
		img->fill(video::SColor(255, 0, 0, 0));
		img->setPixel(2, 1, video::SColor(255, 100, 0, 0));
		img->setPixel(2, 2, video::SColor(255, 0, 100, 0));
		img->setPixel(2, 3, video::SColor(255, 0, 0, 100));
		ASSERT_TRUE(t->loadHeightMap(img, {1, 0}, 17, video::SColor(1, 2, 3, 4), 0));
		EXPECT_NEAR(30.f, t->full(1, 1).Pos.Y, 1e-4f);
		EXPECT_NEAR(59.f, t->full(1, 2).Pos.Y, 1e-4f);
		EXPECT_NEAR(11.f, t->full(1, 3).Pos.Y, 1e-4f);
		EXPECT_EQ(video::SColor(1, 2, 3, 4), t->full(5, 5).Color);
		EXPECT_TRUE(t->full(16, 8).TCoords.equals({1.f, 0.5f}));
		EXPECT_TRUE(t->full(16, 8).TCoords2.equals({1.f, 0.5f}));
		// Drawn vertices are scaled and moved; full-resolution ones stay in tile space.
		EXPECT_TRUE(t->full(1, 2).Pos.equals({1, 59, 2}, 1e-4f));
		EXPECT_TRUE(t->drawn(1, 2).Pos.equals({12, 20 + 29.5f, 36}, 1e-4f));
		EXPECT_TRUE(t->Terrain.RotationPivot.equals(t->getTerrainCenter()));
		EXPECT_TRUE(t->ForceLODUpdate);

		// A second load replaces the first buffer and keeps the material set on the tile.
		t->getMaterial(0).Lighting = false;
		ASSERT_TRUE(
		    t->loadHeightMap(image(9, level), {0, 0}, 9, video::SColor(255, 255, 255, 255), 0));
		EXPECT_EQ(1u, t->getMaterialCount());
		EXPECT_FALSE(t->getMaterial(0).Lighting);
		EXPECT_EQ(81u, t->getMesh()->getMeshBuffer(0)->getVertexCount());
		EXPECT_NEAR(100 * 0.5f + 20, t->getHeight(14, 33), 1e-3f);

		// A missing image is reported and changes nothing.
		testing::internal::CaptureStdout();
		EXPECT_FALSE(t->loadHeightMap(static_cast<video::IImage*>(nullptr), {0, 0}, 17,
		                              video::SColor(255, 255, 255, 255), 0));
		fflush(stdout);
		EXPECT_EQ("No Heightmap supplied\n", testing::internal::GetCapturedStdout());
		EXPECT_EQ(9, t->Terrain.Size);
		// Sizes without a single quad, or past the largest tile, are refused.
		for (s32 size : {0, 1, 4098})
			EXPECT_FALSE(t->loadHeightMap(image(4, level), {0, 0}, size,
			                              video::SColor(255, 255, 255, 255), 0))
			    << size;
		EXPECT_EQ(9, t->Terrain.Size);
	}

	TEST_F(TerrainTile, LoadingWithTheEngineFileInterface)
	{
		const std::string path =
		    qeltest::writeHeightmap("tile-file.bmp", 33, [](int x, int) { return x; });
		io::IReadFile* file = qel::engine.device->getFileSystem()->createAndOpenFile(path.c_str());
		ASSERT_NE(nullptr, file);
		TileProbe* t = new TileProbe(4, scene::ETPS_17);
		EXPECT_TRUE(t->loadHeightMap(file));
		file->drop();
		EXPECT_EQ(33, t->Terrain.Size);
		EXPECT_NEAR(7.f, t->getHeight(7, 3), 0.01f);
		EXPECT_FALSE(t->loadHeightMap(static_cast<io::IReadFile*>(nullptr)));
	}

	TEST_F(TerrainTile, SmoothingPasses)
	{
		// One bump: the first pass runs along the vertex array, the second across columns.
		const HeightFn bump = [](int x, int z) { return x == 4 && z == 4 ? 160 : 0; };
		TileProbe* t = new TileProbe(3, scene::ETPS_9);
		ASSERT_TRUE(
		    t->loadHeightMap(image(9, bump), {0, 0}, 9, video::SColor(255, 255, 255, 255), 1));
		std::vector<f32> h(81, 0.f);
		h[4 * 9 + 4] = 160;
		for (int i = 2; i < 81 - 2; ++i)
			h[i] = (h[i - 1] + h[i - 2] + h[i + 1] + h[i + 2]) * 0.25f;
		for (int i = 9; i < 9 * 8; ++i)
			h[i] = (h[i + 9] + h[i - 9]) * 0.5f;
		for (int i = 0; i < 81; ++i)
			EXPECT_NEAR(h[i], t->full(i / 9, i % 9).Pos.Y, 1e-3f) << i;
	}

	TEST_F(TerrainTile, RawSamples)
	{
		const std::string path = qeltest::outputPath("tile-raw.bin");
		auto write = [&](const std::vector<unsigned char>& bytes) {
			FILE* f = fopen(path.c_str(), "wb");
			fwrite(bytes.data(), 1, bytes.size(), f);
			fclose(f);
			return qel::engine.device->getFileSystem()->createAndOpenFile(path.c_str());
		};
		// 9 × 9 little-endian floats, the height 0.5 × index.
		std::vector<unsigned char> floats(81 * 4);
		for (int i = 0; i < 81; ++i)
		{
			const float v = 0.5f * i;
			memcpy(&floats[i * 4], &v, 4);
		}
		TileProbe* t = new TileProbe(4, scene::ETPS_9);
		io::IReadFile* file = write(floats);
		ASSERT_TRUE(t->loadHeightMapRAW(file, 32, video::SColor(255, 1, 2, 3), 0));
		file->drop();
		EXPECT_EQ(9, t->Terrain.Size);
		EXPECT_EQ(3, t->Terrain.MaxLOD);
		EXPECT_FLOAT_EQ(0.5f * (3 * 9 + 5), t->full(3, 5).Pos.Y);
		EXPECT_EQ(video::SColor(255, 1, 2, 3), t->full(3, 5).Color);

		// 16-bit samples fill the low bytes of the float; the high bytes keep the last ones.
		std::vector<unsigned char> narrow(81 * 2, 0);
		narrow[0] = 0x00, narrow[1] = 0x00; // 0x00000000
		narrow[2] = 0x80, narrow[3] = 0x3f; // 0x00003f80
		TileProbe* n = new TileProbe(4, scene::ETPS_9);
		file = write(narrow);
		ASSERT_TRUE(n->loadHeightMapRAW(file, 16, video::SColor(255, 255, 255, 255), 0));
		file->drop();
		u32 bits;
		const f32 second = n->full(0, 1).Pos.Y;
		memcpy(&bits, &second, 4);
		EXPECT_EQ(0x00003f80u, bits);

		// No file, or sample widths below a byte or beyond a float, fail.
		TileProbe* s = new TileProbe(10, scene::ETPS_17);
		EXPECT_FALSE(s->loadHeightMapRAW(static_cast<io::IReadFile*>(nullptr), 32,
		                                 video::SColor(255, 255, 255, 255), 0));
		for (s32 bits : {0, 4, 40})
		{
			file = write(floats);
			EXPECT_FALSE(s->loadHeightMapRAW(file, bits, video::SColor(255, 255, 255, 255), 0))
			    << bits;
			file->drop();
		}
		EXPECT_EQ(0u, s->getMaterialCount());
	}

	TEST_F(TerrainTile, ShortRawReadKeepsTheNewSizeButAddsNothing)
	{
		std::vector<unsigned char> data(100 * 4, 0);
		io::IReadFile* file = qel::engine.device->getFileSystem()->createMemoryReadFile(
		    data.data(), 100 * 4 - 2, "short.raw");
		TileProbe* t = new TileProbe(10, scene::ETPS_17);
		// 398 bytes: floor(sqrt(99.5)) = 9 samples per side, 81 floats: enough.
		EXPECT_TRUE(t->loadHeightMapRAW(file, 32, video::SColor(255, 255, 255, 255), 0));
		file->drop();
		// Read from further on, the length promises 10² samples where 70 remain.
		file = qel::engine.device->getFileSystem()->createMemoryReadFile(data.data(), 100 * 4,
		                                                                 "short2.raw");
		file->seek(4 * 30);
		TileProbe* s = new TileProbe(10, scene::ETPS_17);
		EXPECT_FALSE(s->loadHeightMapRAW(file, 32, video::SColor(255, 255, 255, 255), 0));
		file->drop();
		EXPECT_EQ(10, s->Terrain.Size);
		EXPECT_EQ(4, s->Terrain.MaxLOD);
		EXPECT_EQ(0u, s->getMaterialCount());
		EXPECT_FLOAT_EQ(0.f, s->getHeight(1, 1));
	}

	TEST_F(TerrainTile, NormalsOfFlatAndSlopedTiles)
	{
		TileProbe* t = tile(17, level);
		for (s32 x = 0; x < 17; ++x)
			for (s32 z = 0; z < 17; ++z)
			{
				const bool corner = (x == 0 && z == 0) || (x == 16 && z == 16);
				const core::vector3df expected =
				    corner ? core::vector3df(0, 0, 0) : core::vector3df(0, 1, 0);
				EXPECT_TRUE(t->full(x, z).Normal.equals(expected)) << x << "," << z;
				EXPECT_TRUE(t->drawn(x, z).Normal.equals(expected)) << x << "," << z;
			}
		// A ramp rising one unit per sample along X leans its inner normals towards -X.
		TileProbe* ramp = tile(17, [](int x, int) { return x; });
		const core::vector3df n = ramp->full(8, 8).Normal;
		EXPECT_NEAR(-std::sqrt(0.5f), n.X, 1e-4f);
		EXPECT_NEAR(std::sqrt(0.5f), n.Y, 1e-4f);
		EXPECT_NEAR(0.f, n.Z, 1e-4f);
	}

	TEST_F(TerrainTile, DistanceThresholds)
	{
		TileProbe* t = tile(17, level, 4, scene::ETPS_17);
		const f64 unit[] = {289, 1156, 4624, 7225};
		ASSERT_EQ(4u, t->Terrain.LODDistanceSq.size());
		for (u32 i = 0; i < 4; ++i)
			EXPECT_DOUBLE_EQ(unit[i], t->Terrain.LODDistanceSq[i]);
		t->setScale({2, 5, 3});
		for (u32 i = 0; i < 4; ++i)
			EXPECT_DOUBLE_EQ(unit[i] * 6, t->Terrain.LODDistanceSq[i]);
		TileProbe* nine = tile(65, level, 7, scene::ETPS_9);
		const f64 m[] = {1, 2, 4};
		ASSERT_EQ(3u, nine->Terrain.LODDistanceSq.size());
		for (u32 i = 0; i < 3; ++i)
			EXPECT_DOUBLE_EQ(81 * m[i] * m[i], nine->Terrain.LODDistanceSq[i]);

		// An override outside the levels fails, still freezes the thresholds.
		EXPECT_FALSE(t->overrideLODDistance(-1, 50));
		EXPECT_FALSE(t->overrideLODDistance(4, 50));
		EXPECT_TRUE(t->LODDistanceOverridden);
		t->setScale({1, 1, 1});
		EXPECT_DOUBLE_EQ(unit[1] * 6, t->Terrain.LODDistanceSq[1]);
		EXPECT_TRUE(t->overrideLODDistance(1, 20));
		EXPECT_DOUBLE_EQ(400, t->Terrain.LODDistanceSq[1]);
		t->loadPatches();
		EXPECT_DOUBLE_EQ(400, t->Terrain.LODDistanceSq[1]);

		// Before a load there are no thresholds yet: an override starts from computed ones.
		TileProbe* early = new TileProbe(4, scene::ETPS_17);
		EXPECT_TRUE(early->overrideLODDistance(2, 10));
		ASSERT_TRUE(early->loadHeightMap(image(17, level), {0, 0}, 17,
		                                 video::SColor(255, 255, 255, 255), 0));
		EXPECT_DOUBLE_EQ(100, early->Terrain.LODDistanceSq[2]);
		EXPECT_DOUBLE_EQ(289, early->Terrain.LODDistanceSq[0]);
	}

	TEST_F(TerrainTile, HeightQueries)
	{
		// Heights: a = 0 at (2, 3), b = 40 at (3, 3), c = 80 at (2, 4), d = 200 at (3, 4).
		TileProbe* t = tile(
		    9,
		    [](int x, int z) {
			    if (x == 3 && z == 3)
				    return 40;
			    if (x == 2 && z == 4)
				    return 80;
			    if (x == 3 && z == 4)
				    return 200;
			    return 0;
		    },
		    3, scene::ETPS_9);
		const f32 a = 0, b = t->full(3, 3).Pos.Y, c = t->full(2, 4).Pos.Y, d = t->full(3, 4).Pos.Y;
		const struct
		{
			f32 x, z, expected;
		} cases[] = {
		    {2.75f, 3.25f, a + (d - b) * 0.25f + (b - a) * 0.75f}, // dx > dz
		    {2.25f, 3.75f, a + (d - c) * 0.25f + (c - a) * 0.75f}, // dx < dz
		    {2.5f, 3.5f, a + (d - c) * 0.5f + (c - a) * 0.5f},     // the diagonal: second formula
		    {8.0f, 3.0f, -999999.9f},                              // Size - 1: off the grid
		    {3.0f, 8.0f, -999999.9f},
		    {-0.01f, 3.0f, -999999.9f},
		    {7.99f, 7.99f, 0.f},
		};
		for (const auto& k : cases)
			EXPECT_NEAR(k.expected, t->getHeight(k.x, k.z), 1e-3f) << k.x << "," << k.z;

		// Placement: scale and position; a rotation turns the drawn tile about its centre, and
		// the query answers where the sample is drawn.
		TileProbe* placed = tile(9, [](int x, int) { return 10 * x; }, 3, scene::ETPS_9,
		                         {100, 7, 50}, {2, 0.5f, 4});
		EXPECT_NEAR(3 * 10 * 0.5f + 7, placed->getHeight(106, 50 + 4 * 2.5f), 1e-3f);
		const core::vector3df centre = placed->getTerrainCenter();
		placed->setRotation({0, 90, 0});
		core::matrix4 m;
		m.setRotationDegrees({0, 90, 0});
		// Sample (3, 2.5) placed at (106, 60), turned about the centre.
		core::vector3df q = core::vector3df(106, 0, 60) - centre;
		m.inverseRotateVect(q);
		q += centre;
		EXPECT_NEAR(3 * 10 * 0.5f + 7, placed->getHeight(q.X, q.Z), 1e-2f);
	}

	// A turned tile answers heights where it is drawn: a ray cast down onto the drawn surface
	// (the engine's terrain selector on the draw buffer) finds the same height.
	TEST_F(TerrainTile, HeightsOfATurnedTileMatchTheDrawnSurface)
	{
		const HeightFn bumps = [](int x, int z) {
			return static_cast<int>(100 + 60 * std::sin(x * 0.4) * std::cos(z * 0.3));
		};
		const struct
		{
			core::vector3df rotation;
			bool pivotAtCorner;
		} cases[] = {
		    {{0, 30, 0}, false},    {{0, -130, 0}, false}, {{0, 75, 0}, true},
		    {{10, 40, -15}, false}, {{-20, 0, 5}, true},
		};
		for (const auto& k : cases)
		{
			TileProbe* t = tile(33, bumps, 4, scene::ETPS_17, {20, 5, -10}, {3, 0.25f, 2});
			if (k.pivotAtCorner)
				t->setRotationPivot({20, 5, -10});
			t->setRotation(k.rotation);
			const QEL_HANDLE group = QelGetCollisionGroupFromTerrain(qel::handle(t), 0);
			auto* selector = qel::object<scene::ITriangleSelector>(group);
			int hits = 0;
			for (f32 x = -80; x < 140; x += 7.3f)
				for (f32 z = -80; z < 120; z += 6.1f)
				{
					const QEL_VECTOR from{x, 1000, z}, to{x, -1000, z};
					QEL_VECTOR hit{0, 0, 0};
					const f32 height = t->getHeight(x, z);
					if (QelGetCollisionPoint(&from, &to, group, &hit))
					{
						++hits;
						EXPECT_NEAR(hit.y, height, 0.02f)
						    << k.rotation.X << "," << k.rotation.Y << "," << k.rotation.Z << " at "
						    << x << "," << z;
					}
					else
						EXPECT_FLOAT_EQ(-999999.9f, height) << x << "," << z;
				}
			EXPECT_GT(hits, 100);
			selector->drop();
		}
	}

	TEST_F(TerrainTile, TextureScales)
	{
		TileProbe* t = tile(17, level);
		t->scaleTexture(4, 0);
		EXPECT_TRUE(t->drawn(16, 8).TCoords.equals({4, 2}));
		EXPECT_TRUE(t->drawn(16, 8).TCoords2.equals({4, 2}));
		EXPECT_TRUE(t->drawn(0, 0).TCoords2.equals({0, 0}));
		t->scaleTexture(2, 8);
		EXPECT_TRUE(t->drawn(16, 4).TCoords.equals({2, 0.5f}));
		EXPECT_TRUE(t->drawn(16, 4).TCoords2.equals({8, 2}));
		EXPECT_FLOAT_EQ(2, t->TextureScale1);
		EXPECT_FLOAT_EQ(8, t->TextureScale2);
		// Only the draw buffer changes.
		EXPECT_TRUE(t->full(16, 4).TCoords.equals({1, 0.25f}));

		// The engine terrain's texture call reaches the tile as the tile's own does.
		const QEL_HANDLE a = QelAddTerrainTile(qel::handle(image(17, level)), 17, 0, 0, 0, 0, 0, 0,
		                                       0, 0, 1, 1, 1, 0, 4, ETPS_17);
		const QEL_HANDLE b = QelAddTerrainTile(qel::handle(image(17, level)), 17, 0, 0, 0, 0, 0, 0,
		                                       0, 0, 1, 1, 1, 0, 4, ETPS_17);
		QelScaleTexture(a, 1, 1);
		QelScaleTileTexture(b, 1, 1);
		auto drawn = [](QEL_HANDLE h) {
			return static_cast<video::S3DVertex2TCoords*>(
			    static_cast<scene::ITerrainSceneNode*>(qel::object<scene::ISceneNode>(h))
			        ->getRenderBuffer()
			        ->getVertices());
		};
		for (int i = 0; i < 17 * 17; ++i)
		{
			EXPECT_TRUE(drawn(a)[i].TCoords.equals(drawn(b)[i].TCoords));
			EXPECT_TRUE(drawn(a)[i].TCoords2.equals(drawn(b)[i].TCoords2));
		}
	}

	TEST_F(TerrainTile, LevelsOfDetailFollowTheCamera)
	{
		// One row of patches along X at unit scale; patch centres at x = 8, 24, 40, ...
		TileProbe* t = tile(129, [](int, int) { return 0; });
		t->setCameraMovementDelta(10);
		// Straight above patch (0, 0)'s centre, looking down: distances are horizontal + 100².
		camera({8, 100, 8}, {8, 0, 8.01f});
		t->OnRegisterSceneNode();
		EXPECT_FALSE(t->ForceLODUpdate);
		// d² = 10000 ≥ 7225: every seen patch is at the coarsest level.
		EXPECT_EQ(3, t->patch(0, 0).CurrentLOD);

		// At the centre's height the distance is horizontal only.
		camera({8, 0, 8}, {8, 0, 100});
		t->ForceLODUpdate = true;
		t->OnRegisterSceneNode();
		const struct
		{
			s32 r, c, lod;
		} near[] = {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {0, 3, 1}, {0, 4, 1}, {0, 5, 2}, {0, 6, 3}};
		// Centres at z = 8 + 16c: d = 0, 16, 32, 48, 64, 80, 96; levels 1, 2, 3 from 34, 68, 85.
		for (const auto& k : near)
			EXPECT_EQ(k.lod, t->patch(k.r, k.c).CurrentLOD) << k.c;

		// A squared distance equal to a threshold takes that level.
		t->overrideLODDistance(1, 16);
		t->ForceLODUpdate = true;
		t->OnRegisterSceneNode();
		EXPECT_EQ(1, t->patch(0, 1).CurrentLOD);

		// Moves under 10 units per axis and turns under 1 degree keep the levels; a level set
		// by hand is drawn, and then the index list is left as it is until a level changes.
		t->setLODOfPatch(0, 1, 2);
		camera({17.5f, 9.5f, 17.5f}, {17.51f, 9.5f, 117.5f});
		t->OnRegisterSceneNode();
		EXPECT_EQ(2, t->patch(0, 1).CurrentLOD);
		const u32 drawn = t->getIndexCount();
		t->DrawIndexCount = 12345;
		t->OnRegisterSceneNode();
		EXPECT_EQ(12345u, t->getIndexCount()) << "nothing changed, nothing refilled";
		t->setLODOfPatch(0, 1, 2);
		t->OnRegisterSceneNode();
		EXPECT_EQ(drawn, t->getIndexCount());
		// A placement forces the next frame to choose afresh (patch data reset them to 0).
		t->setPosition({0, 0, 0});
		EXPECT_TRUE(t->ForceLODUpdate);
		EXPECT_EQ(0, t->patch(0, 6).CurrentLOD);
		t->OnRegisterSceneNode();
		EXPECT_EQ(3, t->patch(0, 6).CurrentLOD);
		EXPECT_FALSE(t->ForceLODUpdate);
		// Ten units of movement along one axis are enough: d² = 512.75 gives level 1.
		t->setLODOfPatch(0, 1, 3);
		camera({17.5f, 19.5f, 17.5f}, {17.51f, 19.5f, 117.5f});
		t->OnRegisterSceneNode();
		EXPECT_EQ(1, t->patch(0, 1).CurrentLOD);

		// Patches outside the view's box are not drawn and give no indices.
		camera({8, 0, 8}, {8, 0, 100}, 40);
		t->ForceLODUpdate = true;
		t->OnRegisterSceneNode();
		EXPECT_EQ(-1, t->patch(7, 7).CurrentLOD);
		EXPECT_EQ(-1, t->patch(0, 7).CurrentLOD);
		EXPECT_GE(t->patch(0, 0).CurrentLOD, 0);
		u32 expected = 0;
		for (u32 i = 0; i < t->Terrain.Patches.size(); ++i)
			if (t->Terrain.Patches[i].CurrentLOD >= 0)
			{
				const u32 quads = 16 >> t->Terrain.Patches[i].CurrentLOD;
				expected += quads * quads * 6;
			}
		EXPECT_EQ(expected, t->getIndexCount());

		// An invisible tile or no camera: nothing runs.
		t->setVisible(false);
		t->DrawIndexCount = 7;
		t->OnRegisterSceneNode();
		EXPECT_EQ(7u, t->getIndexCount());
	}

	TEST_F(TerrainTile, IndicesAndBorderSnapping)
	{
		TileProbe* t = tile(33, level);
		ASSERT_EQ(2, t->Terrain.PatchCount);
		t->setCurrentLODOfPatches(0);
		t->preRenderIndicesCalculations();
		EXPECT_EQ(4u * 16 * 16 * 6, t->getIndexCount());
		// The first quad of patch (0, 0): i12, i11, i22, i22, i11, i21.
		const u16 first[] = {33, 0, 34, 34, 0, 1};
		for (u32 i = 0; i < 6; ++i)
			EXPECT_EQ(first[i], t->index(i)) << i;

		// Patch (0, 0) at LOD 0 beside (0, 1) at LOD 2 on its +Z side: the border column
		// u = 16 snaps its v onto multiples of 4.
		core::array<s32> lods;
		lods.push_back(0), lods.push_back(2), lods.push_back(0), lods.push_back(0);
		t->setCurrentLODOfPatches(lods);
		core::array<s32> back;
		EXPECT_EQ(4, t->getCurrentLODOfPatches(back));
		EXPECT_EQ(2, back[1]);
		const s32 snapped[] = {0, 0, 0, 0, 4, 4, 4, 4, 8};
		for (s32 v = 0; v <= 8; ++v)
			EXPECT_EQ(snapped[v] * 33 + 16, t->getIndex(0, 0, 0, 16, v)) << v;
		// Inside the patch and on borders with finer neighbours nothing moves.
		EXPECT_EQ(5 * 33 + 7, t->getIndex(0, 0, 0, 7, 5));
		EXPECT_EQ(5 * 33 + 0, t->getIndex(0, 0, 0, 0, 5));
		// Patch (1, 0) below (0, 0)... its Top is finer: nothing; (1, 1) has Top (0, 1) coarser.
		EXPECT_EQ((16 + 0) * 33 + 16 + 4, t->getIndex(1, 1, 3, 5, 0));
		t->preRenderIndicesCalculations();
		EXPECT_EQ(3u * 16 * 16 * 6 + 4 * 4 * 6, t->getIndexCount());

		// The engine interface's patch indices.
		core::array<u32> indices;
		EXPECT_EQ(-1, t->getIndicesForPatch(indices, 2, 0, 0));
		EXPECT_EQ(-1, t->getIndicesForPatch(indices, 0, -1, 0));
		EXPECT_EQ(-1, t->getIndicesForPatch(indices, 0, 0, 4));
		EXPECT_EQ(-1, t->getIndicesForPatch(indices, 0, 0, -2));
		t->setLODOfPatch(1, 0, -1);
		EXPECT_EQ(-2, t->getIndicesForPatch(indices, 1, 0, -1));
		EXPECT_EQ(8 * 8 * 6, t->getIndicesForPatch(indices, 1, 0, 1));
		EXPECT_EQ(17u * 17u * 6u, indices.size());
		EXPECT_EQ(16u * 33u, indices[1]) << "patch (1, 0) starts at sample (16, 0)";
		t->getCurrentLODOfPatches(back);
		EXPECT_EQ(-1, back[2]) << "levels are restored";
		EXPECT_EQ(2, back[1]);
		EXPECT_EQ(4 * 4 * 6, t->getIndicesForPatch(indices, 0, 1, -1));
		EXPECT_EQ(t->patch(0, 1).Box.MinEdge, t->getBoundingBox(0, 1).MinEdge);
	}

	TEST_F(TerrainTile, MeshBufferForALevel)
	{
		TileProbe* t = tile(33, [](int x, int) { return x; }, 4, scene::ETPS_17, {5, 0, 0});
		t->setCurrentLODOfPatches(0);
		const struct
		{
			video::E_VERTEX_TYPE type;
			video::E_INDEX_TYPE indexType;
			s32 lod;
			u32 quads;
		} cases[] = {
		    {video::EVT_2TCOORDS, video::EIT_16BIT, 0, 16},
		    {video::EVT_STANDARD, video::EIT_32BIT, 1, 8},
		    {video::EVT_TANGENTS, video::EIT_16BIT, 3, 2},
		    {video::EVT_2TCOORDS, video::EIT_32BIT, 99, 2},
		    {video::EVT_2TCOORDS, video::EIT_16BIT, -5, 16},
		};
		for (const auto& c : cases)
		{
			scene::CDynamicMeshBuffer mb(c.type, c.indexType);
			t->getMeshBufferForLOD(mb, c.lod);
			ASSERT_EQ(33u * 33u, mb.getVertexCount()) << c.lod;
			EXPECT_EQ(4 * c.quads * c.quads * 6, mb.getIndexCount()) << c.lod;
			// Tile-space samples, whatever the vertex kind.
			EXPECT_TRUE(mb.getPosition(5 * 33 + 2).equals({5, 5, 2}, 1e-3f)) << c.type;
			EXPECT_TRUE(mb.getTCoords(32 * 33).equals({1, 0})) << c.type;
			EXPECT_EQ(mb.getVertexBuffer()[3].Color, video::SColor(255, 255, 255, 255));
			u32 highest = 0;
			for (u32 i = 0; i < mb.getIndexCount(); ++i)
				highest = core::max_(highest, mb.getIndexBuffer()[i]);
			EXPECT_EQ(33u * 33u - 1, highest);
		}
		scene::CMeshBuffer<video::S3DVertex2TCoords> own;
		t->getMeshBufferForLOD(own, 2);
		EXPECT_EQ(33u * 33u, own.getVertexCount());
		EXPECT_EQ(4u * 4 * 4 * 6, own.getIndexCount());
		// No geometry: nothing added.
		TileProbe* empty = new TileProbe(4, scene::ETPS_17);
		scene::CDynamicMeshBuffer none(video::EVT_2TCOORDS, video::EIT_16BIT);
		empty->getMeshBufferForLOD(none, 0);
		EXPECT_EQ(0u, none.getVertexCount());
	}

	TEST_F(TerrainTile, PlacementTransformsTheDrawnSamples)
	{
		TileProbe* t =
		    tile(17, [](int x, int) { return x; }, 4, scene::ETPS_17, {0, 0, 0}, {2, 1, 2});
		const core::matrix4 base = t->getAbsoluteTransformation();
		t->setPosition({10, 20, 30});
		EXPECT_TRUE(t->getPosition().equals({10, 20, 30}));
		EXPECT_TRUE(t->drawn(4, 3).Pos.equals({18, 24, 36}, 1e-3f));
		EXPECT_TRUE(t->ForceLODUpdate);
		t->updateAbsolutePosition();
		EXPECT_EQ(base, t->getAbsoluteTransformation()) << "the engine base keeps its placement";
		EXPECT_TRUE(t->getBoundingBox().MinEdge.equals({10, 20, 30}, 1e-3f));
		EXPECT_TRUE(t->getBoundingBox().MaxEdge.equals({42, 36, 62}, 1e-3f));

		// A half turn about Y keeps the box where it was: the pivot is its centre.
		t->setRotation({0, 180, 0});
		EXPECT_TRUE(t->getRotation().equals({0, 180, 0}));
		EXPECT_TRUE(t->getBoundingBox().MinEdge.equals({10, 20, 30}, 1e-3f));
		EXPECT_TRUE(t->drawn(0, 0).Pos.equals({42, 20, 62}, 1e-3f));
		// An explicit pivot is kept from then on.
		t->setRotationPivot({0, 0, 0});
		t->setScale({1, 1, 1});
		EXPECT_TRUE(t->getScale().equals({1, 1, 1}));
		EXPECT_TRUE(t->Terrain.RotationPivot.equals({0, 0, 0}));
		EXPECT_TRUE(t->drawn(16, 0).Pos.equals({-26, 36, -30}, 1e-3f));
	}

	TEST_F(TerrainTile, AttachedTilesShareTheirSeams)
	{
		// A cut at 0 and its neighbour cut 16 samples further along X.
		video::IImage* map = image(80, [](int x, int z) { return (x * 7 + z * 3) % 50; });
		auto cut = [&](int ox) {
			TileProbe* t = new TileProbe(4, scene::ETPS_17, {static_cast<f32>(ox), 0, 0});
			EXPECT_TRUE(t->loadHeightMap(map, {ox, 0}, 33, video::SColor(255, 255, 255, 255), 0));
			return t;
		};
		TileProbe* a = cut(0);
		TileProbe* b = cut(16 * 2);
		a->attachTile(b, 1);
		b->attachTile(a, 0);
		EXPECT_EQ(b, a->AttachedTiles[1]);
		for (s32 c = 0; c < 2; ++c)
		{
			EXPECT_EQ(&b->patch(0, c), a->patch(1, c).Bottom);
			EXPECT_EQ(&a->patch(1, c), b->patch(0, c).Top);
			EXPECT_EQ(nullptr, a->patch(0, c).Top);
		}
		// b's first row shades like a's last drawn row (S - Q = 17).
		for (s32 z = 0; z < 33; ++z)
			EXPECT_EQ(a->drawn(17, z).Normal, b->drawn(0, z).Normal) << z;
		// Snapping reads the neighbour's level across the seam.
		a->setCurrentLODOfPatches(0);
		b->setCurrentLODOfPatches(2);
		EXPECT_EQ((16 + 16) * 33 + 16 + 4, a->getIndex(1, 1, 3, 5, 16));
		// Relinked after every placement.
		a->setPosition({0, 1, 0});
		EXPECT_EQ(&b->patch(0, 1), a->patch(1, 1).Bottom);

		// Sides 2 and 3 along Z.
		TileProbe* c = cut(0);
		c->attachTile(a, 3);
		EXPECT_EQ(&a->patch(0, 0), c->patch(0, 1).Right);
		c->attachTile(a, 2);
		EXPECT_EQ(&a->patch(1, 1), c->patch(1, 0).Left);
		for (s32 x = 0; x < 33; ++x)
			EXPECT_EQ(a->drawn(x, 17).Normal, c->drawn(x, 0).Normal) << x;
		// Other sides are ignored; a neighbour with fewer patches leaves that part open.
		c->attachTile(a, 4);
		TileProbe* small = new TileProbe(4, scene::ETPS_17);
		ASSERT_TRUE(small->loadHeightMap(map, {0, 0}, 17, video::SColor(255, 255, 255, 255), 0));
		c->attachTile(small, 1);
		EXPECT_EQ(&small->patch(0, 0), c->patch(1, 0).Bottom);
		EXPECT_EQ(nullptr, c->patch(1, 1).Bottom);
		c->attachTile(nullptr, 1);
		EXPECT_EQ(nullptr, c->patch(1, 0).Bottom);

		// Through the flat interface.
		const QEL_HANDLE h1 =
		    QelAddTerrainTile(qel::handle(map), 33, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 4, ETPS_17);
		const QEL_HANDLE h2 = QelAddTerrainTile(qel::handle(map), 33, 0, 16, 0, 0, 32, 0, 0, 0, 1,
		                                        1, 1, 0, 4, ETPS_17);
		QelAttachTile(h1, h2, 3);
		EXPECT_EQ(qel::object<TileProbe>(h2), qel::object<TileProbe>(h1)->AttachedTiles[3]);
	}

	TEST_F(TerrainTile, StructureMaps)
	{
		const QEL_HANDLE h = QelAddTerrainTile(qel::handle(image(17, level)), 17, 0, 0, 0, 3, 0, 0,
		                                       0, 0, 1, 0.5f, 1, 0, 4, ETPS_17);
		TileProbe* t = qel::object<TileProbe>(h);
		const core::vector3df before = t->drawn(4, 4).Pos;
		// Alpha 128 everywhere, colour grey 10.
		QelSetTileStructure(h,
		                    qel::handle(image(
		                        17, [](int, int) { return 10; }, 128)),
		                    0, 0);
		EXPECT_FLOAT_EQ(128 * 0.5f + 3, QelGetTerrainTileHeight(h, 4.5f, 4.5f));
		EXPECT_EQ(video::SColor(128, 10, 10, 10), t->full(4, 4).Color);
		EXPECT_TRUE(t->drawn(4, 4).Pos.equals(before)) << "the drawn shape waits";
		// A placement brings the heights in (the node operation's setPosition).
		t->setPosition(t->getPosition());
		EXPECT_FLOAT_EQ(128 * 0.5f + 3, t->drawn(4, 4).Pos.Y);
		EXPECT_FLOAT_EQ(128 * 0.5f + 3, t->getBoundingBox().MaxEdge.Y);

		// Columns [3, 5) only; an end past the size stops at it.
		TileProbe* s = tile(17, level);
		video::IImage* high = image(17, level, 200);
		s->loadStructure(high, {0, 0}, 3, 5);
		for (s32 x = 0; x < 17; ++x)
			EXPECT_FLOAT_EQ(x == 3 || x == 4 ? 200.f : 100.f, s->full(x, 7).Pos.Y) << x;
		s->loadStructure(high, {0, 0}, 15, 40);
		EXPECT_FLOAT_EQ(200.f, s->full(16, 16).Pos.Y);

		// Texture layer 2 spans the whole map: a 1024-wide map read at (256, 512).
		video::IImage* wide =
		    qel::engine.driver->createImage(video::ECF_A8R8G8B8, core::dimension2du(1024, 1024));
		images.push_back(wide);
		wide->fill(video::SColor(50, 0, 0, 0));
		QelSetTileStructure(h, qel::handle(wide), 256, 512);
		EXPECT_TRUE(t->drawn(0, 0).TCoords2.equals({0.25f, 0.5f}));
		EXPECT_TRUE(t->drawn(16, 8).TCoords2.equals({272.f / 1024, 520.f / 1024}));
		QelScaleTileTexture(h, 8, 0);
		EXPECT_TRUE(t->drawn(0, 0).TCoords2.equals({0, 0}));
		EXPECT_TRUE(t->drawn(16, 8).TCoords2.equals({8, 4}));
		// Image 0 does nothing.
		QelSetTileStructure(h, 0, 0, 0);
		EXPECT_FLOAT_EQ(50 * 0.5f + 3, QelGetTerrainTileHeight(h, 4.5f, 4.5f));
	}

	TEST_F(TerrainTile, ColourMaps)
	{
		const QEL_HANDLE h = QelAddTerrainTile(qel::handle(image(17, level)), 17, 0, 0, 0, 0, 0, 0,
		                                       0, 0, 1, 1, 1, 0, 4, ETPS_17);
		TileProbe* t = qel::object<TileProbe>(h);
		video::IImage* colours =
		    qel::engine.driver->createImage(video::ECF_A8R8G8B8, core::dimension2du(40, 40));
		images.push_back(colours);
		for (u32 y = 0; y < 40; ++y)
			for (u32 x = 0; x < 40; ++x)
				colours->setPixel(x, y, video::SColor(255, x * 5, y * 5, 7));
		QelSetTileColor(h, qel::handle(colours), 3, 2);
		EXPECT_EQ(video::SColor(255, 5 * 5, 6 * 5, 7), t->drawn(2, 4).Color);
		EXPECT_EQ(video::SColor(255, 19 * 5, 18 * 5, 7), t->drawn(16, 16).Color);
		EXPECT_EQ(video::SColor(255, 255, 255, 128), t->full(2, 4).Color)
		    << "only the drawn colour";
		QelSetTileColor(h, 0, 0, 0);
		EXPECT_EQ(video::SColor(255, 5 * 5, 6 * 5, 7), t->drawn(2, 4).Color);
	}

	TEST_F(TerrainTile, StagedRebuildMatchesAWholeOne)
	{
		const HeightFn ramp = [](int x, int z) { return x + 2 * z; };
		video::IImage* structure = image(
		    33, [](int, int) { return 0; }, 0);
		for (u32 y = 0; y < 33; ++y)
			for (u32 x = 0; x < 33; ++x)
				structure->setPixel(x, y, video::SColor((x * 3 + y) % 256, 1, 2, 3));

		TileProbe* whole = tile(33, ramp, 4, scene::ETPS_17, {0, 0, 0}, {2, 0.5f, 2});
		TileProbe* staged = tile(33, ramp, 4, scene::ETPS_17, {0, 0, 0}, {2, 0.5f, 2});
		whole->setRotation({0, 30, 0});
		staged->setRotation({0, 30, 0});
		const core::vector3df place(100, -4, 50);
		whole->loadStructure(structure, {0, 0}, 0, 33);
		whole->setPosition(place);
		// The zone's sequence: structure slices, placement slices, then the patches.
		for (s32 first = 0; first < 33; first += 5)
			staged->loadStructure(structure, {0, 0}, first, first + 5);
		for (s32 first = 0; first < 33; first += 5)
			staged->loadPosition(place, first, first + 5);
		staged->loadPatches();
		EXPECT_TRUE(staged->ForceLODUpdate);
		EXPECT_TRUE(staged->getPosition().equals(place));
		for (s32 i = 0; i < 33 * 33; ++i)
			ASSERT_TRUE(whole->drawn(i).Pos.equals(staged->drawn(i).Pos)) << i;
		EXPECT_EQ(whole->getBoundingBox().MinEdge, staged->getBoundingBox().MinEdge);
		EXPECT_EQ(whole->getBoundingBox().MaxEdge, staged->getBoundingBox().MaxEdge);
		for (s32 p = 0; p < 4; ++p)
			EXPECT_EQ(whole->Terrain.Patches[p].Center, staged->Terrain.Patches[p].Center);

		// One slice moves only its columns.
		TileProbe* part = tile(17, level);
		part->loadPosition({0, 50, 0}, 2, 3);
		EXPECT_FLOAT_EQ(150.f, part->drawn(2, 9).Pos.Y);
		EXPECT_FLOAT_EQ(100.f, part->drawn(3, 9).Pos.Y);
		EXPECT_FLOAT_EQ(100.f, part->drawn(1, 9).Pos.Y);
		part->loadPosition({0, 50, 0}, 16, 99);
		EXPECT_FLOAT_EQ(150.f, part->drawn(16, 16).Pos.Y);
		// Without a buffer only the position is stored.
		TileProbe* empty = new TileProbe(4, scene::ETPS_17);
		empty->loadPosition({1, 2, 3}, 0, 17);
		empty->loadPatches();
		EXPECT_TRUE(empty->getPosition().equals({1, 2, 3}));
	}

	TEST_F(TerrainTile, AttributesAndClone)
	{
		TileProbe* t = tile(17, level, 4, scene::ETPS_17, {1, 2, 3});
		t->setName("ground");
		t->scaleTexture(3, 5);
		io::IAttributes* out =
		    qel::engine.device->getFileSystem()->createEmptyAttributes(qel::engine.driver);
		t->serializeAttributes(out);
		EXPECT_STREQ("ground", out->getAttributeAsString("Name").c_str());
		EXPECT_TRUE(out->getAttributeAsVector3d("Position").equals({1, 2, 3}));
		EXPECT_TRUE(out->existsAttribute("Heightmap"));
		EXPECT_STREQ("", out->getAttributeAsString("Heightmap").c_str());
		EXPECT_FLOAT_EQ(3, out->getAttributeAsFloat("TextureScale1"));
		EXPECT_FLOAT_EQ(5, out->getAttributeAsFloat("TextureScale2"));

		// Reading back: zero scales become 1, placement goes through the tile's setters.
		out->setAttribute("TextureScale2", 0.f);
		out->setAttribute("Position", core::vector3df(7, 8, 9));
		TileProbe* u = tile(17, level);
		u->deserializeAttributes(out);
		EXPECT_FLOAT_EQ(3, u->TextureScale1);
		EXPECT_FLOAT_EQ(1, u->TextureScale2);
		EXPECT_TRUE(u->drawn(16, 0).TCoords2.equals({1, 0}));
		EXPECT_TRUE(u->getPosition().equals({7, 8, 9}));
		EXPECT_FLOAT_EQ(108.f, u->drawn(0, 0).Pos.Y);
		EXPECT_STREQ("ground", u->getName());
		out->drop();
		// No container: nothing happens.
		t->serializeAttributes(nullptr);
		t->deserializeAttributes(nullptr);

		// A clone: same placement, no heights, the parent keeps it.
		t->getMaterial(0).Wireframe = true;
		t->setDebugDataVisible(scene::EDS_BBOX);
		scene::ISceneNode* copy = t->clone();
		ASSERT_NE(nullptr, copy);
		EXPECT_EQ(t->getParent(), copy->getParent());
		EXPECT_EQ(1, copy->getReferenceCount());
		EXPECT_EQ(scene::ESNT_TERRAIN, copy->getType());
		TileProbe* c = static_cast<TileProbe*>(copy);
		EXPECT_EQ(4, c->Terrain.MaxLOD);
		EXPECT_EQ(17, c->Terrain.PatchSize);
		EXPECT_EQ(0u, c->getMaterialCount());
		EXPECT_TRUE(c->getPosition().equals({1, 2, 3}));
		EXPECT_FLOAT_EQ(3, c->TextureScale1);
		EXPECT_EQ(scene::EDS_BBOX, c->isDebugDataVisible());
		EXPECT_EQ(t->FileSystem, c->FileSystem);
		EXPECT_FLOAT_EQ(0.f, c->getHeight(1, 3));
	}

	TEST_F(TerrainTile, CollisionAndPickingOnATile)
	{
		// A ramp along X: the tile-space height is 2 × x, scaled by 0.5, placed at (10, 3, 20).
		const QEL_HANDLE h =
		    QelAddTerrainTile(qel::handle(image(33, [](int x, int) { return 2 * x; })), 33, 0, 0,
		                      10, 3, 20, 0, 0, 0, 2, 0.5f, 2, 0, 4, ETPS_17);
		const QEL_HANDLE group = QelGetCollisionGroupFromTerrain(h, 0);
		ASSERT_NE(0u, group);
		auto* selector = qel::object<scene::ITriangleSelector>(group);
		EXPECT_EQ(2 * 32 * 32, selector->getTriangleCount());
		for (float x : {14.f, 31.f, 60.5f})
		{
			const QEL_VECTOR from{x, 500, 37}, to{x, -500, 37};
			QEL_VECTOR hit{0, 0, 0};
			ASSERT_EQ(1, QelGetCollisionPoint(&from, &to, group, &hit)) << x;
			EXPECT_NEAR(QelGetTerrainTileHeight(h, x, 37), hit.y, 0.01f) << x;
			EXPECT_NEAR(x, hit.x, 0.01f);
		}
		const QEL_VECTOR off{0, 500, 0}, offEnd{0, -500, 0};
		QEL_VECTOR none{0, 0, 0};
		EXPECT_EQ(0, QelGetCollisionPoint(&off, &offEnd, group, &none));
		selector->drop();

		// The scene-wide walk takes the tile as a terrain; an empty tile yields no triangles.
		const QEL_HANDLE empty =
		    QelAddTerrainTile(0, 33, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 4, ETPS_17);
		scene::ICameraSceneNode* camera = qel::engine.smgr->addCameraSceneNode();
		QelSetupQelSceneCollision(qel::handle<scene::ISceneNode>(camera));
		scene::ITriangleSelector* own = qel::object<scene::ISceneNode>(h)->getTriangleSelector();
		ASSERT_NE(nullptr, own);
		EXPECT_EQ(2 * 32 * 32, own->getTriangleCount());
		ASSERT_NE(nullptr, qel::object<scene::ISceneNode>(empty)->getTriangleSelector());
		EXPECT_EQ(0,
		          qel::object<scene::ISceneNode>(empty)->getTriangleSelector()->getTriangleCount());
		// A coarser level has fewer triangles on the same surface.
		const QEL_HANDLE coarse = QelGetCollisionGroupFromTerrain(h, 2);
		EXPECT_EQ(2 * 8 * 8, qel::object<scene::ITriangleSelector>(coarse)->getTriangleCount());
		qel::object<scene::ITriangleSelector>(coarse)->drop();
	}

	// Samples reach the driver once through a static hardware buffer; each frame sends only a
	// new index list, and only when a level changed.
	TEST_F(TerrainTile, OnlyWhatChangedIsSentAgain)
	{
		TileProbe* t = tile(65, [](int x, int z) { return (x * 7 + z * 3) % 50; });
		scene::IMeshBuffer* mb = t->getRenderBuffer();
		EXPECT_EQ(scene::EHM_STATIC, mb->getHardwareMappingHint_Vertex());
		EXPECT_EQ(scene::EHM_DYNAMIC, mb->getHardwareMappingHint_Index());
		EXPECT_EQ(video::EIT_16BIT, mb->getIndexType());
		const auto frame = [&](const core::vector3df& p) {
			camera(p, {32, 0, 32});
			qel::engine.driver->beginScene();
			qel::engine.smgr->drawAll();
			qel::engine.driver->endScene();
		};
		frame({0, 80, 0});
		EXPECT_EQ(t->getIndexCount(), mb->getIndexCount()) << "the buffer draws what was filled";
		u32 vertices = mb->getChangedID_Vertex(), indices = mb->getChangedID_Index();
		// Still: nothing sent. A step that changes levels: indices only.
		frame({0, 80, 0});
		EXPECT_EQ(indices, mb->getChangedID_Index());
		frame({60, 40, 70});
		EXPECT_NE(indices, mb->getChangedID_Index());
		EXPECT_EQ(vertices, mb->getChangedID_Vertex());
		// Every change of the drawn samples sends them again.
		video::IImage* colours = image(65, level);
		const std::function<void()> changes[] = {
		    [&] { t->setPosition({1, 0, 0}); },
		    [&] { t->setRotation({0, 10, 0}); },
		    [&] { t->setScale({1, 2, 1}); },
		    [&] { t->scaleTexture(3, 0); },
		    [&] { t->loadColor(colours, {0, 0}); },
		    [&] { t->loadStructure(colours, {0, 0}, 0, 3); },
		    [&] { t->loadPosition({0, 0, 0}, 0, 3); },
		    [&] { t->attachTile(tile(65, level), 0); },
		};
		for (u32 i = 0; i < sizeof(changes) / sizeof(changes[0]); ++i)
		{
			vertices = mb->getChangedID_Vertex();
			changes[i]();
			EXPECT_NE(vertices, mb->getChangedID_Vertex()) << i;
		}
		// Attaching a tile refills at the next frame even when no level changed.
		indices = mb->getChangedID_Index();
		t->attachTile(nullptr, 0);
		frame({60, 40, 70});
		EXPECT_NE(indices, mb->getChangedID_Index());
	}

	// A neighbour's new levels reach this tile's seam at this tile's next frame.
	TEST_F(TerrainTile, ANeighboursNewLevelsRefillTheSeam)
	{
		TileProbe* a = tile(33, level);
		TileProbe* b = tile(33, level, 4, scene::ETPS_17, {32, 0, 0});
		a->attachTile(b, 1);
		camera({16, 5, 16}, {16, 0, 60});
		a->OnRegisterSceneNode();
		b->OnRegisterSceneNode();
		a->OnRegisterSceneNode();
		const u32 before = a->getIndexCount();
		b->setCurrentLODOfPatches(3);
		a->setCurrentLODOfPatches(0);
		a->OnRegisterSceneNode();
		EXPECT_NE(before, a->getIndexCount());
		EXPECT_EQ(4u * 16 * 16 * 6, a->getIndexCount());
		// Patch (1, 0), third in the list, has its seam on b's coarser grid.
		const auto patchInList = [&](u32 patch) {
			std::vector<u32> list;
			for (u32 k = 0; k < 16 * 16 * 6; ++k)
				list.push_back(a->index(patch * 16 * 16 * 6 + k));
			return list;
		};
		const auto patchAlone = [&] {
			core::array<u32> indices;
			const s32 n = a->getIndicesForPatch(indices, 1, 0, -1);
			return std::vector<u32>(indices.const_pointer(), indices.const_pointer() + n);
		};
		const std::vector<u32> snapped = patchAlone();
		EXPECT_EQ(snapped, patchInList(2));
		b->setCurrentLODOfPatches(0);
		a->OnRegisterSceneNode();
		EXPECT_NE(snapped, patchAlone());
		EXPECT_EQ(patchAlone(), patchInList(2));
	}

	//! A tile that counts the scene manager's render calls: one per registration.
	class CountedTile : public TileProbe
	{
	public:
		using TileProbe::TileProbe;
		void render() override
		{
			++renders;
			TileProbe::render();
		}
		u32 renders = 0;
	};

	// A row of attached tiles is registered once and every tile of it is drawn; a tile whose
	// registration or lights would differ (another kind of material, its own culling, lights
	// chosen per node) registers alone, transparent tiles are sorted one by one, and a hidden
	// tile is neither drawn nor joined across.
	//! The tile fixture on the null and the OpenGL driver (whose renderers sort transparent
	//! materials apart).
	class TileDrawing : public TerrainTile, public ::testing::WithParamInterface<int>
	{
	protected:
		TileDrawing() { DriverType = GetParam(); }
	};

	TEST_P(TileDrawing, AttachedTilesAreDrawnInOneRegistration)
	{
		// The scene manager sorts by the driver's renderers (the null driver's draw all solid).
		const video::IMaterialRenderer* add =
		    qel::engine.driver->getMaterialRenderer(video::EMT_TRANSPARENT_ADD_COLOR);
		const u32 sortedAlone = add && add->isTransparent() ? 3 : 1;
		const struct
		{
			const char* name;
			std::function<void(CountedTile*)> middle;
			bool perNodeLights;
			u32 registrations;
			bool middleDrawn;
		} cases[] = {
		    {"alike", [](CountedTile*) {}, false, 1, true},
		    {"transparent",
		     [](CountedTile* t) {
			     t->getMaterial(0).MaterialType = video::EMT_TRANSPARENT_ALPHA_CHANNEL;
		     },
		     false, 3, true},
		    {"culled by box", [](CountedTile* t) { t->setAutomaticCulling(scene::EAC_BOX); }, false,
		     2, true},
		    {"hidden", [](CountedTile* t) { t->setVisible(false); }, false, 2, false},
		    {"nearest lights", [](CountedTile*) {}, true, 3, true},
		    {"all transparent",
		     [](CountedTile*) {
			     for (scene::ISceneNode* n : qel::engine.smgr->getRootSceneNode()->getChildren())
				     if (n->getType() == scene::ESNT_TERRAIN)
					     n->getMaterial(0).MaterialType = video::EMT_TRANSPARENT_ADD_COLOR;
		     },
		     false, sortedAlone, true},
		};
		video::IImage* map = image(33, [](int x, int z) { return (x * 5 + z * 3) % 60; });
		for (const auto& c : cases)
		{
			qel::engine.smgr->getRootSceneNode()->removeAll();
			cam = nullptr;
			camera({48, 80, -40}, {48, 0, 16});
			CountedTile* row[3];
			for (s32 i = 0; i < 3; ++i)
			{
				row[i] = new CountedTile(4, scene::ETPS_17, {i * 32.0f, 0, 0});
				ASSERT_TRUE(
				    row[i]->loadHeightMap(map, {0, 0}, 33, video::SColor(255, 255, 255, 255), 0));
				row[i]->setAutomaticCulling(scene::EAC_OFF);
			}
			for (s32 i = 0; i < 3; ++i)
			{
				if (i > 0)
					row[i]->attachTile(row[i - 1], 0);
				if (i < 2)
					row[i]->attachTile(row[i + 1], 1);
			}
			c.middle(row[1]);
			ASSERT_EQ(1, QelSetLightManagerMode(c.perNodeLights ? 2 : 1, 1));
			for (s32 frame = 0; frame < 2; ++frame)
			{
				qel::engine.driver->beginScene(true, true, video::SColor(255, 0, 0, 0));
				qel::engine.smgr->drawAll();
				qel::engine.driver->endScene();
			}
			u32 expected = 0;
			for (s32 i = 0; i < 3; ++i)
				if (i != 1 || c.middleDrawn)
					expected += row[i]->getIndexCount() / 3;
			EXPECT_NE(0u, expected) << c.name;
			// The null driver counts every triangle handed to it; a drawing one what its
			// clipping leaves.
			if (GetParam() == QEL_EDT_NULL)
			{
				EXPECT_EQ(expected, qel::engine.driver->getPrimitiveCountDrawn()) << c.name;
			}
			EXPECT_EQ(2 * c.registrations, row[0]->renders + row[1]->renders + row[2]->renders)
			    << c.name;
			for (CountedTile* t : row)
				t->detachAll();
			QelSetLightManagerMode(0, 0);
		}
	}

	INSTANTIATE_TEST_SUITE_P(Drivers, TileDrawing, ::testing::Values(QEL_EDT_NULL, QEL_EDT_OPENGL),
	                         [](const ::testing::TestParamInfo<int>& info) {
		                         return std::string(info.param == QEL_EDT_NULL ? "Null" : "OpenGL");
	                         });

	// A tile past 256 samples a side draws with 32-bit indices, and the engine's terrain
	// selector still collides with it.
	TEST_F(TerrainTile, ALargeTileDrawsAndCollides)
	{
		const HeightFn ramp = [](int x, int z) { return (x / 8 + z / 16) % 200; };
		TileProbe* t = tile(1025, ramp, 5, scene::ETPS_17, {-100, 0, 50}, {0.5f, 1, 0.5f});
		ASSERT_EQ(64, t->Terrain.PatchCount);
		scene::IMeshBuffer* mb = t->getRenderBuffer();
		EXPECT_EQ(video::EIT_32BIT, mb->getIndexType());
		EXPECT_EQ(1025u * 1025u, mb->getVertexCount());
		t->setCurrentLODOfPatches(0);
		t->preRenderIndicesCalculations();
		ASSERT_EQ(64u * 64 * 16 * 16 * 6, t->getIndexCount());
		u32 highest = 0;
		for (u32 i = 0; i < t->getIndexCount(); ++i)
			highest = core::max_(highest, t->index(i));
		EXPECT_EQ(1025u * 1025u - 1, highest);
		// The last quad of the last patch: i12, i11, i22, i22, i11, i21 at (1023, 1023).
		const u32 i11 = 1023 * 1025 + 1023;
		const u32 last[] = {i11 + 1025, i11, i11 + 1026, i11 + 1026, i11, i11 + 1};
		for (u32 k = 0; k < 6; ++k)
			EXPECT_EQ(last[k], t->index(t->getIndexCount() - 6 + k)) << k;

		const QEL_HANDLE group = QelGetCollisionGroupFromTerrain(qel::handle(t), 0);
		ASSERT_NE(0u, group);
		auto* selector = qel::object<scene::ITriangleSelector>(group);
		EXPECT_EQ(2 * 1024 * 1024, selector->getTriangleCount());
		for (const core::vector2df& p : {core::vector2df(-99, 51), core::vector2df(200.3f, 300.7f),
		                                 core::vector2df(411.9f, 561.2f)})
		{
			const QEL_VECTOR from{p.X, 1000, p.Y}, to{p.X, -1000, p.Y};
			QEL_VECTOR hit{0, 0, 0};
			ASSERT_EQ(1, QelGetCollisionPoint(&from, &to, group, &hit)) << p.X;
			EXPECT_NEAR(t->getHeight(p.X, p.Y), hit.y, 0.01f) << p.X;
		}
		selector->drop();
		// Its engine-interface buffer switches to 32 bits too.
		scene::CDynamicMeshBuffer whole(video::EVT_2TCOORDS, video::EIT_16BIT);
		t->getMeshBufferForLOD(whole, 3);
		EXPECT_EQ(video::EIT_32BIT, whole.getIndexType());
		EXPECT_EQ(64u * 64 * 4 * 6, whole.getIndexCount());
	}

	// The engine's relative transformation is kept between frames, and is still the one the
	// engine would build, also after a clone copied other values into the node.
	TEST_F(TerrainTile, RelativeTransformationAsTheEngineBuildsIt)
	{
		TileProbe* t = new TileProbe(4, scene::ETPS_17, {1, 2, 3}, {10, 45, 0}, {2, 1, 2});
		const auto same = [](const core::matrix4& a, const core::matrix4& b) {
			for (u32 i = 0; i < 16; ++i)
				if (a[i] != b[i])
					return false;
			return true;
		};
		EXPECT_TRUE(
		    same(t->ISceneNode::getRelativeTransformation(), t->getRelativeTransformation()));
		EXPECT_TRUE(same(t->getRelativeTransformation(), t->getRelativeTransformation()));
		t->getRelativeTransformation();
		// A clone's members come from the original after its own construction.
		scene::ISceneNode* copy = t->clone();
		EXPECT_TRUE(
		    same(copy->ISceneNode::getRelativeTransformation(), copy->getRelativeTransformation()));
		copy->setPosition({9, 9, 9});
		EXPECT_TRUE(
		    same(copy->ISceneNode::getRelativeTransformation(), copy->getRelativeTransformation()));

		// The absolute transformation follows a parent that moves, turns or is replaced, and
		// a clone's own placement, as the engine multiplies it.
		scene::ISceneNode* parent = qel::engine.smgr->addEmptySceneNode();
		scene::ISceneNode* other = qel::engine.smgr->addEmptySceneNode();
		other->setPosition({-4, 0, 7});
		other->updateAbsolutePosition();
		t->setParent(parent);
		const auto follows = [&](scene::ISceneNode* n) {
			n->updateAbsolutePosition();
			return same(n->getParent()->getAbsoluteTransformation() *
			                n->ISceneNode::getRelativeTransformation(),
			            n->getAbsoluteTransformation());
		};
		const std::function<void()> changes[] = {
		    [] {},
		    [&] {
			    parent->setPosition({5, 6, 7});
		    },
		    [&] {
			    parent->setRotation({0, 30, 0});
		    },
		    [&] {
			    parent->setScale({2, 2, 2});
		    },
		    [&] { t->setParent(other); },
		    [&] { t->setParent(parent); },
		};
		for (const auto& change : changes)
		{
			change();
			parent->updateAbsolutePosition();
			EXPECT_TRUE(follows(t)) << &change - changes;
		}
		copy->setParent(parent);
		EXPECT_TRUE(follows(copy));
	}

	// A fixed walk past three tiles (one alone, two stitched mid-way), with still frames, small
	// and large steps, turns, transformations, a hand-set level and a patch refresh: the index
	// list and vertices handed to the driver each frame, as fingerprints.
	TEST_F(TerrainTile, FramesOfAFixedWalkAreUnchanged)
	{
		const HeightFn hills = [](int x, int z) {
			return static_cast<int>(120 + 60 * std::sin(x * 0.11) * std::cos(z * 0.07) +
			                        40 * std::sin((x + z) * 0.05));
		};
		TileProbe* a = tile(129, hills, 5, scene::ETPS_17, {-40, 0, 10}, {2, 0.5f, 2});
		TileProbe* b = tile(65, hills, 4, scene::ETPS_9, {0, 0, 300});
		TileProbe* c = new TileProbe(4, scene::ETPS_9, {64, 0, 300});
		ASSERT_TRUE(
		    c->loadHeightMap(image(129, hills), {64, 0}, 65, video::SColor(255, 255, 255, 255), 0));
		TileProbe* tiles[] = {a, b, c};

		const struct
		{
			core::vector3df position, target;
		} walk[] = {
		    {{100, 150, -50}, {128, 0, 128}}, {{100, 150, -50}, {128, 0, 128}},
		    {{105, 148, -45}, {128, 0, 128}}, {{140, 150, -50}, {128, 0, 128}},
		    {{140, 150, -50}, {200, 0, 128}}, {{140, 150, -50}, {200, 0, 128}},
		    {{60, 80, 250}, {64, 0, 330}},    {{60, 80, 250}, {64, 0, 330}},
		    {{30, 40, 290}, {100, 0, 330}},   {{30, 40, 290}, {100, 0, 330}},
		    {{30, 40, 290}, {100, 0, 330}},   {{90, 30, 320}, {130, 0, 330}},
		    {{90, 30, 320}, {130, 0, 330}},   {{90, 30, 320}, {130, 0, 330}},
		    {{120, 60, 330}, {10, 0, 330}},   {{120, 60, 330}, {10, 0, 330}},
		    {{200, 300, 100}, {128, 0, 128}}, {{200, 300, 100}, {128, 0, 128}},
		    {{128, 90, 128}, {0, 0, 0}},      {{128, 90, 128}, {0, 0, 0}},
		    {{128, 90, 128}, {0, 0, 0}},      {{60, 50, 330}, {120, 0, 330}},
		    {{60, 50, 330}, {120, 0, 330}},   {{60, 50, 330}, {120, 0, 330}},
		};
		const u32 frames = sizeof(walk) / sizeof(walk[0]);
		std::vector<uint64_t> seen;
		for (u32 f = 0; f < frames; ++f)
		{
			switch (f)
			{
			case 5:
				a->setPosition({-30, 5, 10});
				break;
			case 8:
				b->attachTile(c, 1);
				c->attachTile(b, 0);
				break;
			case 10:
				b->setLODOfPatch(3, 3, 3);
				break;
			case 13:
				c->setLODOfPatch(0, 1, 2);
				c->setLODOfPatch(1, 1, 3);
				break;
			case 15:
				a->setRotation({0, 30, 0});
				break;
			case 19:
				c->loadPatches();
				break;
			case 20:
				a->setScale({2, 0.75f, 2});
				break;
			case 22:
				b->setCurrentLODOfPatches(1);
				break;
			}
			camera(walk[f].position, walk[f].target, 2000);
			qel::engine.driver->beginScene();
			qel::engine.smgr->drawAll();
			qel::engine.driver->endScene();
			for (TileProbe* t : tiles)
			{
				seen.push_back(qeltest::indexFingerprint(t->getRenderBuffer(), t->getIndexCount()));
				seen.push_back(qeltest::vertexFingerprint(t->getRenderBuffer()));
			}
		}
		// At frame 21 b's seam takes c's levels of the same frame: the lists are filled when
		// drawn, after every tile chose its levels.
		const uint64_t expected[] = {
		    0x469ae5e8f621c8b0ull, 0xfde31e988e56064eull, 0xf8ed41d8872411beull,
		    0x1d6d14aa35e3c591ull, 0x713beb00091b2ddeull, 0x279a639bf446224cull,
		    0x469ae5e8f621c8b0ull, 0xfde31e988e56064eull, 0xf8ed41d8872411beull,
		    0x1d6d14aa35e3c591ull, 0x713beb00091b2ddeull, 0x279a639bf446224cull,
		    0xbda2455d1a34d96dull, 0xfde31e988e56064eull, 0x87cdffb9e0a33956ull,
		    0x1d6d14aa35e3c591ull, 0x713beb00091b2ddeull, 0x279a639bf446224cull,
		    0x0c3ec691598ef616ull, 0xfde31e988e56064eull, 0xf8ed41d8872411beull,
		    0x1d6d14aa35e3c591ull, 0x713beb00091b2ddeull, 0x279a639bf446224cull,
		    0x0c3ec691598ef616ull, 0xfde31e988e56064eull, 0xf8ed41d8872411beull,
		    0x1d6d14aa35e3c591ull, 0x713beb00091b2ddeull, 0x279a639bf446224cull,
		    0x3cd7a060ffb4bff3ull, 0x087d82a99f2bdfb3ull, 0xf8ed41d8872411beull,
		    0x1d6d14aa35e3c591ull, 0x713beb00091b2ddeull, 0x279a639bf446224cull,
		    0x9fe0f94158be50c3ull, 0x087d82a99f2bdfb3ull, 0x85958c5b67dd3252ull,
		    0x1d6d14aa35e3c591ull, 0xfb7b41874fdce21full, 0x279a639bf446224cull,
		    0x9fe0f94158be50c3ull, 0x087d82a99f2bdfb3ull, 0x85958c5b67dd3252ull,
		    0x1d6d14aa35e3c591ull, 0xfb7b41874fdce21full, 0x279a639bf446224cull,
		    0x693bc0c88969ac5eull, 0x087d82a99f2bdfb3ull, 0x32ba66b9b4a4f8f4ull,
		    0x1d6d14aa35e3c591ull, 0xd67f23fbae233973ull, 0xb8557ebac9019e45ull,
		    0x693bc0c88969ac5eull, 0x087d82a99f2bdfb3ull, 0x32ba66b9b4a4f8f4ull,
		    0x1d6d14aa35e3c591ull, 0xd67f23fbae233973ull, 0xb8557ebac9019e45ull,
		    0x693bc0c88969ac5eull, 0x087d82a99f2bdfb3ull, 0xfe408071cb64a1a8ull,
		    0x1d6d14aa35e3c591ull, 0xd67f23fbae233973ull, 0xb8557ebac9019e45ull,
		    0x8397aaa57838d724ull, 0x087d82a99f2bdfb3ull, 0x4d25767f9dce13f5ull,
		    0x1d6d14aa35e3c591ull, 0x24f36ade25920665ull, 0xb8557ebac9019e45ull,
		    0x8397aaa57838d724ull, 0x087d82a99f2bdfb3ull, 0x4d25767f9dce13f5ull,
		    0x1d6d14aa35e3c591ull, 0x24f36ade25920665ull, 0xb8557ebac9019e45ull,
		    0x8397aaa57838d724ull, 0x087d82a99f2bdfb3ull, 0x4d25767f9dce13f5ull,
		    0x1d6d14aa35e3c591ull, 0x5ef17d54d1c082a1ull, 0xb8557ebac9019e45ull,
		    0xd7e0c2f24dccbc88ull, 0x087d82a99f2bdfb3ull, 0xd67f23fbae233973ull,
		    0x1d6d14aa35e3c591ull, 0x14eebb66a17e8a78ull, 0xb8557ebac9019e45ull,
		    0xebcb3a401fce6942ull, 0x36df1cf11d96961aull, 0xd67f23fbae233973ull,
		    0x1d6d14aa35e3c591ull, 0x14eebb66a17e8a78ull, 0xb8557ebac9019e45ull,
		    0x0eb02660242646c3ull, 0x36df1cf11d96961aull, 0xd67f23fbae233973ull,
		    0x1d6d14aa35e3c591ull, 0xd67f23fbae233973ull, 0xb8557ebac9019e45ull,
		    0x0eb02660242646c3ull, 0x36df1cf11d96961aull, 0xd67f23fbae233973ull,
		    0x1d6d14aa35e3c591ull, 0xd67f23fbae233973ull, 0xb8557ebac9019e45ull,
		    0x87db3ef8303bbcb6ull, 0x36df1cf11d96961aull, 0xd67f23fbae233973ull,
		    0x1d6d14aa35e3c591ull, 0xd67f23fbae233973ull, 0xb8557ebac9019e45ull,
		    0x87db3ef8303bbcb6ull, 0x36df1cf11d96961aull, 0xd67f23fbae233973ull,
		    0x1d6d14aa35e3c591ull, 0xd67f23fbae233973ull, 0xb8557ebac9019e45ull,
		    0xa04d4fe0a798e52bull, 0x319df3dbf600e5a0ull, 0xd67f23fbae233973ull,
		    0x1d6d14aa35e3c591ull, 0xd67f23fbae233973ull, 0xb8557ebac9019e45ull,
		    0x8b6afc210da04ea6ull, 0x319df3dbf600e5a0ull, 0x4ce995977c88cb38ull,
		    0x1d6d14aa35e3c591ull, 0x4b0c27c079a3aef3ull, 0xb8557ebac9019e45ull,
		    0x8b6afc210da04ea6ull, 0x319df3dbf600e5a0ull, 0xe575fbc2f51d81edull,
		    0x1d6d14aa35e3c591ull, 0xa5def374061e4813ull, 0xb8557ebac9019e45ull,
		    0x8b6afc210da04ea6ull, 0x319df3dbf600e5a0ull, 0xe575fbc2f51d81edull,
		    0x1d6d14aa35e3c591ull, 0xa5def374061e4813ull, 0xb8557ebac9019e45ull,
		};
		if (sizeof(expected) != seen.size() * sizeof(uint64_t))
		{
			for (u32 i = 0; i < seen.size(); ++i)
				std::printf("0x%016llxull,%s", static_cast<unsigned long long>(seen[i]),
				            i % 3 == 2 ? "\n" : " ");
			FAIL() << "no table for " << seen.size() << " fingerprints";
		}
		for (u32 i = 0; i < seen.size(); ++i)
			EXPECT_EQ(expected[i], seen[i]) << "frame " << i / 6 << ", tile " << i % 6 / 2
			                                << (i % 2 ? ", vertices" : ", indices");
	}

	// ---- drawn ------------------------------------------------------------------------------

	class TerrainTileDrawn : public qeltest::OpenGLDeviceTest
	{
	protected:
		TerrainTileDrawn()
		{
			Width = 320;
			Height = 240;
		}

		video::IImage* image(int size, const HeightFn& height)
		{
			video::IImage* img = qel::engine.driver->createImage(video::ECF_A8R8G8B8,
			                                                     core::dimension2du(size, size));
			for (int y = 0; y < size; ++y)
				for (int x = 0; x < size; ++x)
				{
					const u32 g = static_cast<u32>(height(x, y));
					img->setPixel(x, y, video::SColor(255, g, g, g));
				}
			return img;
		}
	};

	TEST_F(TerrainTileDrawn, TilesShowTheirColourMapsWithoutCracks)
	{
		// Two hilly tiles side by side along X, stitched both ways, coloured green and red.
		video::IImage* map = image(65, [](int x, int z) {
			return static_cast<int>(60 + 50 * std::sin(x * 0.3) * std::cos(z * 0.25));
		});
		video::IImage* green =
		    qel::engine.driver->createImage(video::ECF_A8R8G8B8, core::dimension2du(33, 33));
		green->fill(video::SColor(255, 0, 200, 0));
		video::IImage* red =
		    qel::engine.driver->createImage(video::ECF_A8R8G8B8, core::dimension2du(33, 33));
		red->fill(video::SColor(255, 200, 0, 0));
		const QEL_HANDLE a = QelAddTerrainTile(qel::handle(map), 33, 0, 0, -64, 0, -32, 0, 0, 0, 2,
		                                       0.3f, 2, 0, 4, ETPS_17);
		const QEL_HANDLE b = QelAddTerrainTile(qel::handle(map), 33, 32, 0, 0, 0, -32, 0, 0, 0, 2,
		                                       0.3f, 2, 0, 4, ETPS_17);
		QelAttachTile(a, b, 1);
		QelAttachTile(b, a, 0);
		QelSetTileColor(a, qel::handle(green), 0, 0);
		QelSetTileColor(b, qel::handle(red), 0, 0);
		for (QEL_HANDLE t : {a, b})
		{
			scene::ISceneNode* n = qel::object<scene::ISceneNode>(t);
			n->getMaterial(0).Lighting = false;
			// Close patches fine, far ones coarse: seams between levels must stay closed.
			static_cast<CTerrainTileSceneNode*>(n)->overrideLODDistance(1, 67);
			static_cast<CTerrainTileSceneNode*>(n)->overrideLODDistance(2, 77.5);
			static_cast<CTerrainTileSceneNode*>(n)->overrideLODDistance(3, 80.6);
		}
		map->drop();
		green->drop();
		red->drop();
		scene::ICameraSceneNode* camera =
		    qel::engine.smgr->addCameraSceneNode(nullptr, {0, 80, -10}, {0, 0, 0.5f});
		(void)camera;
		qeltest::frames(3, QelDrawScene, 0, 0, 255);
		const xwin::Image shot = qeltest::grabWindow("terraintile-seams.png");
		// Levels 0 to 3 all appear, across patch borders and across the tile seam.
		std::set<s32> levels;
		for (QEL_HANDLE t : {a, b})
		{
			core::array<s32> lods;
			static_cast<CTerrainTileSceneNode*>(qel::object<scene::ISceneNode>(t))
			    ->getCurrentLODOfPatches(lods);
			for (u32 i = 0; i < lods.size(); ++i)
				levels.insert(lods[i]);
		}
		EXPECT_EQ((std::set<s32>{0, 1, 2, 3}), levels);
		// The tiles cover the middle of the view: left half green, right half red, no blue.
		int blue = 0, greens = 0, reds = 0;
		for (int y = 70; y < 170; ++y)
			for (int x = 60; x < 260; ++x)
			{
				const uint32_t p = shot.at(x, y);
				if (qeltest::near(p, 0x0000ff, 40))
					++blue;
				if (x < 150 && qeltest::near(p, 0x00c800, 30))
					++greens;
				if (x > 170 && qeltest::near(p, 0xc80000, 30))
					++reds;
			}
		EXPECT_EQ(0, blue) << "no cracks between patches or tiles";
		EXPECT_GT(greens, 80 * 90);
		EXPECT_GT(reds, 80 * 90);
		EXPECT_GT(QelGetPrimitivesDrawn(), 0u);
	}

	// A tile of 1025 samples a side draws through its 32-bit index list: every quarter of it
	// shows its own colour, with no hole and nothing out of place.
	TEST_F(TerrainTileDrawn, ALargeTileShowsEveryQuarter)
	{
		video::IImage* map = image(1025, [](int x, int z) { return (x / 64 + z / 64) % 2 * 20; });
		video::IImage* colours =
		    qel::engine.driver->createImage(video::ECF_A8R8G8B8, core::dimension2du(1025, 1025));
		for (u32 x = 0; x < 1025; ++x)
			for (u32 z = 0; z < 1025; ++z)
				colours->setPixel(x, z,
				                  x < 512 ? (z < 512 ? video::SColor(255, 200, 0, 0)
				                                     : video::SColor(255, 0, 200, 0))
				                          : (z < 512 ? video::SColor(255, 200, 200, 0)
				                                     : video::SColor(255, 200, 0, 200)));
		const QEL_HANDLE t = QelAddTerrainTile(qel::handle(map), 1025, 0, 0, -512, 0, -512, 0, 0, 0,
		                                       1, 0.5f, 1, 0, 4, ETPS_17);
		QelSetTileColor(t, qel::handle(colours), 0, 0);
		map->drop();
		colours->drop();
		auto* tile = static_cast<CTerrainTileSceneNode*>(qel::object<scene::ISceneNode>(t));
		tile->getMaterial(0).Lighting = false;
		ASSERT_EQ(video::EIT_32BIT, tile->getRenderBuffer()->getIndexType());
		qel::engine.smgr->addCameraSceneNode(nullptr, {0, 700, -1}, {0, 0, 0})->setFarValue(5000);
		qeltest::frames(3, QelDrawScene, 0, 0, 255);
		const xwin::Image shot = qeltest::grabWindow("terraintile-large.png");
		// Seen from above, X up the screen and Z to the left: the four quarters.
		const struct
		{
			int x, y;
			uint32_t rgb;
		} quarters[] = {
		    {210, 170, 0xc80000}, {110, 170, 0x00c800}, {210, 70, 0xc8c800}, {110, 70, 0xc800c8}};
		for (const auto& q : quarters)
		{
			int matching = 0;
			for (int y = q.y - 20; y < q.y + 20; ++y)
				for (int x = q.x - 20; x < q.x + 20; ++x)
					matching += qeltest::near(shot.at(x, y), q.rgb, 30);
			EXPECT_EQ(40 * 40, matching) << q.x << "," << q.y;
		}
	}

	TEST_F(TerrainTileDrawn, DebugBoxesAndAnEmptyTile)
	{
		video::IImage* map = image(33, [](int, int) { return 0; });
		const QEL_HANDLE t = QelAddTerrainTile(qel::handle(map), 33, 0, 0, -32, 0, -32, 0, 0, 0, 2,
		                                       1, 2, 0, 4, ETPS_17);
		map->drop();
		QelAddTerrainTile(0, 33, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 4, ETPS_17);
		scene::ISceneNode* n = qel::object<scene::ISceneNode>(t);
		n->getMaterial(0).Lighting = false;
		n->setDebugDataVisible(scene::EDS_BBOX_BUFFERS | scene::EDS_NORMALS);
		qel::engine.smgr->addCameraSceneNode(nullptr, {0, 120, -1}, {0, 0, 0});
		qeltest::frames(2, QelDrawScene, 0, 0, 0);
		const xwin::Image shot = qeltest::grabWindow("terraintile-debug.png");
		// The ground in the tile's vertex colour with red patch borders across it.
		int redPixels = 0, white = 0;
		for (int y = 0; y < 240; ++y)
			for (int x = 0; x < 320; ++x)
			{
				const uint32_t p = shot.at(x, y);
				if (qeltest::near(p, 0xff0000, 60))
					++redPixels;
				if (qeltest::near(p, 0xffff80, 20))
					++white;
			}
		EXPECT_GT(redPixels, 200);
		EXPECT_GT(white, 5000);
	}
} // namespace
