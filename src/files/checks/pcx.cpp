// ZSoft PCX: the header and the run-length lines, replayed against the engine's buffer, which it
// sizes as if every plane were a byte per pixel.
#include "files/checks/qelcheckbytes.h"

namespace qel
{
	namespace checks
	{
		const char* checkPcx(const Bytes& b)
		{
			if (!b.has(0, 128))
				return "shorter than a PCX header";
			if (b.u8(0) != 0x0a || b.u8(2) != 1)
				return "not a run-length PCX file";
			const std::uint32_t bpp = b.u8(3), planes = b.u8(65), bytesPerLine = b.u16(66);
			const std::int32_t width = std::int32_t(b.u16(8)) - std::int32_t(b.u16(4)) + 1;
			const std::int32_t height = std::int32_t(b.u16(10)) - std::int32_t(b.u16(6)) + 1;
			if (width <= 0 || height <= 0)
				return "width or height not positive";
			if (const char* reason =
			        imageSizeRefusal(std::uint32_t(width), std::uint32_t(height), 4))
				return reason;
			// The engine sizes its buffer as if every plane were a byte per pixel, so the
			// 1- and 4-bit layouts read past it.
			if (bpp != 8 || (planes != 1 && planes != 3))
				return "PCX layout the engine's reader overruns";
			if (bytesPerLine < std::uint32_t(width))
				return "line shorter than the image width";
			if (planes == 1 && b.size < 128 + 769)
				return "palette missing";
			const std::uint64_t imageBytes = std::uint64_t(bytesPerLine) * planes * height;
			std::uint64_t offset = 0, lineOffset = 0, lineStart = 0, nextMode = 1;
			std::size_t p = 128;
			while (offset < imageBytes)
			{
				if (p >= b.size)
					return "image data ends early";
				std::uint32_t count = b.data[p++];
				if ((count & 0xc0) == 0xc0)
				{
					count &= 0x3f;
					if (p >= b.size)
						return "image data ends early";
					++p;
				}
				else
					count = 1;
				if (planes == 1)
				{
					if (offset + count > imageBytes)
						return "run outside the image";
				}
				else
					for (std::uint32_t i = 0; i < count; ++i)
					{
						if (lineStart + lineOffset >= imageBytes)
							return "run outside the image";
						lineOffset += 3;
						if (lineOffset >= 3 * std::uint64_t(bytesPerLine))
						{
							lineOffset = nextMode;
							if (++nextMode == 3)
								nextMode = 0;
							if (lineOffset == 0)
								lineStart += 3 * std::uint64_t(bytesPerLine);
						}
					}
				offset += count;
			}
			return nullptr;
		}
	} // namespace checks
} // namespace qel
