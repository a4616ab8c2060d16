// The price of the boundary: a flat call that reaches a node through the checked accessor
// beside the engine's own call on the same node, and the same flat call in the checked-handle
// mode, which looks the handle up in its registry.
#include "qelbind.h"
#include "core/qelglobals.h"
#include "core/qelglue.h"

#include <benchmark/benchmark.h>
#include <irrlicht.h>

#include <cstdlib>

using namespace irr;

namespace
{
	void start(bool checked)
	{
		if (checked)
			setenv("QEL_CHECK_HANDLES", "1", 1);
		else
			unsetenv("QEL_CHECK_HANDLES");
		QelStart(QEL_EDT_NULL, 64, 64, 32, 0, 0, 0, 0);
	}

	void EngineSetPosition(benchmark::State& state)
	{
		start(false);
		scene::ISceneNode* node = qel::engine.smgr->addEmptySceneNode();
		f32 x = 0;
		for (auto _ : state)
		{
			node->setPosition(core::vector3df(x, 0, 0));
			x += 1;
		}
		QelStop();
	}

	void FlatSetPosition(benchmark::State& state)
	{
		start(state.range(0) != 0);
		const QEL_HANDLE node = qel::handle(qel::engine.smgr->addEmptySceneNode());
		float x = 0;
		for (auto _ : state)
		{
			QelSetNodePosition(node, x, 0, 0);
			x += 1;
		}
		QelStop();
	}
} // namespace

BENCHMARK(EngineSetPosition);
BENCHMARK(FlatSetPosition)->ArgName("checked")->Arg(0)->Arg(1);
