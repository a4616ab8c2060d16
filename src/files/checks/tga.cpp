// Truevision TGA: the header, the colour map, and raw or run-length pixel data whose colour
// indexes the engine looks up unchecked.
#include "files/checks/qelcheckbytes.h"

namespace qel
{
	namespace checks
	{
		namespace
		{
			// Reads a TGA header into one layout record, refuses the combinations it does not
			// accept, then measures the colour map and pixel data against the file's size.
			// Run-length images are walked packet by packet without storing pixels, while the
			// other types need one size comparison. Both paths finish by testing colour indexes
			// against the map length.
			struct TgaLayout
			{
				std::uint32_t type, colorMapType, mapLength, mapEntry;
				std::uint32_t width, height, depth;
				bool indexed;
			};

			const char* headerRefusal(const TgaLayout& t)
			{
				if (t.type != 1 && t.type != 2 && t.type != 3 && t.type != 10)
					return "unsupported TGA image type";
				if (t.depth != 8 && t.depth != 16 && t.depth != 24 && t.depth != 32)
					return "unsupported TGA pixel depth";
				if (t.width == 0 || t.height == 0)
					return "width or height is zero";
				if (const char* reason = imageSizeRefusal(t.width, t.height, 4))
					return reason;
				if (t.colorMapType && t.mapEntry != 16 && t.mapEntry != 24 && t.mapEntry != 32)
					return "unsupported colour map entry size";
				if (t.indexed && (!t.colorMapType || t.mapLength == 0))
					return "colour-mapped image without a colour map";
				return nullptr;
			}

			// Reads one byte per index, which holds because indexed is set only at depth 8; the
			// caller must already have bounded count.
			bool indexesFit(const TgaLayout& t, const std::uint8_t* p, std::uint64_t count)
			{
				if (t.indexed)
					for (std::uint64_t i = 0; i < count; ++i)
						if (p[i] >= t.mapLength)
							return false;
				return true;
			}

			const char* runsRefusal(const TgaLayout& t, const std::uint8_t* in,
			                        std::uint64_t available, std::uint64_t imageSize)
			{
				const std::uint32_t bytesPerPixel = t.depth / 8;
				std::uint64_t current = 0, p = 0;
				while (current < imageSize)
				{
					if (p >= available)
						return "compressed data ends before the image";
					const std::uint32_t chunk = in[p++];
					// The low seven bits plus one give the pixel count: at 24 bits, 130 means 3
					// pixels, so 3 bytes are read and 9 produced.
					const std::uint64_t count = chunk < 128 ? chunk + 1 : chunk - 127;
					if (current + count * bytesPerPixel > imageSize)
						return "compressed run outside the image";
					const std::uint64_t read = chunk < 128 ? count * bytesPerPixel : bytesPerPixel;
					// p cannot exceed available here, so the unsigned subtraction does not wrap.
					if (read > available - p)
						return "compressed data ends before the image";
					if (!indexesFit(t, in + p, read))
						return "colour index outside the colour map";
					p += read;
					current += count * bytesPerPixel;
				}
				return nullptr;
			}
		} // namespace

		const char* checkTga(const Bytes& b)
		{
			if (!b.has(0, 18))
				return "shorter than a TGA header";
			TgaLayout t{b.u8(2), b.u8(1), b.u16(5), b.u8(7), b.u16(12), b.u16(14), b.u8(16), false};
			// Depth decides this, not type 1 alone: 8-bit images of types 2 and 10 also need a
			// map.
			t.indexed = t.depth == 8 && t.type != 3;
			if (const char* reason = headerRefusal(t))
				return reason;
			// An empty ID field and 256 entries of 24 bits give 18 + 0 + 768 = 786.
			const std::uint64_t start =
			    18 + b.u8(0) + (t.colorMapType ? std::uint64_t(t.mapLength) * (t.mapEntry / 8) : 0);
			// Must precede the subtraction below, which would otherwise wrap to a huge count.
			if (start > b.size)
				return "colour map runs past the end of the file";
			const std::uint64_t imageSize = std::uint64_t(t.width) * t.height * (t.depth / 8);
			const std::uint8_t* in = b.data + start;
			const std::uint64_t available = b.size - start;
			if (t.type == 10)
				return runsRefusal(t, in, available, imageSize);
			if (imageSize > available)
				return "pixel data runs past the end of the file";
			return indexesFit(t, in, imageSize) ? nullptr : "colour index outside the colour map";
		}
	} // namespace checks
} // namespace qel
