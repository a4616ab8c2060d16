// Switches a particle system's emitter off a set time after the affector first runs.
#ifndef C_PARTICLE_EMISSION_AFFECTOR_H_INCLUDED
#define C_PARTICLE_EMISSION_AFFECTOR_H_INCLUDED

#include <irrlicht.h>

namespace irr
{
	namespace scene
	{
		//! After EmissionTime ms from its first affect call, sets both emission rates of its
		//! emitter to 0 and disables itself: a single burst that then dies out.
		class CParticleEmissionAffector : public IParticleAffector
		{
		public:
			//! Makes the affector; it holds a reference to the emitter.
			/** \param emissionTime Milliseconds of emission; 0 means 1000.
			\param emitter The emitter to switch off. */
			CParticleEmissionAffector(u32 emissionTime, IParticleEmitter* emitter);
			//! Releases the emitter.
			~CParticleEmissionAffector() override;

			//! Writes "EmissionTime".
			/** \param out Attributes to write to.
			\param options Options (unused). */
			void serializeAttributes(io::IAttributes* out,
			                         io::SAttributeReadWriteOptions* options = 0) const override;
			using io::IAttributeExchangingObject::deserializeAttributes;

			//! Starts the clock on the first call; stops the emitter when the time is up.
			/** \param now Engine time in ms.
			\param particlearray The particles (untouched).
			\param count Number of particles. */
			void affect(u32 now, SParticle* particlearray, u32 count) override;

			//! Reads "EmissionTime".
			/** \param startIndex Index of the attribute to read.
			\param in Attributes to read from.
			\param options Options (unused).
			\return The next index to read. */
			virtual s32 deserializeAttributes(s32 startIndex, io::IAttributes* in,
			                                  io::SAttributeReadWriteOptions* options = 0);

			//! \return EPAT_NONE: the engine has no type for it.
			E_PARTICLE_AFFECTOR_TYPE getType() const override { return EPAT_NONE; }

			//! Sets how long the emitter runs.
			/** \param emissionTime Milliseconds from the first affect call. */
			virtual void setEmissionTime(u32 emissionTime);
			//! \return The emission time in milliseconds.
			virtual u32 getEmissionTime() const;

		private:
			IParticleEmitter* Emitter;
			u32 EmissionTime;
			u32 StartTime;
		};
	} // namespace scene
} // namespace irr

#endif
