#include "nodes/qelrandom.h"

namespace
{
	// glibc's TYPE_3: 31 words of state, the second tap 3 words ahead.
	const int Degree = 31;
	const int Separation = 3;

	struct SState
	{
		std::int32_t Words[Degree];
		int Front, Rear;

		explicit SState(std::uint32_t seed) { seed32(seed); }

		void seed32(std::uint32_t seed)
		{
			if (seed == 0)
				seed = 1;
			Words[0] = static_cast<std::int32_t>(seed);
			// 16807 × word mod 2^31 − 1 by Schrage's method, as glibc does it: the word is a
			// signed 32-bit value (a seed from 2^31 up enters negative), the steps are wider.
			std::int32_t word = static_cast<std::int32_t>(seed);
			for (int i = 1; i < Degree; ++i)
			{
				const std::int64_t hi = word / 127773;
				const std::int64_t lo = word % 127773;
				word = static_cast<std::int32_t>(16807 * lo - 2836 * hi);
				if (word < 0)
					word += 2147483647;
				Words[i] = word;
			}
			Front = Separation;
			Rear = 0;
			for (int i = 0; i < 10 * Degree; ++i)
				next();
		}

		std::int32_t next()
		{
			const std::uint32_t sum =
			    static_cast<std::uint32_t>(Words[Front]) + static_cast<std::uint32_t>(Words[Rear]);
			Words[Front] = static_cast<std::int32_t>(sum);
			Front = Front + 1 == Degree ? 0 : Front + 1;
			Rear = Rear + 1 == Degree ? 0 : Rear + 1;
			return static_cast<std::int32_t>(sum >> 1);
		}
	};

	// Drawn from the render thread only, as the nodes that use it are.
	SState state(1);
} // namespace

namespace qel
{
	void seedRandom(std::uint32_t seed)
	{
		state.seed32(seed);
	}

	std::int32_t random()
	{
		return state.next();
	}
} // namespace qel
