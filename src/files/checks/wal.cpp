// Quake 2 WAL textures: the header's size, and the first mip level inside the file, which the
// engine reads without asking how much it got.
#include "files/checks/qelcheckbytes.h"

namespace qel
{
	namespace checks
	{
		const char* checkWal(const Bytes& b)
		{
			if (!b.has(0, 100))
				return "shorter than a WAL header";
			const std::uint32_t width = b.u32(32), height = b.u32(36), offset = b.u32(40);
			if (const char* reason = imageSizeRefusal(width, height, 4))
				return reason;
			if (!b.has(offset, std::uint64_t(width) * height))
				return "pixel data runs past the end of the file";
			return nullptr;
		}
	} // namespace checks
} // namespace qel
