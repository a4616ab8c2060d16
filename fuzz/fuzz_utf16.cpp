// Any sequence of UTF-16 code units, lone surrogates and all, converted as every text call does.
#include "core/qelglue.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
	std::vector<QEL_WCHAR> text(size / 2 + 1, 0);
	std::memcpy(text.data(), data, size / 2 * 2);
	const auto wide = qel::wide(text.data());
	// Never more characters than units: a pair becomes one, anything else one.
	const wchar_t* converted = wide.c_str();
	std::size_t length = 0;
	while (converted[length])
		++length;
	std::size_t units = 0;
	while (text[units])
		++units;
	if (length > units)
		std::abort();
	return 0;
}
