// STL meshes: the engine's reader takes a file starting with "solid" as text, which it reads in
// tokens that stop at its end, and any other as binary, whose triangle count it loops over
// whether or not the file holds that many.
#include "files/checks/qelcheckbytes.h"

namespace qel
{
	namespace checks
	{
		const char* checkStl(const Bytes& b)
		{
			if (b.has(0, 5) && std::memcmp(b.data, "solid", 5) == 0)
				return b.size > (std::size_t(64) << 20) ? "STL file larger than 64 MB" : nullptr;
			if (!b.has(0, 84))
				return "shorter than a binary STL header";
			if (std::uint64_t(b.u32(80)) * 50 > b.size - 84)
				return "more triangles declared than the file holds";
			return nullptr;
		}
	} // namespace checks
} // namespace qel
