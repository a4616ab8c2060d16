// A source of wind over the ground, and the value noise the library's own generator is made of.
#ifndef I_WIND_GENERATOR_H_INCLUDED
#define I_WIND_GENERATOR_H_INCLUDED

#include <irrlicht.h>

namespace irr
{
	namespace scene
	{
		//! Gives the horizontal wind at a point of the ground and a time. Reference counted so
		//! that a node can be handed any wind source and share it.
		class IWindGenerator : public IReferenceCounted
		{
		public:
			//! Releases nothing of its own.
			virtual ~IWindGenerator() {}

			//! Sets how hard the wind blows.
			/** \param strength Scale of the wind (any sign; not checked). */
			virtual void setStrength(f32 strength) = 0;
			//! Sets how slowly the wind turns.
			/** \param regularity Non-zero divisor of the time: the larger, the calmer. */
			virtual void setRegularity(f32 regularity) = 0;
			//! \return The strength last set.
			virtual f32 getStrength() const = 0;
			//! \return The regularity last set.
			virtual f32 getRegularity() const = 0;

			//! The wind at a point of the ground.
			/** \param position Only x and z are read.
			\param timeMs Engine time in milliseconds.
			\return (wind along x, wind along z). */
			virtual core::vector2df getWind(const core::vector3df& position, u32 timeMs) = 0;
		};

		//! Makes the library's own wind generator from value noise.
		/** \param strength Scale of the wind.
		\param regularity Non-zero divisor of the time (0 divides by zero).
		\return A new generator with reference count 1, owned by the caller. */
		IWindGenerator* createWindGenerator(f32 strength, f32 regularity);

		//! Integer hash.
		/** \param x Any integer (wraps as signed 32-bit).
		\return A value in (-1, 1], always the same for the same x. */
		f32 rndGenerator(s32 x);
		//! Blends a toward b along a cosine curve.
		/** \param a Value at x = 0.
		\param b Value at x = 1.
		\param x Blend factor, normally in [0, 1].
		\return The blended value. */
		f32 cosInterpolater(f32 a, f32 b, f32 x);
		//! Hash smoothed with its two neighbours.
		/** \param x Any integer.
		\return Half the hash of x plus a quarter of each neighbour's. */
		f32 windSmoother(s32 x);
		//! Smoothed hash between the integers around x.
		/** \param x Any real; truncated toward zero for the cell.
		\return The cosine blend of the two smoothed hashes. */
		f32 noiseInterpolate(f32 x);
		//! Four octaves of noiseInterpolate.
		/** \param x Any real.
		\return A value within about +-1.875. */
		f32 noise(f32 x);
	} // namespace scene
} // namespace irr

#endif
