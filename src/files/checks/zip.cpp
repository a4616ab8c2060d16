// Archives the engine's zip reader mounts: zip (and pk3) and gzip. The reader walks the local
// headers from the start, and for entries whose sizes follow their data it goes to the central
// directory and from each of its entries back to a local header it takes to be there; it skips
// extra fields in a loop that only ends on exact lengths, reads gzip names and comments until a
// zero that may never come, and allocates every entry's declared size when it is opened.
#include "files/checks/qelcheckbytes.h"

#include <initializer_list>

namespace qel
{
	namespace checks
	{
		namespace
		{
			constexpr std::uint32_t localSignature = 0x04034b50, centralSignature = 0x02014b50,
			                        endSignature = 0x06054b50;
			constexpr std::uint64_t maxEntries = 65535;
			//! Largest entry the library lets the reader allocate, and the most deflate can
			//! expand a byte.
			constexpr std::uint64_t maxEntrySize = std::uint64_t(256) << 20, maxRatio = 1032;

			const char* sizesRefusal(std::uint32_t method, std::uint64_t compressed,
			                         std::uint64_t uncompressed)
			{
				if (method != 0 && method != 8)
					return "an entry's compression method is not read by the library";
				if (uncompressed > maxEntrySize)
					return "an entry declares more than 256 MB";
				if (method == 0 ? compressed != uncompressed
				                : uncompressed > maxRatio * compressed + 1024)
					return "an entry's declared sizes do not match";
				return nullptr;
			}

			//! The local header at p; next is set past its data (unless its sizes follow the
			//! data), descriptor when they do.
			const char* localRefusal(const Bytes& b, std::size_t p, std::size_t& next,
			                         bool& descriptor)
			{
				if (!b.has(p, 30) || b.u32(p) != localSignature)
					return "an entry has no local header";
				const std::uint32_t flags = b.u16(p + 6), method = b.u16(p + 8);
				const std::uint64_t data = std::uint64_t(p) + 30 + b.u16(p + 26) + b.u16(p + 28);
				if (flags & 1)
					return "an entry is encrypted";
				if (data > b.size)
					return "an entry's name or extra field runs past the end of the file";
				descriptor = (flags & 8) != 0;
				if (descriptor)
					return nullptr;
				const std::uint32_t compressed = b.u32(p + 18);
				if (!b.has(data, compressed))
					return "an entry's data runs past the end of the file";
				next = std::size_t(data + compressed);
				return sizesRefusal(method, compressed, b.u32(p + 22));
			}

			//! The reader looks for the end record from 22 bytes before the end towards the
			//! start.
			const char* centralRefusal(const Bytes& b)
			{
				std::size_t end = b.size >= 22 ? b.size - 22 : 0;
				while (end > 0 && !(b.has(end, 22) && b.u32(end) == endSignature))
					--end;
				if (!b.has(end, 22) || b.u32(end) != endSignature)
					return "no central directory";
				// The reader follows central entries while their signature is there, whatever
				// count the end record gives.
				std::size_t p = b.u32(end + 16);
				for (std::uint64_t i = 0; b.has(p, 4) && b.u32(p) == centralSignature; ++i)
				{
					if (i == maxEntries)
						return "more than 65535 entries";
					if (!b.has(p, 46))
						return "a central directory entry is cut off";
					std::size_t next = 0;
					bool descriptor = false;
					if (const char* reason = localRefusal(b, b.u32(p + 42), next, descriptor))
						return reason;
					const std::uint32_t compressed = b.u32(p + 20);
					const std::uint64_t data = std::uint64_t(b.u32(p + 42)) + 30 +
					                           b.u16(b.u32(p + 42) + 26) +
					                           b.u16(b.u32(p + 42) + 28);
					if (!b.has(data, compressed))
						return "an entry's data runs past the end of the file";
					if (const char* reason = sizesRefusal(b.u16(p + 10), compressed, b.u32(p + 24)))
						return reason;
					// The reader seeks past the entry's name, extra field and comment, and
					// stays put when that lies beyond the file.
					p += 46 + std::size_t(b.u16(p + 28)) + b.u16(p + 30) + b.u16(p + 32);
					if (p > b.size)
						return "a central directory entry runs past the end of the file";
				}
				// It reads the next entry's header into the last one's: a signature too short
				// to read is the last one's again, and the loop never ends.
				return b.has(p, 4) ? nullptr : "central directory not followed by its end record";
			}
		} // namespace

		const char* checkZip(const Bytes& b)
		{
			std::size_t p = 0;
			for (std::uint64_t entry = 0; b.has(p, 4) && b.u32(p) == localSignature; ++entry)
			{
				if (entry == maxEntries)
					return "more than 65535 entries";
				bool descriptor = false;
				if (const char* reason = localRefusal(b, p, p, descriptor))
					return reason;
				if (descriptor)
					return centralRefusal(b);
			}
			return nullptr;
		}

		const char* checkGzip(const Bytes& b)
		{
			if (!b.has(0, 10) || b.u16(0) != 0x8b1f)
				return "not a gzip file";
			const std::uint32_t method = b.u8(2), flags = b.u8(3);
			std::size_t p = 10;
			if (flags & 4)
			{
				if (!b.has(p, 2) || !b.has(p + 2, b.u16(p)))
					return "extra field runs past the end of the file";
				p += 2 + b.u16(p);
			}
			for (const std::uint32_t text : {8u, 16u}) // the name, then the comment
				if (flags & text)
				{
					if (!b.terminated(p, b.size))
						return "name or comment not terminated";
					p += std::strlen(reinterpret_cast<const char*>(b.data + p)) + 1;
				}
			if (flags & 2)
				p += 2;
			if (p + 8 > b.size)
				return "compressed data cut off";
			return sizesRefusal(method, b.size - 8 - p, b.u32(b.size - 4));
		}
	} // namespace checks
} // namespace qel
