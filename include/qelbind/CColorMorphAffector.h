// Colours particles by their age, from a list spread over the lifetime or paired with ages.
#ifndef C_COLOR_MORPH_AFFECTOR_H_INCLUDED
#define C_COLOR_MORPH_AFFECTOR_H_INCLUDED

#include <irrlicht.h>

namespace irr
{
	namespace scene
	{
		//! Writes each particle's current colour from its age: with no times the colours are
		//! spread evenly over the particle's life, otherwise colour k ends at age Times[k].
		//! Smooth blends neighbouring colours, otherwise they switch.
		class CColorMorphAffector : public IParticleAffector
		{
		public:
			//! Makes the affector from its colours and optional ages.
			/** \param colors Colours in the order a particle goes through them.
			\param smooth Blend neighbouring colours instead of switching.
			\param times Empty, or the age in ms at which each colour ends. */
			CColorMorphAffector(core::array<video::SColor> colors, bool smooth,
			                    core::array<u32> times);

			using io::IAttributeExchangingObject::deserializeAttributes;

			//! Colours every particle by its age.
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

			//! The timed colour an age falls in, from the slice of the latest affect call on.
			/** \param age Particle age in ms.
			\return The first timed entry that ends after age, or LastSlice + 1. */
			u32 GetCurrentTimeSlice(u32 age) const;

		private:
			core::array<video::SColor> Colors;
			core::array<u32> Times;
			bool Smooth;
			u32 LastSlice;
		};
	} // namespace scene
} // namespace irr

#endif
