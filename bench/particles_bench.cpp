// The push affector per particle beside the engine's attraction affector, on the same 10,000
// particles in one run.
#include "CParticlePushAffector.h"

#include <benchmark/benchmark.h>
#include <irrlicht.h>

#include <cstdlib>
#include <vector>

using namespace irr;

namespace
{
	const u32 Count = 10000;

	//! Particles spread through a 200-unit cube around the origin, so that part of them lie
	//! inside the shells and part outside, as in the mushroom cloud.
	std::vector<scene::SParticle> cloud()
	{
		std::srand(74);
		std::vector<scene::SParticle> particles(Count);
		for (scene::SParticle& p : particles)
		{
			p = scene::SParticle{};
			p.pos.set(std::rand() % 200 - 100.0f, std::rand() % 200 - 100.0f,
			          std::rand() % 200 - 100.0f);
			p.endTime = 0xffffffffu;
		}
		return particles;
	}

	//! Runs affect once per iteration with a 16 ms step, on a fresh copy of the cloud.
	void run(benchmark::State& state, scene::IParticleAffector* affector)
	{
		std::vector<scene::SParticle> particles = cloud();
		u32 now = 1000;
		affector->affect(now, particles.data(), Count); // first call records the time
		for (auto _ : state)
		{
			now += 16;
			affector->affect(now, particles.data(), Count);
			benchmark::DoNotOptimize(particles.data());
			benchmark::ClobberMemory();
		}
		state.SetItemsProcessed(state.iterations() * Count);
	}

	void PushAffector(benchmark::State& state)
	{
		// The demo's lift: a column falloff on top of the distance falloff.
		scene::IParticleAffector* push = new scene::CParticlePushAffector(
		    core::vector3df(0, 0, 0), core::vector3df(0, 20, 0), 100, 0, 20, false);
		run(state, push);
		push->drop();
	}

	void PushAffectorRadialShell(benchmark::State& state)
	{
		// The demo's curl: a tent in a shell, radial.
		scene::IParticleAffector* push = new scene::CParticlePushAffector(
		    core::vector3df(0, 50, 0), core::vector3df(-8, 0, -8), 50, 15, 0, true);
		run(state, push);
		push->drop();
	}

	void EngineAttractionAffector(benchmark::State& state)
	{
		IrrlichtDevice* device = createDevice(video::EDT_NULL);
		device->getLogger()->setLogLevel(ELL_NONE);
		scene::IParticleSystemSceneNode* ps =
		    device->getSceneManager()->addParticleSystemSceneNode(false);
		scene::IParticleAffector* attraction =
		    ps->createAttractionAffector(core::vector3df(0, 50, 0), 20.0f, true);
		run(state, attraction);
		attraction->drop();
		device->drop();
	}
} // namespace

BENCHMARK(PushAffector);
BENCHMARK(PushAffectorRadialShell);
BENCHMARK(EngineAttractionAffector);
