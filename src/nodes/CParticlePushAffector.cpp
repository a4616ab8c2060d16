#include "qelbind/CParticlePushAffector.h"

#include <cmath>
#include <cstring>
#if defined(__SSE2__)
#include <xmmintrin.h>
#endif
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
// GCC 12 takes the undefined pass-through of the unmasked AVX-512 forms for an uninitialised
// read (its bug 105593); the warning is placed in the header itself.
#ifndef __clang__
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <immintrin.h>
#ifndef __clang__
#pragma GCC diagnostic pop
#endif
#endif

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

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define QEL_PUSH_WIDE_VECTORS 1
#endif

			// The positions travel between the records and the arrays four particles to a
			// 128-bit lane: each particle is one 16-byte load (its position and the float after
			// it) and one 16-byte store back (that float as it was read), and a 4 x 4 transpose
			// in each lane turns four particles into four rows. The record's 68-byte stride so
			// costs one load and one store per particle, not three of each.
#if defined(__SSE2__)
			//! Copies whole groups of four from index i on. \return The index after them.
			QEL_PUSH_INLINE u32 copyIn4(const SParticle* p, u32 i, u32 count, f32* x, f32* y,
			                            f32* z, f32* w)
			{
				for (; i + 4 <= count; i += 4)
				{
					const SParticle* g = p + i;
					__m128 a = _mm_loadu_ps(&g[0].pos.X);
					__m128 b = _mm_loadu_ps(&g[1].pos.X);
					__m128 c = _mm_loadu_ps(&g[2].pos.X);
					__m128 d = _mm_loadu_ps(&g[3].pos.X);
					_MM_TRANSPOSE4_PS(a, b, c, d);
					_mm_storeu_ps(x + i, a);
					_mm_storeu_ps(y + i, b);
					_mm_storeu_ps(z + i, c);
					_mm_storeu_ps(w + i, d);
				}
				return i;
			}

			QEL_PUSH_INLINE u32 copyOut4(SParticle* p, u32 i, u32 count, const f32* x, const f32* y,
			                             const f32* z, const f32* w)
			{
				for (; i + 4 <= count; i += 4)
				{
					__m128 a = _mm_loadu_ps(x + i);
					__m128 b = _mm_loadu_ps(y + i);
					__m128 c = _mm_loadu_ps(z + i);
					__m128 d = _mm_loadu_ps(w + i);
					_MM_TRANSPOSE4_PS(a, b, c, d);
					SParticle* g = p + i;
					_mm_storeu_ps(&g[0].pos.X, a);
					_mm_storeu_ps(&g[1].pos.X, b);
					_mm_storeu_ps(&g[2].pos.X, c);
					_mm_storeu_ps(&g[3].pos.X, d);
				}
				return i;
			}
#else
			QEL_PUSH_INLINE u32 copyIn4(const SParticle*, u32 i, u32, f32*, f32*, f32*, f32*)
			{
				return i;
			}
			QEL_PUSH_INLINE u32 copyOut4(SParticle*, u32 i, u32, const f32*, const f32*, const f32*,
			                             const f32*)
			{
				return i;
			}
#endif

#ifdef QEL_PUSH_WIDE_VECTORS
#define QEL_PUSH_TRANSPOSE(type, low, high, shuffle, a, b, c, d)                                   \
	{                                                                                              \
		const type t0 = low(a, b), t1 = low(c, d), t2 = high(a, b), t3 = high(c, d);               \
		a = shuffle(t0, t1, 0x44);                                                                 \
		b = shuffle(t0, t1, 0xee);                                                                 \
		c = shuffle(t2, t3, 0x44);                                                                 \
		d = shuffle(t2, t3, 0xee);                                                                 \
	}
#define QEL_PUSH_TRANSPOSE8(a, b, c, d)                                                            \
	QEL_PUSH_TRANSPOSE(__m256, _mm256_unpacklo_ps, _mm256_unpackhi_ps, _mm256_shuffle_ps, a, b, c, \
	                   d)
