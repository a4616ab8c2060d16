// 1000 billboards drawn as one group beside 1000 engine billboard nodes, with the camera
// circling inside the cloud so that every frame turns every quad anew.
#include "CBillboardGroupSceneNode.h"
#include "qelbind.h"
#include "qelglobals.h"

#include <benchmark/benchmark.h>
#include <irrlicht.h>

#include <cmath>
#include <cstdlib>

using namespace irr;

namespace
{
	const u32 Count = 1000;

	//! The same positions for both sides: a 200-unit cube around the origin.
	template <typename AddFn> void cloud(AddFn add)
	{
		std::srand(31);
		for (u32 i = 0; i < Count; ++i)
			add(core::vector3df(std::rand() % 200 - 100.0f, std::rand() % 200 - 100.0f,
			                    std::rand() % 200 - 100.0f));
	}

	//! One frame per iteration from the next point of a circle of radius 150: close enough
	//! for the group's near mode, where every corner is rebuilt each frame.
	void run(benchmark::State& state)
	{
		scene::ICameraSceneNode* camera = smgr->addCameraSceneNode();
		u32 step = 0;
		for (auto _ : state)
		{
			const f32 angle = (step++ % 64) * (core::PI * 2.0f / 64.0f);
			camera->setPosition(
			    core::vector3df(150.0f * std::cos(angle), 40.0f, 150.0f * std::sin(angle)));
			camera->setTarget(core::vector3df(0, 0, 0));
			smgr->drawAll();
		}
		state.SetItemsProcessed(state.iterations() * Count);
	}

	void start()
	{
		QelStart(QEL_EDT_NULL, 640, 480, 32, 0, 0, 0, 0);
		device->getLogger()->setLogLevel(ELL_NONE);
	}

	void BillboardGroup(benchmark::State& state)
	{
		start();
		scene::CBillboardGroupSceneNode* group =
		    new scene::CBillboardGroupSceneNode(smgr->getRootSceneNode(), smgr);
		cloud([&](const core::vector3df& p) { group->addBillboard(p, core::dimension2df(4, 4)); });
		group->drop(); // the scene graph holds it
		run(state);
		QelStop();
	}

	void EngineBillboards(benchmark::State& state)
	{
		start();
		cloud([](const core::vector3df& p) {
			smgr->addBillboardSceneNode(0, core::dimension2df(4, 4), p);
		});
		run(state);
		QelStop();
	}
} // namespace

BENCHMARK(BillboardGroup);
BENCHMARK(EngineBillboards);
