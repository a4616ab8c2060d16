// Frames of the library's terrains beside the engine's terrain on the same heightmaps, null
// driver, one process: a still camera (nothing to redo), a circling camera (levels and indices
// rebuilt every frame), a 4 × 4 grid of tiles beside as many engine terrains, one 513-sample
// tile beside one engine terrain of that size, a 1025-sample tile, whole loads of 129- and
// 1025-sample heightmaps, a 4097-sample tile moving beside the engine's terrain of that size,
// and the spherical terrain still and moving (no engine counterpart: moving is compared with six
// tiles on the tangent planes of its faces, on the same path). Pairs are named
// BM_<Work>_Engine and BM_<Work>_Qel.
#include "qelbind/CTerrainTileSceneNode.h"
#include "qelbind/ITerrainSphereNode.h"
#include "qelbind.h"
#include "core/qelglobals.h"

#include <benchmark/benchmark.h>
#include <irrlicht.h>

#include <cmath>
#include <string>

using namespace irr;

namespace
{
	const f32 Scale = 8.0f;

	std::string heightmapFile(s32 size)
	{
		return "/tmp/qelbind_bench_heightmap_" + std::to_string(size) + ".bmp";
	}

	//! Rolling hills with a ridge, so that patches differ in height and their boxes in
	//! distance; written to a file too, since the engine's terrain only loads from one.
	video::IImage* heightmap(s32 size)
	{
		video::IImage* image =
		    qel::engine.driver->createImage(video::ECF_R8G8B8, core::dimension2d<u32>(size, size));
		for (s32 x = 0; x < size; ++x)
			for (s32 z = 0; z < size; ++z)
			{
				const f32 h = 0.5f + 0.25f * std::sin(x * 0.11f) * std::cos(z * 0.07f) +
				              0.2f * std::sin((x + z) * 0.03f);
				const u32 g = static_cast<u32>(core::clamp(h, 0.0f, 1.0f) * 255.0f);
				image->setPixel(x, z, video::SColor(255, g, g, g));
			}
		qel::engine.driver->writeImageToFile(image, heightmapFile(size).c_str());
		return image;
	}

	void start()
	{
		QelStart(QEL_EDT_NULL, 640, 480, 32, 0, 0, 0, 0);
		qel::engine.device->getLogger()->setLogLevel(ELL_NONE);
	}

	//! The triangles every terrain of the scene draws.
	f64 trianglesDrawn()
	{
		core::array<scene::ISceneNode*> nodes;
		qel::engine.smgr->getSceneNodesFromType(scene::ESNT_TERRAIN, nodes);
		f64 count = 0;
		for (u32 i = 0; i < nodes.size(); ++i)
			if (auto* sphere = dynamic_cast<scene::ITerrainSphereNode*>(nodes[i]))
				for (s32 face = 0; face < 6; ++face)
					count += sphere->getIndexCount(face) / 3;
			else if (auto* terrain = dynamic_cast<scene::ITerrainSceneNode*>(nodes[i]))
				count += terrain->getIndexCount() / 3;
		return count;
	}

	//! One frame per iteration. Moving: the next point of a circle of the given radius around
	//! centre, each step past the 10-unit movement threshold; still: the first point always.
	void run(benchmark::State& state, const core::vector3df& centre, f32 radius, f32 height,
	         bool moving)
	{
		scene::ICameraSceneNode* camera = qel::engine.smgr->addCameraSceneNode(0, centre, centre);
		camera->setFarValue(20000.0f);
		const auto place = [&](u32 step) {
			const f32 angle = (step % 64) * (core::PI * 2.0f / 64.0f);
			camera->setPosition(centre + core::vector3df(radius * std::cos(angle), height,
			                                             radius * std::sin(angle)));
			camera->setTarget(centre);
		};
		place(0);
		// The first frames choose levels and fill indices whatever the camera does.
		qel::engine.smgr->drawAll();
		qel::engine.smgr->drawAll();
		u32 step = 0;
		for (auto _ : state)
		{
			if (moving)
				place(++step);
			qel::engine.smgr->drawAll();
		}
		// Triangles drawn per frame over one more lap, untimed, so that pairs are seen to draw
		// alike.
		f64 triangles = 0;
		for (u32 i = 0; i < 64; ++i)
		{
			if (moving)
				place(++step);
			qel::engine.smgr->drawAll();
			triangles += trianglesDrawn();
		}
		state.counters["triangles"] = triangles / 64;
	}

