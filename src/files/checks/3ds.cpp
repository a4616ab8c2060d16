// 3D Studio meshes: the engine's reader replayed chunk by chunk.
#include "files/checks/qelcheckbytes.h"

#include <algorithm>
#include <cstring>

namespace qel
{
	namespace checks
	{
		namespace
		{
			//! Follows the engine's 3DS reader step by step: it trusts chunk lengths only in some
			//! places, counts what it reads in others, and keeps reading when the two disagree, so
			//! only a replay of its own walk tells whether every read stays inside the file, every
			//! string ends, and every loop ends.
			struct Max3dsReplay
			{
				struct Chunk
				{
					std::uint32_t id = 0;
					std::int32_t length = 0;
					std::int64_t read = 0;
				};

				const Bytes& b;
				const char* error = nullptr;
				std::int64_t pos = 0;
				long steps = 0;
				std::uint32_t lists = 0; //!< lists of the current object: the reader keeps only one
				std::int64_t faces = 0;  //!< faces of the current object
				std::int64_t maxGroupFace = -1;

				bool fail(const char* why)
				{
					if (!error)
						error = why;
					return false;
				}
				bool skip(std::int64_t count)
				{
					if (count < 0 || pos + count > std::int64_t(b.size))
						return fail("a read leaves the file");
					pos += count;
					return true;
				}
				bool seekBy(std::int64_t offset)
				{
					if (pos + offset < 0 || pos + offset > std::int64_t(b.size))
						return fail("a seek leaves the file");
					pos += offset;
					return true;
				}
				bool header(Chunk& c)
				{
					if (++steps > 200000)
						return fail("chunks that never end");
					if (!b.has(std::uint64_t(pos), 6))
						return fail("chunk header past the end of the file");
					c.id = b.u16(std::size_t(pos));
					c.length = b.s32(std::size_t(pos) + 2);
					c.read = 6;
					pos += 6;
					return true;
				}
				bool rest(Chunk& c)
				{
					if (!seekBy(c.length - c.read))
						return false;
					c.read = c.length;
					return true;
				}
				bool string(Chunk& c)
				{
					const void* zero = pos < std::int64_t(b.size)
					                       ? std::memchr(b.data + pos, 0, b.size - std::size_t(pos))
					                       : nullptr;
					if (!zero)
						return fail("name not terminated");
					const std::int64_t length =
					    static_cast<const std::uint8_t*>(zero) - b.data - pos;
					pos += length + 1;
					c.read += length + 1;
					return true;
				}
				//! An allocation of the chunk's unread length, read whole and used as a string.
				bool named(Chunk& c, std::int64_t extra)
				{
					const std::int64_t length = std::int64_t(c.length) - c.read - extra;
					if (length <= 0 || !b.has(std::uint64_t(pos), std::uint64_t(length)) ||
					    !std::memchr(b.data + pos, 0, std::size_t(length)))
						return fail("name not terminated in its chunk");
					return skip(length);
				}
				bool once(std::uint32_t list)
				{
					if (lists & list)
						return fail("an object holds two lists of one kind");
					lists |= list;
					return true;
				}

				bool fixed(Chunk& c, std::int64_t count)
				{
					if (!skip(count))
						return false;
					c.read += count;
					return true;
				}

				bool color(Chunk& parent)
				{
					Chunk c;
					if (!header(c))
						return false;
					bool ok = c.id == 0x0011 || c.id == 0x0012   ? fixed(c, 3)
					          : c.id == 0x0010 || c.id == 0x0013 ? fixed(c, 12)
					                                             : rest(c);
					parent.read += c.read;
					return ok;
				}
				bool percentage(Chunk& parent)
				{
					Chunk c;
					if (!header(c))
						return false;
					bool ok = c.id == 0x0030 ? fixed(c, 2) : c.id == 0x0031 ? fixed(c, 4) : rest(c);
					parent.read += c.read;
					return ok;
				}

				//! The reader's loop over a parent's chunks: a header, the chunk as read says, and
				//! what it counted added to the parent, until the parent's length is reached.
				template <typename Read> bool each(Chunk& parent, Read read)
				{
					while (parent.read < parent.length)
					{
						Chunk c;
						if (!header(c) || !read(c))
							return false;
						parent.read += c.read;
					}
					return true;
				}

				bool material(Chunk& parent)
				{
					return each(parent, [&](Chunk& c) {
						bool ok = true;
						switch (c.id)
						{
						case 0xa000: // name
						case 0xa300: // map file
							ok = named(c, 0);
							c.read = c.length;
							break;
						case 0xa010:
						case 0xa020:
						case 0xa030:
							ok = color(c);
							break;
						case 0xa040:
						case 0xa050:
							ok = percentage(c);
							break;
						case 0xa081:
						case 0xa085:
							break;
						case 0xa100: // shading: two bytes read, the whole length counted
							ok = skip(2);
							c.read = c.length;
							break;
						case 0xa200:
						case 0xa204:
						case 0xa210:
						case 0xa220:
						case 0xa230:
						{
							if (!b.has(std::uint64_t(pos), 2))
								return fail("a read leaves the file");
							const std::uint32_t next = b.u16(std::size_t(pos));
							if (c.id != 0xa220 && (next == 0x0030 || next == 0x0031))
								ok = percentage(c);
							break;
						}
						case 0xa351:
							ok = fixed(c, 2);
							break;
						case 0xa354:
						case 0xa356:
						case 0xa358:
						case 0xa35a:
							ok = fixed(c, 4);
							break;
						default:
							ok = rest(c);
						}
						return ok;
					});
				}

