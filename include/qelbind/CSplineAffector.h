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
			//! Makes the affector from its spline and pull.
			/** \param points Control points of the closed spline.
			\param speed Control points a particle's target advances per second of its age.
			\param tightness Hermite tangent scale.
			\param attraction Distance moved towards the target per call.
			\param deleteAtEnd Kill particles that reach the last point. */
			CSplineAffector(core::array<core::vector3df> points, f32 speed, f32 tightness,
			                f32 attraction, bool deleteAtEnd);

			using io::IAttributeExchangingObject::deserializeAttributes;

			//! Moves every particle towards its point on the spline.
			/** \param now Engine time in ms.
			\param particlearray The particles.
			\param count Number of particles. */
			void affect(u32 now, SParticle* particlearray, u32 count) override;

			//! Reads nothing.
			/** \param startIndex First attribute index to read.
			\param in Attributes (unused).
			\param options Options (unused).
			\return startIndex. */
			virtual s32 deserializeAttributes(s32 startIndex, io::IAttributes* in,
			                                  io::SAttributeReadWriteOptions* options = 0);

			//! \return EPAT_NONE: the engine has no type for it.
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
