// JPEG: the marker segments up to the end of the image. The engine hands libjpeg the file's
// bytes with a source that never refills and skips without bounds, so every segment, and the
// coded data after each scan, must end inside the file, with an end-of-image marker; and it keeps
// a row's length in 16 bits.
#include "files/checks/qelcheckbytes.h"

namespace qel
{
	namespace checks
	{
		namespace
		{
			struct JpegWalk
			{
				const Bytes& b;
				std::size_t p = 2;
				bool frame = false;

				//! The marker at p, past any fill bytes; 0 when there is none.
				std::uint32_t marker()
				{
					if (p >= b.size || b.data[p] != 0xff)
						return 0;
					while (p < b.size && b.data[p] == 0xff)
						++p;
					return p < b.size ? 0xff00 | b.data[p++] : 0;
				}

				//! A start of frame: the dimensions the engine allocates from.
				const char* startOfFrame(std::size_t at, std::size_t length)
				{
					if (length < 8)
						return "frame header cut off";
					const std::uint32_t height = b.be16(at + 3), width = b.be16(at + 5),
					                    components = b.u8(at + 7);
					if (height == 0)
						return "height left to a later marker";
					if (components != 1 && components != 3 && components != 4)
						return "unsupported number of colour components";
					// CMYK is read as four components, anything else as three.
					const std::uint32_t out = components == 4 ? 4 : 3;
					if (std::uint64_t(width) * out > 0xffff)
						return "row longer than the engine's 16-bit row length";
					frame = true;
					return imageSizeRefusal(width, height, out);
				}

				//! The coded data after a scan header: up to the first marker that is not a
				//! stuffed zero or a restart.
				const char* scanData()
				{
					for (; p + 1 < b.size; ++p)
					{
						if (b.data[p] != 0xff)
							continue;
						const std::uint8_t next = b.data[p + 1];
						if (next != 0 && next != 0xff && (next < 0xd0 || next > 0xd7))
							return nullptr;
					}
					return "coded data runs to the end of the file";
				}

				const char* segment(std::uint32_t code)
				{
					if (!b.has(p, 2))
						return "marker segment cut off";
					const std::size_t length = b.be16(p);
					if (length < 2 || !b.has(p, length))
						return "marker segment runs past the end of the file";
					const std::size_t at = p;
					p += length;
					const bool sof = code >= 0xffc0 && code <= 0xffcf && code != 0xffc4 &&
					                 code != 0xffc8 && code != 0xffcc;
					if (sof)
						return frame ? "second frame header" : startOfFrame(at, length);
					if (code == 0xffda)
						return frame ? scanData() : "scan before the frame header";
					return nullptr;
				}

				const char* walk()
				{
					for (;;)
					{
						const std::uint32_t code = marker();
						if (!code)
							return "marker expected";
						if (code == 0xffd9)
							return frame ? nullptr : "image ends before its frame header";
						if (code == 0xffd8 || code == 0xff01 || (code >= 0xffd0 && code <= 0xffd7))
							continue; // markers without a segment
						if (const char* reason = segment(code))
							return reason;
					}
				}
			};
		} // namespace

		const char* checkJpeg(const Bytes& b)
		{
			if (!b.has(0, 4) || b.data[0] != 0xff || b.data[1] != 0xd8)
				return "not a JPEG file";
			JpegWalk walk{b};
			return walk.walk();
		}
	} // namespace checks
} // namespace qel