				bool object(Chunk& parent)
				{
					return each(parent, [&](Chunk& c) {
						bool ok = true;
						switch (c.id)
						{
						case 0x4100:
							ok = object(c);
							break;
						case 0x4110:
						case 0x4140:
						{
							// Vertices and texture coordinates: a count the reader keeps even when
							// it then refuses the list for its size.
							if (!once(c.id == 0x4110 ? 1 : 2) || !fixed(c, 2))
								return false;
							const std::int64_t count = b.u16(std::size_t(pos) - 2);
							const std::int64_t bytes = count * (c.id == 0x4110 ? 12 : 8);
							if (c.length - c.read != bytes)
								return fail("list size does not match its count");
							ok = fixed(c, bytes);
							break;
						}
						case 0x4111:
						{
							if (!fixed(c, 2))
								return false;
							const std::int64_t count = b.u16(std::size_t(pos) - 2);
							ok = skip(2 * count);
							c.read += 2 * count;
							break;
						}
						case 0x4120:
						{
							if (!once(4) || !fixed(c, 2))
								return false;
							faces = b.u16(std::size_t(pos) - 2);
							ok = fixed(c, 8 * faces) && object(c);
							break;
						}
						case 0x4130:
						{
							if (!string(c) || !fixed(c, 2))
								return false;
							const std::int64_t count = b.u16(std::size_t(pos) - 2);
							if (!b.has(std::uint64_t(pos), std::uint64_t(2 * count)))
								return fail("a read leaves the file");
							for (std::int64_t i = 0; i < count; ++i)
								maxGroupFace = std::max<std::int64_t>(
								    maxGroupFace, b.u16(std::size_t(pos + 2 * i)));
							ok = fixed(c, 2 * count);
							break;
						}
						case 0x4150:
							ok = once(8) && fixed(c, 4 * faces);
							break;
						case 0x4160:
							ok = fixed(c, 48);
							break;
						case 0x4165:
							ok = fixed(c, 1);
							break;
						default:
							ok = rest(c);
						}
						return ok;
					});
				}

				bool frames(Chunk& parent)
				{
					Chunk c;
					if (!header(c))
						return false;
					if (c.id != 0xb00a)
						return true; // the reader gives up here; its caller goes on
					if (!skip(2) || !string(c) || !fixed(c, 4))
						return false;
					parent.read += c.read;
					return each(parent, [&](Chunk& d) {
						bool ok = true;
						switch (d.id)
						{
						case 0xb002:
							break;
						case 0xb008:
							ok = fixed(d, 8);
							break;
						case 0xb010: // node header: a name, then three words
							ok = named(d, 6) && skip(6);
							d.read = d.length;
							break;
						case 0xb009:
						case 0xb015:
							ok = fixed(d, 4);
							break;
						case 0xb030:
							ok = fixed(d, 2);
							break;
						case 0xb013:
							ok = fixed(d, 12);
							break;
						case 0xb014:
							ok = fixed(d, 24);
							break;
						case 0xb020:
						case 0xb021:
						case 0xb022:
							ok = fixed(d, d.id == 0xb021 ? 36 : 32) && rest(d);
							break;
						default:
							ok = rest(d);
						}
						return ok;
					});
				}

				bool top(Chunk& parent)
				{
					return each(parent, [&](Chunk& c) {
						bool ok = true;
						switch (c.id)
						{
						case 0x0002:
							ok = skip(2) && seekBy(std::int64_t(c.length) - c.read - 2);
							c.read = c.length;
							break;
						case 0xafff:
							ok = material(c);
							break;
						case 0xb000:
							ok = frames(c);
							break;
						case 0x3d3d:
							break;
						case 0x3d3e:
						case 0x0001:
							ok = fixed(c, 4);
							break;
						case 0x4000:
							lists = 0;
							faces = 0;
							maxGroupFace = -1;
							ok = string(c) && object(c);
							if (ok && maxGroupFace >= faces)
								return fail("material group names a face that does not exist");
							break;
						default:
							ok = rest(c);
						}
						return ok;
					});
				}
			};

		} // namespace

		const char* check3ds(const Bytes& b)
		{
			Max3dsReplay replay{b};
			Max3dsReplay::Chunk main;
			if (!replay.header(main) || main.id != 0x4d4d)
				return "not a 3DS file";
			replay.top(main);
			return replay.error;
		}
	} // namespace checks
} // namespace qel
