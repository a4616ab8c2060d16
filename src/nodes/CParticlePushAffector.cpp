#include "qelbind/CParticlePushAffector.h"

#include <cmath>
#include <cstring>

namespace irr
{
	namespace scene
	{
		namespace
		{
			//! What one affect call pushes with.
			struct SShell
			{
				core::vector3df Center, Strength;
				f32 Nearest, Width, Column, Dt;
			};

			//! Particles handled together, their positions held in plain arrays meanwhile.
			const u32 BlockSize = 64;

#ifdef __GNUC__
#define QEL_PUSH_INLINE inline __attribute__((always_inline))
#else
#define QEL_PUSH_INLINE __forceinline
#endif
			//! One block of at most BlockSize particles. Inlined into each instruction-set
			//! variant of the loop below, so that each gets vectorised for its own width.
			template <bool Tent, bool Column, bool Radial>
			QEL_PUSH_INLINE void pushBlock(const SShell& shell, SParticle* particles, u32 count)
			{
				// Positions are copied out of the particle records into plain arrays, so that the
				// loop between runs over whole vectors of particles. Every particle takes every
				// step; a mask keeps those outside the shell as they were (bit for bit).
				// A short last block is padded, so that the loop always runs a whole block: a
				// fixed trip count that the compiler vectorises without a scalar remainder.
				f32 x[BlockSize], y[BlockSize], z[BlockSize];
				for (u32 i = 0; i < count; ++i)
				{
					x[i] = particles[i].pos.X;
					y[i] = particles[i].pos.Y;
					z[i] = particles[i].pos.Z;
				}
				for (u32 i = count; i < BlockSize; ++i)
					x[i] = y[i] = z[i] = 0.0f;

				const f32 nearest = shell.Nearest, width = shell.Width, column = shell.Column;
				const f32 dt = shell.Dt;
				for (u32 i = 0; i < BlockSize; ++i)
				{
					const f32 dx = x[i] - shell.Center.X;
					const f32 dy = y[i] - shell.Center.Y;
					const f32 dz = z[i] - shell.Center.Z;
					// The distance in double precision, rounded once: the shell edges fall where
					// they always did.
					const f32 distance = static_cast<f32>(std::sqrt(static_cast<f64>(dx) * dx +
					                                                static_cast<f64>(dy) * dy +
					                                                static_cast<f64>(dz) * dz));
					const f32 u = distance - nearest;
					// Both tests always made (no short cut), so that they become one mask; NaN
					// fails.
					const bool inside = (u >= 0.0f) & (u < width);

					f32 factor;
					if (Tent)
						factor = static_cast<f32>((1.0 - std::fabs(2.0 * u - width) / width) * dt);
					else
						factor = (1.0f - u / width) * dt;
					if (Column)
					{
						const f32 h = static_cast<f32>(
						    std::sqrt(static_cast<f64>(dx) * dx + static_cast<f64>(dz) * dz));
						// Not clamped: beyond the column the push turns round.
						factor = factor * (column - h) / column;
					}

					f32 moveX, moveY, moveZ;
					if (Radial)
					{
						// A particle exactly at the centre has no direction and stays.
						const bool scaled = dx * dx + dy * dy + dz * dz != 0.0f;
						const f32 inverse = 1.0f / distance;
						moveX = (scaled ? dx * inverse : dx) * shell.Strength.X * factor;
						moveY = (scaled ? dy * inverse : dy) * shell.Strength.Y * factor;
						moveZ = (scaled ? dz * inverse : dz) * shell.Strength.Z * factor;
					}
					else
					{
						moveX = shell.Strength.X * factor;
						moveY = shell.Strength.Y * factor;
						moveZ = shell.Strength.Z * factor;
					}
					x[i] = inside ? x[i] + moveX : x[i];
					y[i] = inside ? y[i] + moveY : y[i];
					z[i] = inside ? z[i] + moveZ : z[i];
				}

				for (u32 i = 0; i < count; ++i)
				{
					particles[i].pos.X = x[i];
					particles[i].pos.Y = y[i];
					particles[i].pos.Z = z[i];
				}
			}

#define QEL_PUSH_ALL(name, attributes)                                                             \
	template <bool Tent, bool Column, bool Radial>                                                 \
	attributes void name(const SShell& shell, SParticle* particles, u32 count)                     \
	{                                                                                              \
		for (u32 first = 0; first < count; first += BlockSize)                                     \
			pushBlock<Tent, Column, Radial>(shell, particles + first,                              \
			                                core::min_(BlockSize, count - first));                 \
	}
			QEL_PUSH_ALL(pushAll, )
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define QEL_PUSH_WIDE_VECTORS 1
#ifdef __clang__
#define QEL_PUSH_AVX512 "avx512f,avx512vl,avx512dq"
#else
#define QEL_PUSH_AVX512 "avx512f,avx512vl,avx512dq,prefer-vector-width=512"
#endif
			// Wider vectors where the processor has them; the results stay the same bits.
			QEL_PUSH_ALL(pushAllAvx2, __attribute__((target("avx2"))))
			QEL_PUSH_ALL(pushAllAvx512, __attribute__((target(QEL_PUSH_AVX512))))
#undef QEL_PUSH_AVX512
#endif
#undef QEL_PUSH_ALL
#undef QEL_PUSH_INLINE

			//! The widest vectors the loop may use, in bits.
			u32 VectorBits = 512;

			template <bool Tent, bool Column, bool Radial>
			void push(const SShell& shell, SParticle* particles, u32 count)
			{
#ifdef QEL_PUSH_WIDE_VECTORS
				static const bool avx512 = __builtin_cpu_supports("avx512f") &&
				                           __builtin_cpu_supports("avx512vl") &&
				                           __builtin_cpu_supports("avx512dq");
				static const bool avx2 = __builtin_cpu_supports("avx2");
				if (avx512 && VectorBits >= 512)
					return pushAllAvx512<Tent, Column, Radial>(shell, particles, count);
				if (avx2 && VectorBits >= 256)
					return pushAllAvx2<Tent, Column, Radial>(shell, particles, count);
#endif
				pushAll<Tent, Column, Radial>(shell, particles, count);
			}
		} // namespace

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
			if (LastTime == 0)
			{
				LastTime = now;
				return;
			}
			const f32 dt = static_cast<f32>(now - LastTime) / 1000.0f;
			// Kept up to date while disabled too, so re-enabling does not make one long step.
			LastTime = now;
			if (!Enabled)
				return;

			const SShell shell = {CenterOfEffect,          StrengthOfEffect,
			                      NearestDistanceOfEffect, FurthestDistanceOfEffect,
			                      ColumnDistanceOfEffect,  dt};
			// The shape is chosen once per call, so that the loop itself has no branch.
			const bool tent = NearestDistanceOfEffect != 0.0f;
			const bool column = ColumnDistanceOfEffect != 0.0f;
			if (Radial)
			{
				if (tent)
					column ? push<true, true, true>(shell, particlearray, count)
					       : push<true, false, true>(shell, particlearray, count);
				else
					column ? push<false, true, true>(shell, particlearray, count)
					       : push<false, false, true>(shell, particlearray, count);
			}
			else
			{
				if (tent)
					column ? push<true, true, false>(shell, particlearray, count)
					       : push<true, false, false>(shell, particlearray, count);
				else
					column ? push<false, true, false>(shell, particlearray, count)
					       : push<false, false, false>(shell, particlearray, count);
			}
		}

		void CParticlePushAffector::limitVectorBits(u32 bits)
		{
			VectorBits = bits;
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
