// A particle affector for tests: copies what the particle system holds when its turn comes.
#ifndef QEL_TEST_PROBE_AFFECTOR_H_INCLUDED
#define QEL_TEST_PROBE_AFFECTOR_H_INCLUDED

#include <irrlicht.h>
#include <vector>

namespace qeltest
{
	//! Add it last, so it sees the particles after every other affector.
	class ProbeAffector : public irr::scene::IParticleAffector
	{
	public:
		void affect(irr::u32 now, irr::scene::SParticle* particles, irr::u32 count) override
		{
			Now = now;
			Seen.assign(particles, particles + count);
		}
		irr::scene::E_PARTICLE_AFFECTOR_TYPE getType() const override
		{
			return irr::scene::EPAT_NONE;
		}
		irr::u32 Now = 0;
		std::vector<irr::scene::SParticle> Seen;
	};
} // namespace qeltest

#endif