	//! The circle that keeps a terrain of size samples in view while passing over it.
	void runOver(benchmark::State& state, s32 size, bool moving)
	{
		const f32 half = (size - 1) * Scale * 0.5f;
		run(state, core::vector3df(half, 0, half), half * 0.6f, 250.0f, moving);
		// A moving camera's frames per sample, so that terrains of different sizes compare;
		// a still camera's per frame.
		if (moving)
			state.SetItemsProcessed(state.iterations() * size * size);
	}

	QEL_HANDLE addTile(video::IImage* image, s32 size, s32 originX, s32 originY)
	{
		return QelAddTerrainTile(reinterpret_cast<QEL_HANDLE>(image), size, originX, originY,
		                         originX * Scale, 0, originY * Scale, 0, 0, 0, Scale, 1, Scale, 0,
		                         5, ETPS_17);
	}

	scene::ITerrainSceneNode* addEngineTerrain(s32 size)
	{
		return qel::engine.smgr->addTerrainSceneNode(
		    heightmapFile(size).c_str(), 0, -1, core::vector3df(0, 0, 0), core::vector3df(0, 0, 0),
		    core::vector3df(Scale, 1, Scale), video::SColor(255, 255, 255, 255), 5, scene::ETPS_17);
	}

	void qelTile(benchmark::State& state, s32 size, bool moving)
	{
		start();
		video::IImage* image = heightmap(size);
		addTile(image, size, 0, 0);
		image->drop();
		runOver(state, size, moving);
		QelStop();
	}

	void engineTerrain(benchmark::State& state, s32 size, bool moving)
	{
		start();
		heightmap(size)->drop();
		if (!addEngineTerrain(size))
			state.SkipWithError("the engine could not load the heightmap");
		else
			runOver(state, size, moving);
		QelStop();
	}

	//! 4 × 4 tiles of 129 samples cut from one 513-sample map, stitched both ways.
	void qelGrid(benchmark::State& state, bool moving)
	{
		start();
		video::IImage* image = heightmap(513);
		QEL_HANDLE tiles[4][4];
		for (s32 i = 0; i < 4; ++i)
			for (s32 j = 0; j < 4; ++j)
				tiles[i][j] = addTile(image, 129, i * 128, j * 128);
		image->drop();
		for (s32 i = 0; i < 4; ++i)
			for (s32 j = 0; j < 4; ++j)
			{
				if (i > 0)
					QelAttachTile(tiles[i][j], tiles[i - 1][j], 0);
				if (i < 3)
					QelAttachTile(tiles[i][j], tiles[i + 1][j], 1);
				if (j > 0)
					QelAttachTile(tiles[i][j], tiles[i][j - 1], 2);
				if (j < 3)
					QelAttachTile(tiles[i][j], tiles[i][j + 1], 3);
			}
		runOver(state, 513, moving);
		QelStop();
	}

	//! Loads of one heightmap file (read from memory) into the terrain, again and again: the
	//! decoding, samples, normals, patches and thresholds of a whole load. Items are samples,
	//! so that a large tile's cost per sample compares with a small one's.
	void load(benchmark::State& state, scene::ITerrainSceneNode* terrain, s32 size)
	{
		io::IReadFile* file =
		    qel::engine.device->getFileSystem()->createAndOpenFile(heightmapFile(size).c_str());
		core::array<u8> bytes;
		bytes.set_used(static_cast<u32>(file->getSize()));
		file->read(bytes.pointer(), bytes.size());
		file->drop();
		for (auto _ : state)
		{
			io::IReadFile* memory = qel::engine.device->getFileSystem()->createMemoryReadFile(
			    bytes.pointer(), bytes.size(), "heightmap.bmp", false);
			terrain->loadHeightMap(memory);
			memory->drop();
		}
		state.SetItemsProcessed(state.iterations() * size * size);
	}

	void qelLoad(benchmark::State& state, s32 size)
	{
		start();
		heightmap(size)->drop();
		scene::ITerrainSceneNode* tile = reinterpret_cast<scene::ITerrainSceneNode*>(
		    QelAddTerrainTile(0, size, 0, 0, 0, 0, 0, 0, 0, 0, Scale, 1, Scale, 0, 5, ETPS_17));
		load(state, tile, size);
		QelStop();
	}

