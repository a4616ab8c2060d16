/*
 * Recolours particles in place according to their age. With a time list, an age picks a slot in
 * that list and the colour of the same index; without one, the colours are spread evenly over each
 * particle's own lifetime. Smoothing mixes two neighbouring colours instead of switching between
 * them.
 */
#include "qelbind/CColorMorphAffector.h"

#include <cmath>

namespace irr
{
	namespace scene
	{
		namespace
		{
			//! Channel by channel, truncated and kept to eight bits.
			video::SColor blend(const video::SColor& a, const video::SColor& b, f32 w)
			{
				// The timed path can pass a negative weight, when the age lies further before its
				// slot's time than the span is long.
				w = core::clamp(w, 0.0f, 1.0f);
				const f32 v = 1.0f - w;
				auto mix = [&](u32 x, u32 y) {
					return static_cast<u32>(static_cast<s32>(x * v + y * w)) & 0xff;
				};
				return video::SColor(mix(a.getAlpha(), b.getAlpha()), mix(a.getRed(), b.getRed()),
				                     mix(a.getGreen(), b.getGreen()),
				                     mix(a.getBlue(), b.getBlue()));
			}
		} // namespace

		CColorMorphAffector::CColorMorphAffector(core::array<video::SColor> colors, bool smooth,
		                                         core::array<u32> times)
		    : Colors(colors), Times(times), Smooth(smooth), LastSlice(0)
		{
		}

		s32 CColorMorphAffector::deserializeAttributes(s32 startIndex, io::IAttributes*,
		                                               io::SAttributeReadWriteOptions*)
		{
			return startIndex;
		}

		// Relies on affect() having set LastSlice for the current lists. An age equal to the last
		// time yields LastSlice + 1, which the caller treats as the last colour.
		u32 CColorMorphAffector::GetCurrentTimeSlice(u32 age) const
		{
			for (u32 j = 0; j <= LastSlice; ++j)
				if (Times[j] > age)
					return j;
			return LastSlice + 1;
		}

		void CColorMorphAffector::affect(u32 now, SParticle* particlearray, u32 count)
		{
			const u32 nC = Colors.size();
			const u32 nT = Times.size();
			if (!Enabled || nC == 0)
				return;
			// Bounds the index for both lists when their lengths differ. With no times it wraps,
			// but that branch returns without using it.
			LastSlice = core::min_(nT, nC) - 1;

			if (nT == 0)
			{
				for (u32 p = 0; p < count; ++p)
				{
					SParticle& particle = particlearray[p];
					const f32 t = static_cast<f32>(now - particle.startTime) /
					              static_cast<f32>(particle.endTime - particle.startTime);
					// Also catches 0 / 0 of a particle with no lifetime.
					if (!(t < 1.0f))
					{
						particle.color = Colors[nC - 1];
						continue;
					}
					// With three colours, t = 0.75 gives x = 1.5: an even mix of colours 1 and 2,
					// or plain colour 1 unsmoothed.
					const f32 x = t * static_cast<f32>(nC - 1);
					const u32 i = static_cast<u32>(x);
					const f32 f = x - static_cast<f32>(i);
					if (!Smooth || nC == 1)
						particle.color = Colors[i];
					else if (i + 1 >= nC) // t just below 1 can round x up to nC - 1
						particle.color = Colors[nC - 1];
					else
						particle.color = blend(Colors[i], Colors[i + 1], f);
				}
				return;
			}

			const u32 L = LastSlice;
			for (u32 p = 0; p < count; ++p)
			{
				SParticle& particle = particlearray[p];
				const u32 age = now - particle.startTime;
				if (age > Times[L])
				{
					particle.color = Colors[L];
					continue;
				}
				const u32 j = GetCurrentTimeSlice(age);
				if (j >= L)
					particle.color = Colors[L];
				else if (!Smooth)
					particle.color = Colors[j];
				else
				{
					u32 span = Times[j + 1] - Times[j];
					// Equal neighbouring times would divide by zero.
					if (span == 0)
						span = 1;
					// Times 100, 200, 300 at age 150: j = 1, w = 0.5, halfway from colour 1 to
					// colour 2.
					const f32 w =
					    1.0f - std::fabs(static_cast<f32>(age) - static_cast<f32>(Times[j])) /
					               static_cast<f32>(span);
					particle.color = blend(Colors[j], Colors[j + 1], w);
				}
			}
		}
	} // namespace scene
} // namespace irr
