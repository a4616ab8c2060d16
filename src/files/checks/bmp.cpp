// Windows bitmaps: the header, the rows of an uncompressed file and the run-length codes of a
// compressed one, each checked the way the engine's reader walks them.
#include "files/checks/qelcheckbytes.h"

#include <cstdint>

namespace qel
{
	namespace checks
	{
		namespace
		{
			struct BmpHeader
			{
				std::uint32_t offset;
				std::int32_t width, height;
				std::uint32_t bpp, compression;
				std::int32_t lineData, pitch; //!< a row with its padding, and the padding
				std::uint32_t dataSize, paletteSize;
				std::size_t available; //!< bytes from the pixel data to the end of the file
			};

			const char* headerRefusal(const Bytes& b, BmpHeader& h)
			{
				if (h.offset < 54 || h.offset > b.size)
					return "pixel data offset outside the file";
				if (h.width <= 0 || h.height <= 0)
					return "width or height not positive";
				if (const char* reason = imageSizeRefusal(h.width, h.height, 4))
					return reason;
				const std::uint32_t bpp = h.bpp;
				if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
					return "unsupported bits per pixel";
				if ((h.compression == 1 && bpp != 8) || (h.compression == 2 && bpp != 4))
					return "compression does not match the bits per pixel";
				return nullptr;
			}

			//! The row layout exactly as the engine computes it, in float.
			void rowLayout(BmpHeader& h)
			{
				float t = h.width * (h.bpp / 8.0f);
				std::int32_t widthInBytes = static_cast<std::int32_t>(t);
				t -= widthInBytes;
				if (t != 0.0f)
					++widthInBytes;
				h.lineData = widthInBytes + (4 - widthInBytes % 4) % 4;
				h.pitch = h.lineData - widthInBytes;
			}

			//! The rows are read from a buffer of the declared data size; palette indexes
			//! are looked up unchecked.
			const char* uncompressedRefusal(const Bytes& b, const BmpHeader& h)
			{
				const std::uint64_t rows = std::uint64_t(h.lineData) * h.height;
				if (rows > h.available || rows > h.dataSize)
					return "pixel rows run past the end of the file or the declared data";
				if (h.bpp != 4 && h.bpp != 8)
					return nullptr;
				const std::uint8_t* in = b.data + h.offset;
				for (std::int32_t y = 0; y < h.height; ++y)
				{
					const std::uint8_t* row = in + std::size_t(y) * h.lineData;
					for (std::int32_t x = 0; x < h.width; ++x)
					{
						const std::uint32_t index =
						    h.bpp == 8 ? row[x] : (row[x / 2] >> (x % 2 ? 0 : 4)) & 0x0f;
						if (index >= h.paletteSize)
							return "colour index outside the palette";
					}
				}
				return nullptr;
			}

			//! Run-length data: the engine never stops at the end of its input and writes
			//! runs without bounds, so every read and write must stay inside. The 4-bit
			//! reader's absolute runs add to their first data byte instead of moving on (one
			//! per two pixels), and an even run reads its next command from that byte.
			struct RleReplay
			{
				const std::uint8_t* in;
				std::size_t n;
				bool eightBit;
				std::uint64_t lineWidth, destSize;
				std::size_t patchedAt = SIZE_MAX;
				std::uint32_t patchedValue = 0;
				std::uint64_t d = 0, line = 0;
				std::size_t p = 0;
				int shift = 4;

				std::uint32_t at(std::size_t i) const
				{
					return i == patchedAt ? patchedValue : in[i];
				}
				bool nibble()
				{
					if (d >= destSize)
						return false;
					shift -= 4;
					if (shift < 0)
					{
						shift = 4;
						++d;
					}
					return true;
				}
				bool nibbles(std::uint32_t count)
				{
					for (std::uint32_t i = 0; i < count; ++i)
						if (!nibble())
							return false;
					return true;
				}
				const char* delta()
				{
					if (p + 2 >= n)
						return "compressed data ends before the image";
					const std::uint32_t x = at(p + 1), y = at(p + 2);
					p += 3;
					if (eightBit)
						d += x + y * lineWidth;
					else
					{
						d += x / 2 + y * lineWidth;
						shift = x % 2 == 0 ? 4 : 0;
					}
					return nullptr;
				}
				const char* absolute(std::uint32_t count)
				{
					++p;
					if (eightBit)
					{
						if (d + count > destSize || p + count > n)
							return "compressed run outside the image";
						d += count;
						p += count;
					}
					else
					{
						if (p >= n)
							return "compressed data ends before the image";
						if (!nibbles(count))
							return "compressed run outside the image";
						patchedValue = (at(p) + count / 2) & 0xff;
						patchedAt = p;
					}
					p += (2 - count % 2) % 2;
					return nullptr;
				}
				//! A zero byte and its code: end of line, end of image, a move or a literal
				//! run. done is set at the end of the image.
				const char* escape(bool& done)
				{
					const std::uint32_t code = at(++p);
					if (code == 0)
					{
						++p;
						d = ++line * lineWidth;
						shift = 4;
						return nullptr;
					}
					if (code == 1)
					{
						done = true;
						return nullptr;
					}
					return code == 2 ? delta() : absolute(code);
				}
				const char* encoded()
				{
					const std::uint32_t count = at(p);
					p += 2;
					if (eightBit ? d + count > destSize : !nibbles(count))
						return "compressed run outside the image";
					if (eightBit)
						d += count;
					return nullptr;
				}
				const char* run()
				{
					bool done = false;
					while (d < destSize && !done)
					{
						if (p + 1 >= n)
							return "compressed data ends before the image";
						if (const char* reason = at(p) == 0 ? escape(done) : encoded())
							return reason;
					}
					return nullptr;
				}
			};

			const char* compressedRefusal(const Bytes& b, const BmpHeader& h)
			{
				const bool eightBit = h.bpp == 8;
				if (h.paletteSize < (eightBit ? 256u : 16u))
					return "compressed bitmap without a full palette";
				const std::uint64_t lineWidth =
				    (eightBit ? std::uint64_t(h.width) : (std::uint64_t(h.width) + 1) / 2) +
				    h.pitch;
				RleReplay replay{b.data + h.offset,
				                 h.available < h.dataSize ? h.available : h.dataSize, eightBit,
				                 lineWidth, lineWidth * h.height};
				return replay.run();
			}
		} // namespace

		const char* checkBmp(const Bytes& b)
		{
			if (!b.has(0, 54))
				return "shorter than a bitmap header";
			if (b.u16(0) != 0x4d42)
				return "not a bitmap";
			BmpHeader h{};
			h.offset = b.u32(10);
			h.width = b.s32(18);
			h.height = b.s32(22);
			h.bpp = b.u16(28);
			h.compression = b.u32(30);
			if (h.compression > 2)
				return nullptr; // the engine refuses these itself
			if (const char* reason = headerRefusal(b, h))
				return reason;
			rowLayout(h);
			h.dataSize = b.u32(34);
			h.dataSize += (4 - h.dataSize % 4) % 4;
			if (!h.dataSize)
				h.dataSize = static_cast<std::uint32_t>(b.size) - h.offset;
			h.available = b.size - h.offset;
			if (h.dataSize > h.available + 3)
				return "pixel data size runs past the end of the file";
			h.paletteSize = (h.offset - 54) / 4;
			return h.compression == 0 ? uncompressedRefusal(b, h) : compressedRefusal(b, h);
		}
	} // namespace checks
} // namespace qel
