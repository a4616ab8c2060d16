// Photoshop PSD: the header, the three sections the engine skips by their lengths, and the
// merged image data, raw or PackBits-coded, which the engine decodes without bounds on its
// input or its rows.
#include "files/checks/qelcheckbytes.h"

namespace qel
{
	namespace checks
	{
		namespace
		{
			//! Replays the engine's PackBits decoder over the rows of every channel.
			const char* packBitsRefusal(const Bytes& b, std::size_t counts, std::uint32_t rows,
			                            std::uint32_t width)
			{
				std::uint64_t size = 0;
				for (std::uint32_t y = 0; y < rows; ++y)
					size += b.be16(counts + 2 * std::size_t(y));
				const std::size_t data = counts + 2 * std::size_t(rows);
				if (!b.has(data, size))
					return "compressed rows run past the end of the file";
				std::size_t p = 0;
				for (std::uint32_t y = 0; y < rows; ++y)
				{
					const std::uint32_t count = b.be16(counts + 2 * std::size_t(y));
					std::uint32_t read = 0, written = 0;
					while (read < count)
					{
						if (p >= size)
							return "compressed row reads past its data";
						const int rh = static_cast<std::int8_t>(b.data[data + p++]);
						++read;
						if (rh == -128)
							continue;
						const std::uint32_t run = rh >= 0 ? std::uint32_t(rh) + 1 : 1 - rh;
						const std::uint32_t input = rh >= 0 ? run : 1;
						if (p + input > size)
							return "compressed row reads past its data";
						if ((written += run) > width)
							return "compressed row longer than the image";
						p += input;
						read += input;
					}
				}
				return nullptr;
			}
		} // namespace

		const char* checkPsd(const Bytes& b)
		{
			if (!b.has(0, 26) || !b.tag(0, "8BPS"))
				return "not a PSD file";
			const std::uint32_t version = b.be16(4), channels = b.be16(12), height = b.be32(14),
			                    width = b.be32(18), depth = b.be16(22), mode = b.be16(24);
			if (version != 1 || mode != 3 || depth != 8)
				return nullptr; // the engine refuses these itself
			if (channels < 1 || channels > 56)
				return "channel count outside 1 to 56";
			if (const char* reason = imageSizeRefusal(width, height, 4))
				return reason;
			std::size_t p = 26;
			for (int section = 0; section < 3; ++section)
			{
				if (!b.has(p, 4) || !b.has(p + 4, b.be32(p)))
					return "a section runs past the end of the file";
				p += 4 + std::size_t(b.be32(p));
			}
			if (!b.has(p, 2))
				return "image data cut off";
			const std::uint32_t compression = b.be16(p);
			p += 2;
			if (compression == 0)
			{
				const std::uint64_t planes = channels < 3 ? channels : 3;
				return b.has(p, planes * width * height) ? nullptr : "image data cut off";
			}
			if (compression != 1)
				return nullptr;
			const std::uint64_t rows = std::uint64_t(height) * channels;
			if (!b.has(p, 2 * rows))
				return "row lengths cut off";
			return packBitsRefusal(b, p, static_cast<std::uint32_t>(rows), width);
		}
	} // namespace checks
} // namespace qel
