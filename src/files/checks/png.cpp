// PNG: the chunks, each inside the file, the header first with a size the engine's image can
// hold, and the end chunk last. The engine sizes its image and row pointers from the header
// alone.
#include "files/checks/qelcheckbytes.h"

namespace qel
{
	namespace checks
	{
		namespace
		{
			const char* headerRefusal(const Bytes& b, std::size_t at, std::uint32_t length)
			{
				if (length != 13)
					return "header chunk of the wrong size";
				const std::uint32_t width = b.be32(at), height = b.be32(at + 4);
				const std::uint32_t depth = b.u8(at + 8), colour = b.u8(at + 9);
				const bool depthFits =
				    colour == 0
				        ? (depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16)
				    : colour == 3 ? (depth == 1 || depth == 2 || depth == 4 || depth == 8)
				                  : (colour == 2 || colour == 4 || colour == 6) &&
				                        (depth == 8 || depth == 16);
				if (!depthFits)
					return "unsupported colour type or bit depth";
				if (b.u8(at + 10) != 0 || b.u8(at + 11) != 0 || b.u8(at + 12) > 1)
					return "unsupported compression, filter or interlace method";
				// Decoded as 8 bits per channel into RGB or ARGB.
				return imageSizeRefusal(width, height, 4);
			}
		} // namespace

		const char* checkPng(const Bytes& b)
		{
			static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
			if (!b.has(0, 8) || std::memcmp(b.data, signature, 8) != 0)
				return "not a PNG file";
			bool header = false;
			for (std::size_t p = 8;;)
			{
				if (!b.has(p, 8))
					return "chunk header cut off";
				const std::uint32_t length = b.be32(p);
				if (length > 0x7fffffffu || !b.has(p + 8, std::uint64_t(length) + 4))
					return "chunk runs past the end of the file";
				if (!header && !b.tag(p + 4, "IHDR"))
					return "header chunk not first";
				if (!header)
				{
					if (const char* reason = headerRefusal(b, p + 8, length))
						return reason;
					header = true;
				}
				if (b.tag(p + 4, "IEND"))
					return nullptr;
				p += 12 + std::size_t(length);
			}
		}
	} // namespace checks
} // namespace qel
