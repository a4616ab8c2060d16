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
			virtual ~IWindGenerator() {}

			virtual void setStrength(f32 strength) = 0;
			virtual void setRegularity(f32 regularity) = 0;
			virtual f32 getStrength() const = 0;
			virtual f32 getRegularity() const = 0;

			//! Only x and z of the position are read; the result is (wind along x, along z).
			virtual core::vector2df getWind(const core::vector3df& position, u32 timeMs) = 0;
		};

		//! A new generator with reference count 1, owned by the caller. A regularity of 0
		//! divides by zero: pass a non-zero one.
		IWindGenerator* createWindGenerator(f32 strength, f32 regularity);

		//! Integer hash of x in (-1, 1].
		f32 rndGenerator(s32 x);
		//! a blended toward b by x in [0, 1] along a cosine curve.
		f32 cosInterpolater(f32 a, f32 b, f32 x);
		//! Hash of x smoothed with its two neighbours.
		f32 windSmoother(s32 x);
		//! Smoothed hash interpolated between the integers around x.
		f32 noiseInterpolate(f32 x);
		//! Four octaves of noiseInterpolate; within about +-1.875.
		f32 noise(f32 x);
	} // namespace scene
} // namespace irr

#endif
