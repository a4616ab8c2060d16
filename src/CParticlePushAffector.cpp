/*
 * Displaces particles frame by frame according to their distance from a centre. The affect method
 * turns the time since its previous call into seconds, weights that by the particle's place in the
 * shell and column, and adds the result to the position. The constructor, setters and
 * deserialization only store values, which the next affect call picks up.
 */
#include "CParticlePushAffector.h"

#include <cmath>
#include <cstring>

namespace irr
{
	namespace scene
	{
		CParticlePushAffector::CParticlePushAffector(const core::vector3df& center,
		                                             const core::vector3df& strength, f32 furthest,
		                                             f32 nearest, f32 column, bool radial)
		    : CenterOfEffect(center), StrengthOfEffect(strength),
		      FurthestDistanceOfEffect(furthest - nearest), NearestDistanceOfEffect(nearest),
		      ColumnDistanceOfEffect(column), Radial(radial), LastTime(0)
		{
		}

		void CParticlePushAffector::serializeAttributes(io::IAttributes* out,
		                                                io::SAttributeReadWriteOptions*) const
		{
			out->addFloat("FurthestDistanceOfEffect", FurthestDistanceOfEffect);
		}

		s32 CParticlePushAffector::deserializeAttributes(s32 startIndex, io::IAttributes* in,
		                                                 io::SAttributeReadWriteOptions*)
		{
			const c8* name = in->getAttributeName(startIndex);
			if (!name || std::strcmp(name, "FurthestDistanceOfEffect") != 0)
				return startIndex;
			FurthestDistanceOfEffect = in->getAttributeAsFloat(startIndex);
			return startIndex + 1;
		}

		void CParticlePushAffector::affect(u32 now, SParticle* particlearray, u32 count)
		{
			// Zero marks that no time has been recorded yet, so the first call only sets the clock
			// and moves nothing.
			if (LastTime == 0)
			{
				LastTime = now;
				return;
			}
			// The unsigned subtraction still gives the right step when the millisecond counter
			// wraps.
			const f32 dt = static_cast<f32>(now - LastTime) / 1000.0f;
			// Kept up to date while disabled too, so re-enabling does not make one long step.
			LastTime = now;
			if (!Enabled)
				return;

			const f32 width = FurthestDistanceOfEffect;
			const f32 column = ColumnDistanceOfEffect;
			for (u32 i = 0; i < count; ++i)
			{
				SParticle& particle = particlearray[i];
				const core::vector3df d = particle.pos - CenterOfEffect;
				const f32 distance = static_cast<f32>(std::sqrt(static_cast<f64>(d.X) * d.X +
				                                                static_cast<f64>(d.Y) * d.Y +
				                                                static_cast<f64>(d.Z) * d.Z));
				const f32 u = distance - NearestDistanceOfEffect;
				// The negated test also skips a NaN distance, and a zero or negative width admits
				// nothing, so the divisions by width below are never by zero.
				if (!(u >= 0.0f && u < width))
					continue;

				f32 factor;
				// With nearest 0 the push is strongest at the centre and fades outwards. Otherwise
				// it peaks mid-shell: for nearest 20 and width 80, distance 40 gives u = 20 and
				// half strength, distance 60 full strength.
				if (NearestDistanceOfEffect == 0.0f)
					factor = (1.0f - u / width) * dt;
				else
					factor = static_cast<f32>((1.0 - std::fabs(2.0 * u - width) / width) * dt);

				// A column of 0 turns this falloff off. With column 10, h = 15 multiplies the
				// factor by -0.5.
				if (column != 0.0f)
				{
					const f32 h = static_cast<f32>(
					    std::sqrt(static_cast<f64>(d.X) * d.X + static_cast<f64>(d.Z) * d.Z));
					// Not clamped: beyond the column the push turns round.
					factor = factor * (column - h) / column;
				}

				core::vector3df direction(1.0f, 1.0f, 1.0f);
				if (Radial)
				{
					direction = d;
					// At the exact centre the direction stays zero, which avoids dividing by zero
					// and leaves the particle unmoved.
					if (d.X * d.X + d.Y * d.Y + d.Z * d.Z != 0.0f)
						direction /= distance;
				}
				// Strength scales each axis separately, so unequal components tilt a radial push
				// off the true radius.
				particle.pos.X += direction.X * StrengthOfEffect.X * factor;
				particle.pos.Y += direction.Y * StrengthOfEffect.Y * factor;
				particle.pos.Z += direction.Z * StrengthOfEffect.Z * factor;
			}
		}

		void CParticlePushAffector::setFurthestDistanceOfEffect(f32 width)
		{
			FurthestDistanceOfEffect = width;
		}

		void CParticlePushAffector::setNearestDistanceOfEffect(f32 nearest)
		{
			NearestDistanceOfEffect = nearest;
		}

		void CParticlePushAffector::setColumnDistanceOfEffect(f32 column)
		{
			ColumnDistanceOfEffect = column;
		}

		void CParticlePushAffector::setCenterOfEffect(const core::vector3df& center)
		{
			CenterOfEffect = center;
		}

		void CParticlePushAffector::setStrengthOfEffect(const core::vector3df& strength)
		{
			StrengthOfEffect = strength;
		}

		f32 CParticlePushAffector::getFurthestDistanceOfEffect() const
		{
			return FurthestDistanceOfEffect;
		}
	} // namespace scene
} // namespace irr
