// The push affector in each of its shell shapes beside the engine's attraction affector, on
// 10,000 and 100,000 particles in one process: particles spread through a cube around the
// shell (part inside, part outside, as in the mushroom cloud) and particles all inside it. The
// non-radial shapes are also set beside the engine's gravity affector, their nearest engine
// equivalent (a constant push along one direction).
#include "qelbind/CParticlePushAffector.h"

#include <benchmark/benchmark.h>
#include <irrlicht.h>

#include <cmath>
#include <cstdlib>
#include <vector>

using namespace irr;

namespace
{
	struct Shape
	{
		core::vector3df centre, strength;
		f32 furthest, nearest, column; // as the constructor takes them
		bool radial;
	};

	// Straight fall or tent, with or without column, along the strength or radial.
	const Shape Lift = {{0, 0, 0}, {0, 20, 0}, 100, 0, 20, false}; // the demo's lift
	const Shape Straight = {{0, 0, 0}, {0, 20, 0}, 100, 0, 0, false};
	const Shape Tent = {{0, 50, 0}, {0, 12, 0}, 50, 15, 0, false};
	const Shape TentColumn = {{0, 50, 0}, {0, 12, 0}, 50, 15, 30, false};
	const Shape RadialStraight = {{0, 0, 0}, {10, 10, 10}, 100, 0, 0, true};
	const Shape RadialColumn = {{0, 0, 0}, {10, 10, 10}, 100, 0, 40, true};
	const Shape Curl = {{0, 50, 0}, {-8, 0, -8}, 50, 15, 0, true}; // the demo's curl
	const Shape RadialTentColumn = {{0, 50, 0}, {-8, 4, -8}, 50, 15, 25, true};

	//! The same particles for every run of a kind: a 200-unit cube around the origin, or every
	//! particle strictly inside the shape's shell.
	std::vector<scene::SParticle> particles(u32 count, const Shape* inShell)
	{
		std::srand(74);
		auto unit = [] { return std::rand() / static_cast<f32>(RAND_MAX); };
		std::vector<scene::SParticle> list(count);
		for (scene::SParticle& p : list)
		{
			p = scene::SParticle{};
			p.endTime = 0xffffffffu;
			if (!inShell)
			{
				p.pos.set(unit() * 200 - 100, unit() * 200 - 100, unit() * 200 - 100);
				continue;
			}
			core::vector3df direction;
			do
				direction.set(unit() * 2 - 1, unit() * 2 - 1, unit() * 2 - 1);
			while (direction.getLength() < 0.1f || direction.getLength() > 1);
			const f32 width = inShell->furthest - inShell->nearest;
			const f32 radius = inShell->nearest + width * (0.05f + 0.9f * unit());
			p.pos = inShell->centre + direction.normalize() * radius;
		}
		return list;
	}

	//! One affect call per iteration with a 16 ms step. The particles are put back every 64
	//! steps, untimed, so that the spread measured stays the one asked for.
	void run(benchmark::State& state, scene::IParticleAffector* affector, const Shape* inShell)
	{
		const u32 count = static_cast<u32>(state.range(0));
		const std::vector<scene::SParticle> start = particles(count, inShell);
		std::vector<scene::SParticle> list = start;
		u32 now = 1000;
		affector->affect(now, list.data(), count); // the first call records the time
		u32 step = 0;
		for (auto _ : state)
		{
			if (++step % 64 == 0)
			{
				state.PauseTiming();
				list = start;
				state.ResumeTiming();
			}
			now += 16;
			affector->affect(now, list.data(), count);
			benchmark::DoNotOptimize(list.data());
			benchmark::ClobberMemory();
		}
		state.SetItemsProcessed(state.iterations() * count);
	}

	void push(benchmark::State& state, const Shape& shape, bool inShell)
	{
		scene::IParticleAffector* affector =
		    new scene::CParticlePushAffector(shape.centre, shape.strength, shape.furthest,
		                                     shape.nearest, shape.column, shape.radial);
		run(state, affector, inShell ? &shape : nullptr);
		affector->drop();
	}

	void BM_Attraction_Engine(benchmark::State& state)
	{
		IrrlichtDevice* device = createDevice(video::EDT_NULL);
		device->getLogger()->setLogLevel(ELL_NONE);
		scene::IParticleSystemSceneNode* ps =
		    device->getSceneManager()->addParticleSystemSceneNode(false);
		scene::IParticleAffector* attraction =
		    ps->createAttractionAffector(core::vector3df(0, 50, 0), 20.0f, true);
		run(state, attraction, nullptr);
		attraction->drop();
		device->drop();
	}

	void BM_Gravity_Engine(benchmark::State& state)
	{
		IrrlichtDevice* device = createDevice(video::EDT_NULL);
		device->getLogger()->setLogLevel(ELL_NONE);
		scene::IParticleSystemSceneNode* ps =
		    device->getSceneManager()->addParticleSystemSceneNode(false);
		scene::IParticleAffector* gravity =
		    ps->createGravityAffector(core::vector3df(0, 0.02f, 0), 1000);
		run(state, gravity, nullptr);
		gravity->drop();
		device->drop();
	}
} // namespace

#define QEL_PUSH_BENCHMARKS(name)                                                                  \
	void BM_Push##name##_Qel(benchmark::State& state)                                              \
	{                                                                                              \
		push(state, name, false);                                                                  \
	}                                                                                              \
	void BM_Push##name##InShell_Qel(benchmark::State& state)                                       \
	{                                                                                              \
		push(state, name, true);                                                                   \
	}                                                                                              \
	BENCHMARK(BM_Push##name##_Qel)->Arg(10000)->Arg(100000);                                       \
	BENCHMARK(BM_Push##name##InShell_Qel)->Arg(10000)->Arg(100000);

QEL_PUSH_BENCHMARKS(Lift)
QEL_PUSH_BENCHMARKS(Straight)
QEL_PUSH_BENCHMARKS(Tent)
QEL_PUSH_BENCHMARKS(TentColumn)
QEL_PUSH_BENCHMARKS(RadialStraight)
QEL_PUSH_BENCHMARKS(RadialColumn)
QEL_PUSH_BENCHMARKS(Curl)
QEL_PUSH_BENCHMARKS(RadialTentColumn)
BENCHMARK(BM_Attraction_Engine)->Arg(10000)->Arg(100000);
BENCHMARK(BM_Gravity_Engine)->Arg(10000)->Arg(100000);