	void engineLoad(benchmark::State& state, s32 size)
	{
		start();
		heightmap(size)->drop();
		if (scene::ITerrainSceneNode* terrain = addEngineTerrain(size))
			load(state, terrain, size);
		else
			state.SkipWithError("the engine could not load the heightmap");
		QelStop();
	}

	//! The engine's equivalent of the grid: 4 × 4 terrains of 129 samples at the same places.
	void engineGrid(benchmark::State& state, bool moving)
	{
		start();
		heightmap(129)->drop();
		for (s32 i = 0; i < 4; ++i)
			for (s32 j = 0; j < 4; ++j)
				if (scene::ITerrainSceneNode* t = addEngineTerrain(129))
					t->setPosition(core::vector3df(i * 128 * Scale, 0, j * 128 * Scale));
		runOver(state, 513, moving);
		QelStop();
	}

	const s32 FaceSize = 256;

	//! The heights of one sphere face.
	video::IImage* faceImage(s32 face, s32 size = FaceSize)
	{
		video::IImage* image =
		    qel::engine.driver->createImage(video::ECF_R8G8B8, core::dimension2d<u32>(size, size));
		for (s32 x = 0; x < size; ++x)
			for (s32 y = 0; y < size; ++y)
			{
				const f32 h = 0.5f + 0.3f * std::sin(x * 0.07f + face) * std::cos(y * 0.05f);
				const u32 g = static_cast<u32>(core::clamp(h, 0.0f, 1.0f) * 255.0f);
				image->setPixel(x, y, video::SColor(255, g, g, g));
			}
		return image;
	}

	//! The sphere's flight: scaled like the tiles (radius 2040), a few hundred units above the
	//! surface, where the near faces show every level.
	void runAroundSphere(benchmark::State& state, bool moving)
	{
		run(state, core::vector3df(0, 0, 0), 2300.0f, 300.0f, moving);
	}

	//! The sphere's six faces as flat tiles of as many samples on the tangent planes of the
	//! cube faces, at the sphere's scale (samples 8 apart, heights a fifth of a unit a step).
	void sixTiles(benchmark::State& state, s32 tileSize)
	{
		start();
		const f32 radius = (FaceSize - 1) * Scale, half = radius * 0.5f;
		const core::vector3df turns[6] = {{0, 0, 0},   {180, 0, 0}, {90, 0, 0},
		                                  {-90, 0, 0}, {0, 0, 90},  {0, 0, -90}};
		for (s32 face = 0; face < 6; ++face)
		{
			video::IImage* image = faceImage(face, tileSize);
			auto* tile = static_cast<scene::CTerrainTileSceneNode*>(
			    reinterpret_cast<scene::ISceneNode*>(QelAddTerrainTile(
			        reinterpret_cast<QEL_HANDLE>(image), tileSize, 0, 0, -half, radius, -half, 0, 0,
			        0, Scale, Scale / 40, Scale, 0, 5, ETPS_17)));
			image->drop();
			tile->setRotationPivot(core::vector3df(0, 0, 0));
			tile->setRotation(turns[face]);
		}
		runAroundSphere(state, true);
		QelStop();
	}

	//! Six faces of 256² samples with hills of their own.
	void qelSphere(benchmark::State& state, bool moving)
	{
		start();
		std::string files[6];
		for (s32 face = 0; face < 6; ++face)
		{
			video::IImage* image = faceImage(face);
			files[face] = "/tmp/qelbind_bench_face_" + std::to_string(face) + ".bmp";
			qel::engine.driver->writeImageToFile(image, files[face].c_str());
			image->drop();
		}
		QelAddSphericalTerrain(files[0].c_str(), files[1].c_str(), files[2].c_str(),
		                       files[3].c_str(), files[4].c_str(), files[5].c_str(), 0, 0, 0, 0, 0,
		                       0, Scale, Scale, Scale, 0, 0, 0, 0, 0, 0, 5, ETPS_17);
		runAroundSphere(state, moving);
		QelStop();
	}

