// One frame of the tiled terrain beside the engine's terrain on the same 129-sample heightmap,
// with the camera circling so that patch levels and the index list are rebuilt every frame.
#include "qelbind.h"
#include "qelglobals.h"

#include <benchmark/benchmark.h>
#include <irrlicht.h>

#include <cmath>

using namespace irr;

namespace
{
	const s32 Size = 129;
	const f32 Scale = 8.0f;
	const char* const HeightmapFile = "/tmp/qelbind_bench_heightmap.bmp";

	//! Rolling hills with a ridge, so that patches differ in height and their boxes in
	//! distance; written to a file too, since the engine's terrain only loads from one.
	video::IImage* heightmap()
	{
		video::IImage* image =
		    driver->createImage(video::ECF_R8G8B8, core::dimension2d<u32>(Size, Size));
		for (s32 x = 0; x < Size; ++x)
			for (s32 z = 0; z < Size; ++z)
			{
				const f32 h = 0.5f + 0.25f * std::sin(x * 0.11f) * std::cos(z * 0.07f) +
				              0.2f * std::sin((x + z) * 0.03f);
				const u32 g = static_cast<u32>(core::clamp(h, 0.0f, 1.0f) * 255.0f);
				image->setPixel(x, z, video::SColor(255, g, g, g));
			}
		driver->writeImageToFile(image, HeightmapFile);
		return image;
	}

	//! Draws one frame per iteration from the next point of a circle around the centre; each
	//! step (about 29 units) is past both nodes' 10-unit camera movement threshold.
	void run(benchmark::State& state, scene::ITerrainSceneNode* terrain)
	{
		const f32 half = (Size - 1) * Scale * 0.5f;
		const core::vector3df centre(half, 0, half);
		scene::ICameraSceneNode* camera = smgr->addCameraSceneNode(0, centre, centre);
		camera->setFarValue(4000.0f);
		u32 step = 0;
		u64 indices = 0;
		for (auto _ : state)
		{
			const f32 angle = (step++ % 64) * (core::PI * 2.0f / 64.0f);
			camera->setPosition(centre + core::vector3df(300.0f * std::cos(angle), 250.0f,
			                                             300.0f * std::sin(angle)));
			camera->setTarget(centre);
			smgr->drawAll();
			indices += terrain->getIndexCount();
		}
		state.counters["indices"] =
		    benchmark::Counter(static_cast<double>(indices), benchmark::Counter::kIsRate);
		state.counters["triangles"] =
		    benchmark::Counter(static_cast<double>(indices / 3), benchmark::Counter::kIsRate);
		state.counters["indices_per_frame"] =
		    benchmark::Counter(static_cast<double>(indices), benchmark::Counter::kAvgIterations);
	}

	void start()
	{
		QelStart(QEL_EDT_NULL, 640, 480, 32, 0, 0, 0, 0);
		device->getLogger()->setLogLevel(ELL_NONE);
	}

	void TerrainTile(benchmark::State& state)
	{
		start();
		video::IImage* image = heightmap();
		scene::ITerrainSceneNode* tile = reinterpret_cast<scene::ITerrainSceneNode*>(
		    QelAddTerrainTile(reinterpret_cast<QEL_HANDLE>(image), Size, 0, 0, 0, 0, 0, 0, 0, 0,
		                      Scale, 1, Scale, 0, 5, ETPS_17));
		image->drop();
		run(state, tile);
		QelStop();
	}

	void EngineTerrain(benchmark::State& state)
	{
		start();
		heightmap()->drop();
		scene::ITerrainSceneNode* terrain = smgr->addTerrainSceneNode(
		    HeightmapFile, 0, -1, core::vector3df(0, 0, 0), core::vector3df(0, 0, 0),
		    core::vector3df(Scale, 1, Scale), video::SColor(255, 255, 255, 255), 5, scene::ETPS_17);
		if (!terrain)
			state.SkipWithError("the engine could not load the heightmap");
		else
			run(state, terrain);
		QelStop();
	}
} // namespace

BENCHMARK(TerrainTile);
BENCHMARK(EngineTerrain);
