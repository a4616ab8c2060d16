// Billboards drawn as one group beside as many engine billboard nodes (1,000 and 10,000), and
// beside the way an engine user batches that many quads: one particle system holding as many
// still particles of the same size, its emitter off, drawn in one call. On the null driver in
// one process. The moving pairs circle the camera inside the cloud so that every frame turns
// every quad anew; the still pair keeps the camera where it is.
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

	//! Hands over the whole cloud at its first call and nothing after: the particle system's
	//! quads without an emitter's work.
	class CCloudEmitter : public scene::IParticleEmitter
	{
	public:
		explicit CCloudEmitter(u32 count)
		{
			cloud(count, [&](const core::vector3df& p) {
				scene::SParticle particle;
				particle.pos = particle.startVector = p;
				particle.vector.set(0, 0, 0);
				particle.startTime = 0;
				particle.endTime = 0xffffffffu;
				particle.color = particle.startColor = video::SColor(255, 255, 255, 255);
				particle.size = particle.startSize = core::dimension2df(4, 4);
				Particles.push_back(particle);
			});
		}
		s32 emitt(u32, u32, scene::SParticle*& outArray) override
		{
			outArray = Particles.pointer();
			const s32 count = Emitted ? 0 : static_cast<s32>(Particles.size());
			Emitted = true;
			return count;
		}
		void setDirection(const core::vector3df&) override {}
		void setMinParticlesPerSecond(u32) override {}
		void setMaxParticlesPerSecond(u32) override {}
		void setMinStartColor(const video::SColor&) override {}
		void setMaxStartColor(const video::SColor&) override {}
		void setMaxStartSize(const core::dimension2df&) override {}
		void setMinStartSize(const core::dimension2df&) override {}
		void setMinLifeTime(u32) override {}
		void setMaxLifeTime(u32) override {}
		void setMaxAngleDegrees(s32) override {}
		const core::vector3df& getDirection() const override { return Zero; }
		u32 getMinParticlesPerSecond() const override { return 0; }
		u32 getMaxParticlesPerSecond() const override { return 0; }
		const video::SColor& getMinStartColor() const override { return White; }
		const video::SColor& getMaxStartColor() const override { return White; }
		const core::dimension2df& getMaxStartSize() const override { return Size; }
		const core::dimension2df& getMinStartSize() const override { return Size; }
		u32 getMinLifeTime() const override { return 0; }
		u32 getMaxLifeTime() const override { return 0; }
		s32 getMaxAngleDegrees() const override { return 0; }

	private:
		core::array<scene::SParticle> Particles;
		bool Emitted = false;
		core::vector3df Zero{0, 0, 0};
		video::SColor White{255, 255, 255, 255};
		core::dimension2df Size{4, 4};
	};

	void particles(benchmark::State& state)
	{
		start();
		scene::IParticleSystemSceneNode* system =
		    qel::engine.smgr->addParticleSystemSceneNode(false);
		system->setParticleSize(core::dimension2df(4, 4));
		system->setMaterialFlag(video::EMF_LIGHTING, false);
		scene::IParticleEmitter* emitter = new CCloudEmitter(static_cast<u32>(state.range(0)));
		system->setEmitter(emitter);
		emitter->drop();
		// The system counts time from its first frame and emits at its second; then the
		// emitter goes and the particles stay (they never end).
		qel::engine.device->getTimer()->setTime(1000);
		qel::engine.smgr->drawAll();
		qel::engine.device->getTimer()->setTime(1016);
		qel::engine.smgr->drawAll();
		system->setEmitter(0);
		run(state, true);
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
	void BM_BillboardsParticles_Engine(benchmark::State& state)
	{
		particles(state);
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
BENCHMARK(BM_BillboardsParticles_Engine)->Arg(1000)->Arg(10000);
BENCHMARK(BM_BillboardsStill_Qel)->Arg(1000)->Arg(10000);
BENCHMARK(BM_BillboardsStill_Engine)->Arg(1000)->Arg(10000);
