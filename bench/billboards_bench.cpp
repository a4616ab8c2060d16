// Billboards drawn as one group beside as many engine billboard nodes (1,000 and 10,000), on the
// null driver in one process. The moving pair circles the camera inside the cloud so that every
// frame turns every quad anew; the still pair keeps the camera where it is.
// tools/bench.sh prints the ratios (bench/goals.tsv).
#include "qelbind/CBillboardGroupSceneNode.h"
#include "qelbind.h"
#include "core/qelglobals.h"

#include <benchmark/benchmark.h>
#include <irrlicht.h>

#include <cmath>
#include <cstdlib>

using namespace irr;

namespace
{
	//! The same positions for both sides: a 200-unit cube around the origin.
	template <typename AddFn> void cloud(u32 count, AddFn add)
	{
		std::srand(31);
		for (u32 i = 0; i < count; ++i)
			add(core::vector3df(std::rand() % 200 - 100.0f, std::rand() % 200 - 100.0f,
			                    std::rand() % 200 - 100.0f));
	}

	//! One frame per iteration, from the next point of a circle of radius 150 (close enough
	//! for the group's near mode, where every corner is rebuilt each frame) or from one point.
	void run(benchmark::State& state, bool moving)
	{
		scene::ICameraSceneNode* camera = qel::engine.smgr->addCameraSceneNode();
		camera->setPosition(core::vector3df(150.0f, 40.0f, 0));
		camera->setTarget(core::vector3df(0, 0, 0));
		u32 step = 0;
		for (auto _ : state)
		{
			if (moving)
			{
				const f32 angle = (step++ % 64) * (core::PI * 2.0f / 64.0f);
				camera->setPosition(
				    core::vector3df(150.0f * std::cos(angle), 40.0f, 150.0f * std::sin(angle)));
				camera->setTarget(core::vector3df(0, 0, 0));
			}
			qel::engine.smgr->drawAll();
		}
		state.SetItemsProcessed(state.iterations() * state.range(0));
	}

	void start()
	{
		QelStart(QEL_EDT_NULL, 640, 480, 32, 0, 0, 0, 0);
		qel::engine.device->getLogger()->setLogLevel(ELL_NONE);
	}

	void group(benchmark::State& state, bool moving)
	{
		start();
		scene::CBillboardGroupSceneNode* group = new scene::CBillboardGroupSceneNode(
		    qel::engine.smgr->getRootSceneNode(), qel::engine.smgr);
		cloud(state.range(0),
		      [&](const core::vector3df& p) { group->addBillboard(p, core::dimension2df(4, 4)); });
		group->drop(); // the scene graph holds it
		run(state, moving);
		QelStop();
	}

	void engine(benchmark::State& state, bool moving)
	{
		start();
		cloud(state.range(0), [](const core::vector3df& p) {
			qel::engine.smgr->addBillboardSceneNode(0, core::dimension2df(4, 4), p);
		});
		run(state, moving);
		QelStop();
	}

	void BM_Billboards_Qel(benchmark::State& state)
	{
		group(state, true);
	}
	void BM_Billboards_Engine(benchmark::State& state)
	{
		engine(state, true);
	}
	void BM_BillboardsStill_Qel(benchmark::State& state)
	{
		group(state, false);
	}
	void BM_BillboardsStill_Engine(benchmark::State& state)
	{
		engine(state, false);
	}
} // namespace

BENCHMARK(BM_Billboards_Qel)->Arg(1000)->Arg(10000);
BENCHMARK(BM_Billboards_Engine)->Arg(1000)->Arg(10000);
BENCHMARK(BM_BillboardsStill_Qel)->Arg(1000)->Arg(10000);
BENCHMARK(BM_BillboardsStill_Engine)->Arg(1000)->Arg(10000);
