#include "qelbind/CSplineAffector.h"

#include <cmath>

namespace irr
{
	namespace scene
	{
		CSplineAffector::CSplineAffector(core::array<core::vector3df> points, f32 speed,
		                                 f32 tightness, f32 attraction, bool deleteAtEnd)
		    : Points(points), Speed(speed), Tightness(tightness), Attraction(attraction),
		      DeleteAtEnd(deleteAtEnd)
		{
		}

		s32 CSplineAffector::deserializeAttributes(s32 startIndex, io::IAttributes*,
		                                           io::SAttributeReadWriteOptions*)
		{
			return startIndex;
		}

		void CSplineAffector::affect(u32 now, SParticle* particlearray, u32 count)
		{
			const u32 n = Points.size();
			if (!Enabled || n == 0)
				return;
			const core::vector3df& last = Points[n - 1];
			for (u32 p = 0; p < count; ++p)
			{
				SParticle& particle = particlearray[p];
				// The millisecond factor in double, so that whole and half seconds come out exact.
				const f32 d =
				    static_cast<f32>(static_cast<f32>(now - particle.startTime) * Speed * 0.001);
				const f32 whole = std::floor(d);
				const s32 k = static_cast<s32>(whole);
				const f32 u = d - whole;
				const u32 i = static_cast<u32>(k) % n;

				// Closed spline: neighbours wrap round.
				const core::vector3df& p0 = Points[(i + n - 1) % n];
				const core::vector3df& p1 = Points[i];
				const core::vector3df& p2 = Points[(i + 1) % n];
				const core::vector3df& p3 = Points[(i + 2) % n];

				const f32 u2 = u * u;
				const f32 u3 = u2 * u;
				const f32 h1 = 2.0f * u3 - 3.0f * u2 + 1.0f;
				const f32 h2 = -2.0f * u3 + 3.0f * u2;
				const f32 h3 = u3 - 2.0f * u2 + u;
				const f32 h4 = u3 - u2;
				const core::vector3df t1 = (p2 - p0) * Tightness;
				const core::vector3df t2 = (p3 - p1) * Tightness;
				const core::vector3df target = p1 * h1 + p2 * h2 + t1 * h3 + t2 * h4;

				core::vector3df v = target - particle.pos;
				if (v.X != 0.0f || v.Y != 0.0f || v.Z != 0.0f)
					v.normalize();
				particle.pos += v * Attraction;

				// Never later than it was: the node removes dead particles after the affectors
				// run, so renewing now + 1 every frame would keep a lingering particle alive.
				if (DeleteAtEnd && particle.pos.getDistanceFrom(last) < 1.0f)
					particle.endTime = core::min_(particle.endTime, now + 1);
			}
		}
	} // namespace scene
} // namespace irr
