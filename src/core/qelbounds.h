// Sizes the engine takes without a bound of its own: each is refused past a stated limit with
// a line, compared in 64 bits so that no product or sum wraps first.
#ifndef QEL_BOUNDS_H_INCLUDED
#define QEL_BOUNDS_H_INCLUDED

#include <irrlicht.h>

namespace qel
{
	//! The most particles an emitter may make per second: the engine allocates each emission's
	//! particles at once (a rate of 2e9 took past 3 GB).
	constexpr long long maxParticleRate = 1000000;

	//! The most smoothing passes a terrain takes: each walks every sample (100,000 passes of
	//! a 256² map take 90 s).
	constexpr long long maxSmoothingPasses = 1000;

	//! Refuses a value outside 0..limit: "smoothing -1 is outside 0 to 1000 passes".
	//! \return The value, for the engine's unsigned type.
	irr::u32 bounded(long long value, long long limit, const char* what, const char* unit);
} // namespace qel

#endif