#define QEL_PUSH_TRANSPOSE16(a, b, c, d)                                                           \
	QEL_PUSH_TRANSPOSE(__m512, _mm512_unpacklo_ps, _mm512_unpackhi_ps, _mm512_shuffle_ps, a, b, c, \
	                   d)

			//! Eight particles a step: register r loads particle 4k + r into its 128-bit lane k, so
			//! that after the transpose each row holds its coordinate in particle order.
			__attribute__((target("avx2"), always_inline)) inline u32
			copyIn8(const SParticle* p, u32 i, u32 count, f32* x, f32* y, f32* z, f32* w)
			{
				for (; i + 8 <= count; i += 8)
				{
					const SParticle* g = p + i;
					__m256 r[4];
					for (u32 k = 0; k < 4; ++k)
						r[k] =
						    _mm256_insertf128_ps(_mm256_castps128_ps256(_mm_loadu_ps(&g[k].pos.X)),
						                         _mm_loadu_ps(&g[4 + k].pos.X), 1);
					QEL_PUSH_TRANSPOSE8(r[0], r[1], r[2], r[3])
					_mm256_storeu_ps(x + i, r[0]);
					_mm256_storeu_ps(y + i, r[1]);
					_mm256_storeu_ps(z + i, r[2]);
					_mm256_storeu_ps(w + i, r[3]);
				}
				return copyIn4(p, i, count, x, y, z, w);
			}

			__attribute__((target("avx2"), always_inline)) inline u32
			copyOut8(SParticle* p, u32 i, u32 count, const f32* x, const f32* y, const f32* z,
			         const f32* w)
			{
				for (; i + 8 <= count; i += 8)
				{
					__m256 r[4] = {_mm256_loadu_ps(x + i), _mm256_loadu_ps(y + i),
					               _mm256_loadu_ps(z + i), _mm256_loadu_ps(w + i)};
					QEL_PUSH_TRANSPOSE8(r[0], r[1], r[2], r[3])
					SParticle* g = p + i;
					for (u32 k = 0; k < 4; ++k)
					{
						_mm_storeu_ps(&g[k].pos.X, _mm256_castps256_ps128(r[k]));
						_mm_storeu_ps(&g[4 + k].pos.X, _mm256_extractf128_ps(r[k], 1));
					}
				}
				return copyOut4(p, i, count, x, y, z, w);
			}

			//! Sixteen particles a step, loaded as for eight.
			__attribute__((target("avx512f"), always_inline)) inline u32
			copyIn16(const SParticle* p, u32 i, u32 count, f32* x, f32* y, f32* z, f32* w)
			{
				for (; i + 16 <= count; i += 16)
				{
					const SParticle* g = p + i;
					__m512 r[4];
					for (u32 k = 0; k < 4; ++k)
					{
						__m512 row = _mm512_zextps128_ps512(_mm_loadu_ps(&g[k].pos.X));
						row = _mm512_insertf32x4(row, _mm_loadu_ps(&g[4 + k].pos.X), 1);
						row = _mm512_insertf32x4(row, _mm_loadu_ps(&g[8 + k].pos.X), 2);
						r[k] = _mm512_insertf32x4(row, _mm_loadu_ps(&g[12 + k].pos.X), 3);
					}
					QEL_PUSH_TRANSPOSE16(r[0], r[1], r[2], r[3])
					_mm512_storeu_ps(x + i, r[0]);
					_mm512_storeu_ps(y + i, r[1]);
					_mm512_storeu_ps(z + i, r[2]);
					_mm512_storeu_ps(w + i, r[3]);
				}
				return copyIn8(p, i, count, x, y, z, w);
			}

			__attribute__((target("avx512f"), always_inline)) inline u32
			copyOut16(SParticle* p, u32 i, u32 count, const f32* x, const f32* y, const f32* z,
			          const f32* w)
			{
				for (; i + 16 <= count; i += 16)
				{
					__m512 r[4] = {_mm512_loadu_ps(x + i), _mm512_loadu_ps(y + i),
					               _mm512_loadu_ps(z + i), _mm512_loadu_ps(w + i)};
					QEL_PUSH_TRANSPOSE16(r[0], r[1], r[2], r[3])
					SParticle* g = p + i;
					for (u32 k = 0; k < 4; ++k)
					{
						_mm_storeu_ps(&g[k].pos.X, _mm512_castps512_ps128(r[k]));
						_mm_storeu_ps(&g[4 + k].pos.X, _mm512_extractf32x4_ps(r[k], 1));
						_mm_storeu_ps(&g[8 + k].pos.X, _mm512_extractf32x4_ps(r[k], 2));
						_mm_storeu_ps(&g[12 + k].pos.X, _mm512_extractf32x4_ps(r[k], 3));
					}
				}
				return copyOut8(p, i, count, x, y, z, w);
			}
