/*
 * Lets an emitter run for a set time, then silences it by setting both of its particle rates to 0.
 * The first enabled affect call only starts the clock, and a later one that finds the time reached
 * also disables the affector. The particles themselves are left untouched.
 */
#include "qelbind/CParticleEmissionAffector.h"

#include <cstring>

namespace irr
{
	namespace scene
	{
		CParticleEmissionAffector::CParticleEmissionAffector(u32 emissionTime,
		                                                     IParticleEmitter* emitter)
		    : Emitter(emitter), EmissionTime(emissionTime ? emissionTime : 1000), StartTime(0)
		{
			// The node releases its emitter when another replaces it or the node goes: the
			// reference keeps the pointer valid until the affector itself is released.
			if (Emitter)
				Emitter->grab();
		}

		CParticleEmissionAffector::~CParticleEmissionAffector()
		{
			if (Emitter)
				Emitter->drop();
		}

		void CParticleEmissionAffector::serializeAttributes(io::IAttributes* out,
		                                                    io::SAttributeReadWriteOptions*) const
		{
			out->addFloat("EmissionTime", static_cast<f32>(EmissionTime));
		}

		s32 CParticleEmissionAffector::deserializeAttributes(s32 startIndex, io::IAttributes* in,
		                                                     io::SAttributeReadWriteOptions*)
		{
			const c8* name = in->getAttributeName(startIndex);
			if (!name || std::strcmp(name, "EmissionTime") != 0)
				return startIndex;
			EmissionTime = static_cast<u32>(in->getAttributeAsFloat(startIndex));
			return startIndex + 1;
		}

		void CParticleEmissionAffector::affect(u32 now, SParticle*, u32)
		{
			if (!Enabled)
				return;
			// Zero means not started, so a call at time 0 leaves the clock unset.
			if (StartTime == 0)
			{
				StartTime = now;
				return;
			}
			// Started at 5000 with a time of 1000, a call at 5999 returns and one at 6000 stops
			// the emitter.
			if (now - StartTime < EmissionTime)
				return;
			if (Emitter)
			{
				Emitter->setMaxParticlesPerSecond(0);
				Emitter->setMinParticlesPerSecond(0);
			}
			// StartTime is kept, so re-enabling alone starts no new period.
			Enabled = false;
		}

		void CParticleEmissionAffector::setEmissionTime(u32 emissionTime)
		{
			EmissionTime = emissionTime;
		}

		u32 CParticleEmissionAffector::getEmissionTime() const
		{
			return EmissionTime;
		}
	} // namespace scene
} // namespace irr
