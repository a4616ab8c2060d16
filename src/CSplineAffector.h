// Steers particles towards a point running along a closed spline, by particle age.
#ifndef C_SPLINE_AFFECTOR_H_INCLUDED
#define C_SPLINE_AFFECTOR_H_INCLUDED

#include <irrlicht.h>

namespace irr
{
	namespace scene
	{
		//! Each call moves every particle a fixed distance (Attraction) towards its point on the
		//! closed Hermite spline through Points, Speed control points per second of its age on.
		//! With DeleteAtEnd a particle within 1 unit of the last point dies at the next update.
		class CSplineAffector : public IParticleAffector
		{
		public:
			CSplineAffector(core::array<core::vector3df> points, f32 speed, f32 tightness,
			                f32 attraction, bool deleteAtEnd);

			using io::IAttributeExchangingObject::deserializeAttributes;

			void affect(u32 now, SParticle* particlearray, u32 count) override;

			//! Reads nothing: returns startIndex.
			virtual s32 deserializeAttributes(s32 startIndex, io::IAttributes* in,
			                                  io::SAttributeReadWriteOptions* options = 0);

			E_PARTICLE_AFFECTOR_TYPE getType() const override { return EPAT_NONE; }

		private:
			core::array<core::vector3df> Points;
			f32 Speed;
			f32 Tightness;
			f32 Attraction;
			bool DeleteAtEnd;
		};
	} // namespace scene
} // namespace irr

#endif