	void BM_TileStill_Engine(benchmark::State& state)
	{
		engineTerrain(state, 129, false);
	}
	void BM_TileStill_Qel(benchmark::State& state)
	{
		qelTile(state, 129, false);
	}
	void BM_TileMoving_Engine(benchmark::State& state)
	{
		engineTerrain(state, 129, true);
	}
	void BM_TileMoving_Qel(benchmark::State& state)
	{
		qelTile(state, 129, true);
	}
	void BM_Tiles4x4Still_Engine(benchmark::State& state)
	{
		engineGrid(state, false);
	}
	void BM_Tiles4x4Still_Qel(benchmark::State& state)
	{
		qelGrid(state, false);
	}
	void BM_Tiles4x4Moving_Engine(benchmark::State& state)
	{
		engineGrid(state, true);
	}
	void BM_Tiles4x4Moving_Qel(benchmark::State& state)
	{
		qelGrid(state, true);
	}
	void BM_Terrain513Still_Engine(benchmark::State& state)
	{
		engineTerrain(state, 513, false);
	}
	void BM_Terrain513Still_Qel(benchmark::State& state)
	{
		qelTile(state, 513, false);
	}
	void BM_Terrain513Moving_Engine(benchmark::State& state)
	{
		engineTerrain(state, 513, true);
	}
	void BM_Terrain513Moving_Qel(benchmark::State& state)
	{
		qelTile(state, 513, true);
	}
	void BM_Tile1025Moving_Engine(benchmark::State& state)
	{
		engineTerrain(state, 1025, true);
	}
	void BM_Tile1025Moving_Qel(benchmark::State& state)
	{
		qelTile(state, 1025, true);
	}
	void BM_Tile4097Moving_Engine(benchmark::State& state)
	{
		engineTerrain(state, 4097, true);
	}
	void BM_Tile4097Moving_Qel(benchmark::State& state)
	{
		qelTile(state, 4097, true);
	}
	void BM_TileLoad129_Engine(benchmark::State& state)
	{
		engineLoad(state, 129);
	}
	void BM_TileLoad129_Qel(benchmark::State& state)
	{
		qelLoad(state, 129);
	}
	void BM_TileLoad1025_Engine(benchmark::State& state)
	{
		engineLoad(state, 1025);
	}
	void BM_TileLoad1025_Qel(benchmark::State& state)
	{
		qelLoad(state, 1025);
	}
	void BM_Sphere256Still_Qel(benchmark::State& state)
	{
		qelSphere(state, false);
	}
	void BM_Sphere256Moving_Qel(benchmark::State& state)
	{
		qelSphere(state, true);
	}
	void BM_Sphere256MovingSixTiles_Qel(benchmark::State& state)
	{
		sixTiles(state, FaceSize);
	}
	// Tiles of one sample more have as many patches as a face (16²; a 256-sample face's last
	// patch reaches one sample past it, a 256-sample tile stops one patch short).
	void BM_Sphere256MovingSixTiles257_Qel(benchmark::State& state)
	{
		sixTiles(state, FaceSize + 1);
	}
} // namespace

BENCHMARK(BM_TileStill_Engine);
BENCHMARK(BM_TileStill_Qel);
BENCHMARK(BM_TileMoving_Engine);
BENCHMARK(BM_TileMoving_Qel);
BENCHMARK(BM_Tiles4x4Still_Engine);
BENCHMARK(BM_Tiles4x4Still_Qel);
BENCHMARK(BM_Tiles4x4Moving_Engine);
BENCHMARK(BM_Tiles4x4Moving_Qel);
BENCHMARK(BM_Terrain513Still_Engine);
BENCHMARK(BM_Terrain513Still_Qel);
BENCHMARK(BM_Terrain513Moving_Engine);
BENCHMARK(BM_Terrain513Moving_Qel);
BENCHMARK(BM_Tile1025Moving_Engine);
BENCHMARK(BM_Tile1025Moving_Qel);
BENCHMARK(BM_Tile4097Moving_Engine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Tile4097Moving_Qel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TileLoad129_Engine);
BENCHMARK(BM_TileLoad129_Qel);
BENCHMARK(BM_TileLoad1025_Engine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TileLoad1025_Qel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sphere256Still_Qel);
BENCHMARK(BM_Sphere256Moving_Qel);
BENCHMARK(BM_Sphere256MovingSixTiles_Qel);
BENCHMARK(BM_Sphere256MovingSixTiles257_Qel);
