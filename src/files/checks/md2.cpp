// Quake 2 models: the header's counts against the format's limits, the tables inside the file, and
// every triangle's indexes inside their tables.
#include "files/checks/qelcheckbytes.h"

namespace qel
{
	namespace checks
	{
		// Returns null for an acceptable file, otherwise the reason for refusing it. Each test
		// relies on those before it, so their order matters.
		const char* checkMd2(const Bytes& b)
		{
			if (!b.has(0, 68))
				return "shorter than an MD2 header";
			if (b.u32(0) != 0x32504449 || b.u32(4) != 8)
				return "not an MD2 version 8 file";
			const std::int32_t frameSize = b.s32(16), vertices = b.s32(24), texcoords = b.s32(28),
			                   triangles = b.s32(32), frames = b.s32(40), offTexcoords = b.s32(48),
			                   offTriangles = b.s32(52), offFrames = b.s32(56);
			if (frames < 1 || frames > 512 || vertices < 1 || vertices > 2048 || triangles < 1 ||
			    triangles > 4096 || texcoords < 1 || texcoords > 65536)
				return "counts outside the format's limits";
			// The count limits above keep this arithmetic small: 2048 vertices need at least 8232
			// bytes, still under the cap of 8320.
			if (frameSize < 40 + 4 * vertices || frameSize > 2048 * 4 + 128)
				return "frame size does not match the vertex count";
			if (offTexcoords < 0 || offTriangles < 0 || offFrames < 0 ||
			    !b.has(offTexcoords, std::uint64_t(texcoords) * 4) ||
			    !b.has(offTriangles, std::uint64_t(triangles) * 12) ||
			    !b.has(offFrames, std::uint64_t(frameSize) * frames))
				return "a table runs past the end of the file";
			for (std::int32_t t = 0; t < triangles; ++t)
				for (int i = 0; i < 3; ++i)
				{
					// Twelve bytes a triangle: three 16-bit vertex indexes, then three texture
					// coordinate indexes. For triangle 2, corner 1, the reads are at offTriangles
					// + 26 and + 32.
					const std::size_t at = std::size_t(offTriangles) + 12 * t;
					if (b.u16(at + 2 * i) >= std::uint32_t(vertices) ||
					    b.u16(at + 6 + 2 * i) >= std::uint32_t(texcoords))
						return "triangle index outside its table";
				}
			return nullptr;
		}
	} // namespace checks
} // namespace qel
