// The library's own random numbers: glibc's rand() sequence on every platform.
#include "nodes/qelrandom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

namespace
{
	TEST(Random, SeedsGiveGlibcsSequences)
	{
		// glibc's rand() after srand(seed), taken from glibc itself: pinned here so that every
		// platform's build checks against the same numbers.
		const struct
		{
			std::uint32_t seed;
			std::int32_t first[3];
		} cases[] = {
		    {1, {1804289383, 846930886, 1681692777}},
		    {0, {1804289383, 846930886, 1681692777}}, // 0 counts as 1
		    {2024, {742133555, 1180362363, 1165600424}},
		    {0xffffffa1u,
		     {931457410, 1579158213, 1558719574}}, // a negative grid seed arrives unsigned
		};
		for (const auto& c : cases)
		{
			qel::seedRandom(c.seed);
			for (std::int32_t expected : c.first)
				EXPECT_EQ(expected, qel::random()) << c.seed;
		}
	}

#if defined(__GLIBC__)
	// Against the C library itself, far into the sequence (only glibc has this generator).
	TEST(Random, MatchesGlibcsRandNumberForNumber)
	{
		for (unsigned seed : {1u, 7u, 101u, 4242u, 0x80000000u, 0xffffffffu})
		{
			std::srand(seed);
			qel::seedRandom(seed);
			for (int i = 0; i < 10000; ++i)
				ASSERT_EQ(std::rand(), qel::random()) << seed << " at " << i;
		}
	}
#endif
} // namespace
