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
			//! An emission time of 0 means 1000 ms. Holds a reference to the emitter.
			CParticleEmissionAffector(u32 emissionTime, IParticleEmitter* emitter);
			~CParticleEmissionAffector() override;

			void serializeAttributes(io::IAttributes* out,
			                         io::SAttributeReadWriteOptions* options = 0) const override;
			using io::IAttributeExchangingObject::deserializeAttributes;

			void affect(u32 now, SParticle* particlearray, u32 count) override;

			//! Reads "EmissionTime" at startIndex; returns the next index to read.
			virtual s32 deserializeAttributes(s32 startIndex, io::IAttributes* in,
			                                  io::SAttributeReadWriteOptions* options = 0);

			E_PARTICLE_AFFECTOR_TYPE getType() const override { return EPAT_NONE; }

			virtual void setEmissionTime(u32 emissionTime);
			virtual u32 getEmissionTime() const;

		private:
			IParticleEmitter* Emitter;
			u32 EmissionTime;
			u32 StartTime;
		};
	} // namespace scene
} // namespace irr

#endif
