// Particle size ranges: reaching the emitter, and the sizes of the particles it makes.
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "qeltest.h"

using namespace irr;

namespace
{
	// The empty braces set every field not named here to 0. Equal lower and upper values for rate,
	// colour and lifetime leave nothing to chance in them, so the number of particles can be
	// foretold.
	QEL_PARTICLE_EMITTER box()
	{
		QEL_PARTICLE_EMITTER e = {};
		e.min_box_x = -30, e.max_box_x = 30, e.min_box_y = -20, e.max_box_y = 20;
		e.min_box_z = 0, e.max_box_z = 1;
		e.min_particles_per_second = 200, e.max_particles_per_second = 200;
		e.min_start_color_red = e.min_start_color_green = e.min_start_color_blue = 255;
		e.max_start_color_red = e.max_start_color_green = e.max_start_color_blue = 255;
		e.min_lifetime = e.max_lifetime = 100000;
		return e;
	}

	class Emitters : public qeltest::NullDeviceTest
	{
	};

	TEST_F(Emitters, TheRangeReachesTheEmitterAndBadOnesAreRefused)
	{
		const QEL_HANDLE ps = QelAddParticleSystemToScene(0, 0, -1, 0, 0, 0, 0, 0, 0, 1, 1, 1);
		// No emitter has been added yet, so there is nothing to take the range.
		std::string out = qeltest::captureOutput([&] { QelSetParticleSizeRange(ps, 1, 1, 2, 2); });
		EXPECT_NE(std::string::npos,
		          out.find("QelSetParticleSizeRange: the particle system has no"))
		    << out;
		QelAddParticleEmitter(ps, box());
		QelSetParticleSizeRange(ps, 10, 12, 20, 24);
		scene::IParticleEmitter* e = qel::object<scene::IParticleSystemSceneNode>(ps)->getEmitter();
		EXPECT_EQ(core::dimension2df(10, 12), e->getMinStartSize());
		EXPECT_EQ(core::dimension2df(20, 24), e->getMaxStartSize());
		// The first pair has its minimum width 5 above the maximum 4, the second a negative
		// minimum. The heights stay at a valid 1, so the width alone causes the refusal.
		for (const auto& bad : {std::make_pair(5.f, 4.f), std::make_pair(-1.f, 3.f)})
		{
			out = qeltest::captureOutput(
			    [&] { QelSetParticleSizeRange(ps, bad.first, 1, bad.second, 1); });
			EXPECT_NE(std::string::npos, out.find("QelSetParticleSizeRange: sizes")) << out;
			EXPECT_EQ(core::dimension2df(10, 12), e->getMinStartSize()) << "unchanged";
		}
	}

	TEST_F(Emitters, NewParticlesSpreadOverTheRangeKeepingTheirShape)
	{
		const QEL_HANDLE ps = QelAddParticleSystemToScene(0, 0, -1, 0, 0, 0, 0, 0, 0, 1, 1, 1);
		QelAddParticleEmitter(ps, box());
		QelSetParticleSizeRange(ps, 10, 5, 20, 10);
		scene::IParticleEmitter* e = qel::object<scene::IParticleSystemSceneNode>(ps)->getEmitter();
		// A second of emitting at 200 per second.
		scene::SParticle* particles = nullptr;
		// Called directly, without drawing a scene: 1000 ms at 200 per second gives about 200
		// particles. The array belongs to the emitter and is not freed here.
		const s32 count = e->emitt(1000, 1000, particles);
		ASSERT_GT(count, 100);
		// Both start outside the range, so the first particle replaces them.
		f32 smallest = 1e9f, largest = 0;
		for (s32 i = 0; i < count; ++i)
		{
			const core::dimension2df size = particles[i].startSize;
			EXPECT_GE(size.Width, 10.f);
			EXPECT_LE(size.Width, 20.f);
			// Both ends of the range, 10 by 5 and 20 by 10, are twice as wide as high. One random
			// share for both sides keeps that: a share of 0.5 gives 15 by 7.5, while separate
			// shares could give 10 by 10.
			EXPECT_FLOAT_EQ(size.Width / 2, size.Height) << "one share for both";
			smallest = std::min(smallest, size.Width);
			largest = std::max(largest, size.Width);
		}
		// Widths below 12 and above 18 are the lowest and highest fifth of the range. With more
		// than 100 particles it is all but certain that both are hit.
		EXPECT_LT(smallest, 12.f);
		EXPECT_GT(largest, 18.f);
	}
} // namespace
