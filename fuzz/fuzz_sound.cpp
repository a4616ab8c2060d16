// Arbitrary bytes as a sound file: libsndfile's readers and the library's checks behind
// QelLoadSound (channels, rates, truncation, length) must refuse what they cannot play, never
// crash, hang or run out of memory.
#include "core/qelglue.h"
#include "sound/qelsounddecode.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
	if (size > (1u << 20))
		return 0;
	try
	{
		const qel::sound::SDecodedSound sound = qel::sound::decode(data, size, "fuzz");
		(void)sound;
	}
	catch (const qel::SRefusal&)
	{
	}
	return 0;
}
