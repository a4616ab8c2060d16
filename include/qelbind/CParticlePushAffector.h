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
			//! How the library names the class when it refuses a handle of another kind.
			static constexpr const char* KindName = "a push affector";

			//! The shell width becomes furthest minus nearest.
			//! \param center Centre of the shell, in particle space. \param strength Push per
			//! second at full effect, per axis. \param furthest Outer radius. \param nearest
			//! Inner radius. \param column Radius of the column falloff; 0 for none.
			//! \param radial Push away from the centre instead of along the strength.
			CParticlePushAffector(const core::vector3df& center, const core::vector3df& strength,
			                      f32 furthest, f32 nearest, f32 column, bool radial);

			//! Writes "FurthestDistanceOfEffect", the shell width, and nothing else.
			//! \param out The attributes to add to. \param options Ignored.
			void serializeAttributes(io::IAttributes* out,
			                         io::SAttributeReadWriteOptions* options = 0) const override;
			using io::IAttributeExchangingObject::deserializeAttributes;

			//! Moves the particles in the shell; the first call only records the time.
			//! \param now Engine time in milliseconds. \param particlearray The particles.
			//! \param count Their number.
			void affect(u32 now, SParticle* particlearray, u32 count) override;

			//! Reads "FurthestDistanceOfEffect" at startIndex.
			//! \param startIndex Index in the attributes to read. \param in The attributes.
			//! \param options Ignored.
			//! \return The next index to read: startIndex + 1, or startIndex when the attribute
			//! there has another name.
			virtual s32 deserializeAttributes(s32 startIndex, io::IAttributes* in,
			                                  io::SAttributeReadWriteOptions* options = 0);

			//! \return EPAT_NONE: the engine has no type for this affector.
			E_PARTICLE_AFFECTOR_TYPE getType() const override { return EPAT_NONE; }

			//! Sets the shell width itself, not the outer radius. \param width The width.
			virtual void setFurthestDistanceOfEffect(f32 width);
			//! Moves the inner radius; the width stays, so the outer edge moves too.
			//! \param nearest The inner radius.
			virtual void setNearestDistanceOfEffect(f32 nearest);
			//! \param column Radius of the column falloff; 0 switches it off.
			virtual void setColumnDistanceOfEffect(f32 column);
			//! \param center Centre of the shell, in particle space.
			virtual void setCenterOfEffect(const core::vector3df& center);
			//! \param strength Push per second at full effect, per axis.
			virtual void setStrengthOfEffect(const core::vector3df& strength);
			//! \return The shell width.
			virtual f32 getFurthestDistanceOfEffect() const;

			//! Caps the vector width of the particle loop, in bits (128, 256 or 512; by default
			//! the widest the processor has), so that each variant can be checked.
			//! \param bits The widest vectors any push affector may use, in bits.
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
