// The library's own random numbers: the same sequence on every platform, so that clouds and
// grass come out alike on Linux and Windows (msvcrt's rand() is not glibc's, and a program's
// C runtime may not even be the library's).
#ifndef QEL_RANDOM_H_INCLUDED
#define QEL_RANDOM_H_INCLUDED

#include <cstdint>

namespace qel
{
	//! Restarts the sequence, as glibc's srand(seed) does for its rand(); 0 counts as 1. Before
	//! the first call the sequence is seed 1's.
	void seedRandom(std::uint32_t seed);

	//! The next number, 0 to 2^31 - 1: glibc's rand() (its additive TYPE_3 generator) number for
	//! number, so results pinned on Linux before hold everywhere.
	std::int32_t random();
} // namespace qel

#endif
