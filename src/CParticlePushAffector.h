// Pushes particles inside a spherical shell around a movable centre.
#ifndef C_PARTICLE_PUSH_AFFECTOR_H_INCLUDED
#define C_PARTICLE_PUSH_AFFECTOR_H_INCLUDED

#include <irrlicht.h>

namespace irr
{
	namespace scene
	{
		//! Moves particles within [nearest, nearest + width) of its centre by a strength per
		//! second, with a falloff across the shell, an optional column falloff around the vertical
		//! line through the centre and an optional radial direction. Positions change directly;
		//! velocities are left alone.
		class CParticlePushAffector : public IParticleAffector
		{
		public:
			//! The shell width becomes furthest minus nearest.
			CParticlePushAffector(const core::vector3df& center, const core::vector3df& strength,
			                      f32 furthest, f32 nearest, f32 column, bool radial);

			void serializeAttributes(io::IAttributes* out,
			                         io::SAttributeReadWriteOptions* options = 0) const override;
			using io::IAttributeExchangingObject::deserializeAttributes;

			void affect(u32 now, SParticle* particlearray, u32 count) override;

			//! Reads "FurthestDistanceOfEffect" at startIndex; returns the next index to read.
			virtual s32 deserializeAttributes(s32 startIndex, io::IAttributes* in,
			                                  io::SAttributeReadWriteOptions* options = 0);

			E_PARTICLE_AFFECTOR_TYPE getType() const override { return EPAT_NONE; }

			//! Sets the shell width itself, not the outer radius.
			virtual void setFurthestDistanceOfEffect(f32 width);
			//! Moves the inner radius; the width stays, so the outer edge moves too.
			virtual void setNearestDistanceOfEffect(f32 nearest);
			virtual void setColumnDistanceOfEffect(f32 column);
			virtual void setCenterOfEffect(const core::vector3df& center);
			virtual void setStrengthOfEffect(const core::vector3df& strength);
			//! The shell width.
			virtual f32 getFurthestDistanceOfEffect() const;

			//! Caps the vector width of the particle loop, in bits (128, 256 or 512; by default
			//! the widest the processor has), so that each variant can be checked.
			static void limitVectorBits(u32 bits);

		private:
			core::vector3df CenterOfEffect;
			core::vector3df StrengthOfEffect;
			f32 FurthestDistanceOfEffect;
			f32 NearestDistanceOfEffect;
			f32 ColumnDistanceOfEffect;
			bool Radial;
			u32 LastTime;
		};
	} // namespace scene
} // namespace irr

#endif
