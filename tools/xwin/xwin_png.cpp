// The PNG writer of xwin.h, the same on every platform.
#include "xwin.h"

#include <algorithm>
#include <cstdio>

namespace xwin
{
	namespace
	{
		// Must be filled by initCrc before crc reads it; writePng does this before its first
		// chunk.
		uint32_t crcTable[256];

		void initCrc()
		{
			for (uint32_t n = 0; n < 256; ++n)
			{
				// Eight shift steps per byte value: 128 shifts down to 1 in seven, and the eighth
				// leaves 0xEDB88320 in crcTable[128].
				uint32_t c = n;
				for (int k = 0; k < 8; ++k)
					c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
				crcTable[n] = c;
			}
		}

		// Returns the running value without the final inversion, which chunk applies when it
		// stores the result.
		uint32_t crc(const unsigned char* data, size_t size, uint32_t c = 0xffffffffu)
		{
			for (size_t i = 0; i < size; ++i)
				c = crcTable[(c ^ data[i]) & 0xff] ^ (c >> 8);
			return c;
		}

		void put32(std::vector<unsigned char>& out, uint32_t v)
		{
			for (int s = 24; s >= 0; s -= 8)
				out.push_back(static_cast<unsigned char>(v >> s));
		}

		void chunk(FILE* f, const char* type, const std::vector<unsigned char>& data)
		{
			// The checksum covers the type and the data together, while the length in front counts
			// the data alone.
			std::vector<unsigned char> body(type, type + 4);
			body.insert(body.end(), data.begin(), data.end());
			std::vector<unsigned char> head;
			put32(head, static_cast<uint32_t>(data.size()));
			std::vector<unsigned char> tail;
			put32(tail, crc(body.data(), body.size()) ^ 0xffffffffu);
			fwrite(head.data(), 1, head.size(), f);
			fwrite(body.data(), 1, body.size(), f);
			fwrite(tail.data(), 1, tail.size(), f);
		}
	} // namespace

	bool writePng(const Image& image, const std::string& path)
	{
		if (image.empty())
			return false;
		initCrc();
		FILE* f = fopen(path.c_str(), "wb");
		if (!f)
			return false;
		const unsigned char signature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
		fwrite(signature, 1, 8, f);
		std::vector<unsigned char> header;
		put32(header, image.width);
		put32(header, image.height);
		// 8 bits per channel, colour type 2 (RGB without alpha), then default compression, default
		// filtering and no interlacing.
		header.insert(header.end(), {8, 2, 0, 0, 0});
		chunk(f, "IHDR", header);

		std::vector<unsigned char> raw;
		raw.reserve(static_cast<size_t>(image.height) * (image.width * 3 + 1));
		for (int y = 0; y < image.height; ++y)
		{
			// Each row starts with filter type 0 (unfiltered), hence the extra 1 per row in the
			// reserve.
			raw.push_back(0);
			for (int x = 0; x < image.width; ++x)
			{
				raw.push_back(image.red(x, y));
				raw.push_back(image.green(x, y));
				raw.push_back(image.blue(x, y));
			}
		}
		// zlib stream of stored blocks: no compressor needed.
		std::vector<unsigned char> z = {0x78, 0x01};
		// Adler-32 of the unpacked bytes, so block headers stay out of it.
		uint32_t a = 1, b = 0;
		for (unsigned char c : raw)
		{
			a = (a + c) % 65521;
			b = (b + a) % 65521;
		}
		// A stored block's length field has 16 bits, so 70000 bytes become a block of 65535
		// flagged 0 and a last one of 4465 flagged 1.
		for (size_t pos = 0; pos < raw.size() || pos == 0;)
		{
			const size_t n = std::min<size_t>(65535, raw.size() - pos);
			const bool last = pos + n >= raw.size();
			z.push_back(last ? 1 : 0);
			z.push_back(n & 0xff);
			z.push_back(n >> 8);
			// The length is repeated as its complement, low byte first like the length itself.
			z.push_back(~n & 0xff);
			z.push_back((~n >> 8) & 0xff);
			z.insert(z.end(), raw.begin() + pos, raw.begin() + pos + n);
			pos += n;
			if (last)
				break;
		}
		put32(z, (b << 16) | a);
		chunk(f, "IDAT", z);
		chunk(f, "IEND", {});
		return fclose(f) == 0;
	}
} // namespace xwin
