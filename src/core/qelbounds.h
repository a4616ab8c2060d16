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

	//! The longest text the engine's word wrap takes (its wrap grows with the square of the
	//! length: 65,536 characters take a fraction of a second, 1 MB over a minute).
	constexpr long long maxWrappedTextLength = 65536;

	//! The largest grass patch edge, in world units.
	constexpr long long maxGrassPatchSize = 4096;

	//! How far from the origin a grass patch reaches (grid cell x patch size) and the largest
	//! map offset: 2^24, where world units stop being exact in single precision, and far from
	//! where the patch's 32-bit sums would wrap.
	constexpr long long maxGrassReach = 1 << 24;

	//! Refuses a pixel offset into an image beyond +-2^24 (no image the engine loads is that
	//! large, and the nodes add their sample counts to it in 32 bits).
	void pixelOffset(int value, const char* what);

	//! Refuses a value outside 0..limit: "smoothing -1 is outside 0 to 1000 passes".
	//! \return The value, for the engine's unsigned type.
	irr::u32 bounded(long long value, long long limit, const char* what, const char* unit);
} // namespace qel

#endif
