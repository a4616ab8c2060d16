// The wind generator the grass patches bend with: value noise for the direction, a sine for the
// strength, swept over the ground along a slowly turning direction.
#include "qelbind/IWindGenerator.h"

#include <cmath>

namespace irr
{
	namespace scene
	{
		f32 rndGenerator(s32 x)
		{
			// Signed arithmetic that wraps: done on unsigned words, read back as signed.
			const u32 ux = static_cast<u32>(x);
			const u32 n = (ux << 13) ^ ux;
			const u32 t = (n * (n * n * 15731u + 789221u) + 1376312589u) & 0x7fffffffu;
			return static_cast<f32>(1.0 - t / 1073741824.0);
		}

		f32 cosInterpolater(f32 a, f32 b, f32 x)
		{
			const f32 f = static_cast<f32>((1.0 - std::cos(static_cast<f64>(x * core::PI))) * 0.5);
			return a * (1 - f) + b * f;
		}

		f32 windSmoother(s32 x)
		{
			return rndGenerator(x) * 0.5f + rndGenerator(x - 1) * 0.25f +
			       rndGenerator(x + 1) * 0.25f;
		}

		f32 noiseInterpolate(f32 x)
		{
			const s32 i = static_cast<s32>(x);
			const f32 frac = x - i;
			return cosInterpolater(windSmoother(i), windSmoother(i + 1), frac);
		}

		f32 noise(f32 x)
		{
			f32 sum = 0;
			f32 frequency = 1;
			f32 amplitude = 1;
			for (int octave = 0; octave < 4; ++octave)
			{
				sum = sum + amplitude * noiseInterpolate(x * frequency);
				frequency *= 2;
				amplitude *= 0.5f;
			}
			return sum;
		}

		//! Wind whose direction wanders with value noise and whose strength swells with a sine;
		//! the same pattern sweeps over the ground along a slowly turning direction.
		class CWindGenerator : public IWindGenerator
		{
		public:
			void setStrength(f32 strength) override { Strength = strength; }
			void setRegularity(f32 regularity) override { Regularity = regularity; }
			f32 getStrength() const override { return Strength; }
			f32 getRegularity() const override { return Regularity; }

			core::vector2df getWind(const core::vector3df& position, u32 timeMs) override
			{
				const f64 t = timeMs;
				const f64 angle = t / 120000.0;
				const f32 s = static_cast<f32>(
				    (t + 7.0 * position.X * std::cos(angle) + 7.0 * position.Z * std::sin(angle)) /
				    1000.0);
				const f32 n = noise(s / Regularity);
				const f32 direction = n * (2 * core::PI);
				const f32 m = static_cast<f32>(Strength * std::sin(s));
				return core::vector2df(static_cast<f32>(m * std::cos(static_cast<f64>(direction))),
				                       static_cast<f32>(m * std::sin(static_cast<f64>(direction))));
			}

		private:
			f32 Strength = 0;
			f32 Regularity = 0;
		};

		IWindGenerator* createWindGenerator(f32 strength, f32 regularity)
		{
			IWindGenerator* wind = new CWindGenerator();
			wind->setStrength(strength);
			wind->setRegularity(regularity);
			return wind;
		}
	} // namespace scene
} // namespace irr