#undef QEL_PUSH_TRANSPOSE16
#undef QEL_PUSH_TRANSPOSE8
#undef QEL_PUSH_TRANSPOSE
#endif

			//! The particles after the whole groups, one at a time; then the padding of a short
			//! block, so that the loop always runs a whole block: a fixed trip count that the
			//! compiler vectorises without a scalar remainder.
			QEL_PUSH_INLINE void tailIn(const SParticle* p, u32 from, u32 count, f32* x, f32* y,
			                            f32* z)
			{
				for (u32 i = from; i < count; ++i)
				{
					x[i] = p[i].pos.X;
					y[i] = p[i].pos.Y;
					z[i] = p[i].pos.Z;
				}
				for (u32 i = count; i < BlockSize; ++i)
					x[i] = y[i] = z[i] = 0.0f;
			}

			QEL_PUSH_INLINE void tailOut(SParticle* p, u32 from, u32 count, const f32* x,
			                             const f32* y, const f32* z)
			{
				for (u32 i = from; i < count; ++i)
				{
					p[i].pos.X = x[i];
					p[i].pos.Y = y[i];
					p[i].pos.Z = z[i];
				}
			}

			//! One block of positions in plain arrays, so that the loop runs over whole vectors
			//! of particles. Inlined into each instruction-set variant below, so that each gets
			//! vectorised for its own width. Every particle takes every step; a mask keeps those
			//! outside the shell as they were (bit for bit).
			template <bool Tent, bool Column, bool Radial>
			QEL_PUSH_INLINE void pushRows(const SShell& shell, f32* x, f32* y, f32* z)
			{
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
			}

#define QEL_PUSH_ALL(name, copyIn, copyOut, attributes)                                            \
	template <bool Tent, bool Column, bool Radial>                                                 \
	attributes void name(const SShell& shell, SParticle* particles, u32 count)                     \
	{                                                                                              \
		for (u32 first = 0; first < count; first += BlockSize)                                     \
		{                                                                                          \
			SParticle* p = particles + first;                                                      \
			const u32 n = core::min_(BlockSize, count - first);                                    \
			f32 x[BlockSize], y[BlockSize], z[BlockSize], w[BlockSize];                            \
			const u32 whole = copyIn(p, 0, n, x, y, z, w);                                         \
			tailIn(p, whole, n, x, y, z);                                                          \
			pushRows<Tent, Column, Radial>(shell, x, y, z);                                        \
			copyOut(p, 0, whole, x, y, z, w);                                                      \
			tailOut(p, whole, n, x, y, z);                                                         \
		}                                                                                          \
	}
			QEL_PUSH_ALL(pushAll, copyIn4, copyOut4, )
#ifdef QEL_PUSH_WIDE_VECTORS
#ifdef __clang__
#define QEL_PUSH_AVX512 "avx512f,avx512vl,avx512dq"
#else
#define QEL_PUSH_AVX512 "avx512f,avx512vl,avx512dq,prefer-vector-width=512"
#endif
			// Wider vectors where the processor has them; the results stay the same bits.
			QEL_PUSH_ALL(pushAllAvx2, copyIn8, copyOut8, __attribute__((target("avx2"))))
			QEL_PUSH_ALL(pushAllAvx512, copyIn16, copyOut16,
			             __attribute__((target(QEL_PUSH_AVX512))))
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
