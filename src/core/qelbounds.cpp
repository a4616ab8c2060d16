/*
 * Range checks that throw through refuse, so the caller's next statement sees only accepted
 * values.
 */
#include "core/qelbounds.h"
#include "core/qelglue.h"

namespace qel
{
	irr::u32 bounded(long long value, long long limit, const char* what, const char* unit)
	{
		if (value < 0 || value > limit)
			refuse("%s %lld is outside 0 to %lld %s", what, value, limit, unit);
		return static_cast<irr::u32>(value);
	}

	void pixelOffset(int value, const char* what)
	{
		// Widened before negation, because negating INT_MIN would overflow an int.
		const long long magnitude = value < 0 ? -static_cast<long long>(value) : value;
		if (magnitude > (1 << 24))
			refuse("%s %d is beyond the largest image offset (%d either way)", what, value,
			       1 << 24);
	}
} // namespace qel
