// Removing nodes one by one: with checked handles (the registry forgets each node), with a
// collision group on each node (each group lets go of its node), and both. Removal is linear
// when the per-node cost at 30,000 nodes stays near the cost at 1,000.
#include "qelbind.h"
#include "core/qelglobals.h"
#include "core/qelglue.h"

#include <benchmark/benchmark.h>
#include <irrlicht.h>

#include <cstdlib>
#include <vector>

using namespace irr;

namespace
{
	void removeOneByOne(benchmark::State& state, bool checked, bool groups)
	{
		if (checked)
			setenv("QEL_CHECK_HANDLES", "1", 1);
		else
			unsetenv("QEL_CHECK_HANDLES");
		QelStart(QEL_EDT_NULL, 64, 64, 32, 0, 0, 0, 0);
		const int count = static_cast<int>(state.range(0));
		std::vector<QEL_HANDLE> nodes(count), made(groups ? count : 0);
		for (auto _ : state)
		{
			state.PauseTiming();
			for (int i = 0; i < count; ++i)
			{
				nodes[i] = QelAddCubeSceneNode(1.f);
				if (groups)
					made[i] = QelGetCollisionGroupFromBox(nodes[i]);
			}
			state.ResumeTiming();
			// In the order made, as a program tearing down its scene would: the engine's own
			// child list finds each node first.
			for (QEL_HANDLE node : nodes)
				QelRemoveNode(node);
			state.PauseTiming();
			for (QEL_HANDLE group : made)
				qel::object<scene::ITriangleSelector>(group)->drop();
			state.ResumeTiming();
		}
		state.SetItemsProcessed(state.iterations() * count);
		QelStop();
		unsetenv("QEL_CHECK_HANDLES");
	}

	//! The engine alone, for what its own allocator and caches add per node at 30,000.
	void BM_RemovePlain_Engine(benchmark::State& state)
	{
		unsetenv("QEL_CHECK_HANDLES");
		QelStart(QEL_EDT_NULL, 64, 64, 32, 0, 0, 0, 0);
		const int count = static_cast<int>(state.range(0));
		std::vector<scene::ISceneNode*> nodes(count);
		for (auto _ : state)
		{
			state.PauseTiming();
			for (int i = 0; i < count; ++i)
				nodes[i] = qel::engine.smgr->addCubeSceneNode(1.f);
			state.ResumeTiming();
			for (scene::ISceneNode* node : nodes)
				node->remove();
		}
		state.SetItemsProcessed(state.iterations() * count);
		QelStop();
	}

	//! The same removal as an engine user writes it with a collision group on each node: the
	//! node holds its selector (the engine's own selectors keep their node unowned, so one
	//! outliving its node would read freed memory), and the selector ends with the node.
	void BM_RemoveGroups_Engine(benchmark::State& state)
	{
		unsetenv("QEL_CHECK_HANDLES");
		QelStart(QEL_EDT_NULL, 64, 64, 32, 0, 0, 0, 0);
		const int count = static_cast<int>(state.range(0));
		std::vector<scene::ISceneNode*> nodes(count);
		for (auto _ : state)
		{
			state.PauseTiming();
			for (int i = 0; i < count; ++i)
			{
				nodes[i] = qel::engine.smgr->addCubeSceneNode(1.f);
				scene::ITriangleSelector* selector =
				    qel::engine.smgr->createTriangleSelectorFromBoundingBox(nodes[i]);
				nodes[i]->setTriangleSelector(selector);
				selector->drop();
			}
			state.ResumeTiming();
			for (scene::ISceneNode* node : nodes)
				node->remove();
		}
		state.SetItemsProcessed(state.iterations() * count);
		QelStop();
	}

	void BM_RemoveChecked_Qel(benchmark::State& state)
	{
		removeOneByOne(state, true, false);
	}
	void BM_RemoveGroups_Qel(benchmark::State& state)
	{
		removeOneByOne(state, false, true);
	}
	void BM_RemoveCheckedGroups_Qel(benchmark::State& state)
	{
		removeOneByOne(state, true, true);
	}
} // namespace

BENCHMARK(BM_RemovePlain_Engine)->Arg(1000)->Arg(30000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RemoveGroups_Engine)->Arg(1000)->Arg(30000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RemoveChecked_Qel)->Arg(1000)->Arg(30000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RemoveGroups_Qel)->Arg(1000)->Arg(30000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RemoveCheckedGroups_Qel)->Arg(1000)->Arg(30000)->Unit(benchmark::kMicrosecond);
