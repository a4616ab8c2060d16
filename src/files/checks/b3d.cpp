// Blitz3D meshes: the chunk tree, each kind of chunk where the engine's reader reads it.
#include "files/checks/qelcheckbytes.h"

#include <cstring>

namespace qel
{
	namespace checks
	{
		namespace
		{
			// A recursive walk over nested chunks: children steps from header to header, chunk
			// picks the reader for each tag, and node and mesh call children again for what they
			// contain. A false result starts in fail, so error is set whenever the walk stops
			// early. Use one walker per file, as its counts build up in file order.
			struct B3dWalker
			{
				const Bytes& b;
				const char* error = nullptr;
				// Entries read so far, not totals for the file: a brush naming a texture from a
				// later TEXS chunk is refused, and so is a mesh naming a later brush.
				std::uint32_t textures = 0;
				std::uint32_t brushes = 0;
				//! Vertices read so far and where the last mesh's begin: weights count from there.
				std::uint64_t allVertices = 0, meshStart = 0;

				bool fail(const char* why)
				{
					error = why;
					return false;
				}
				//! Meshes and triangles name a brush by its index, -1 for none.
				bool brush(std::int32_t id)
				{
					if (id < -1 || (id >= 0 && std::uint32_t(id) >= brushes))
						return fail("names a brush that does not exist");
					return true;
				}
				// Compares four bytes without a bounds test, so the caller must know they are
				// there: children has checked for eight, checkB3d for twelve.
				static bool tag(const Bytes& b, std::size_t at, const char* name)
				{
					return std::memcmp(b.data + at, name, 4) == 0;
				}
				//! Skips a zero-terminated string; false when it does not end before end.
				bool string(std::size_t& at, std::size_t end)
				{
					// The at < end test also covers an empty range. On success at lands one past
					// the zero, at most on end, so the callers' c.end - c.at cannot wrap.
					const void* zero = at < end ? std::memchr(b.data + at, 0, end - at) : nullptr;
					if (!zero)
						return fail("name not terminated");
					at = static_cast<const std::uint8_t*>(zero) - b.data + 1;
					return true;
				}
				//! Walks the child chunks in [at, end) of a chunk of the parent kind; vertices
				//! counts the current mesh's vertices.
				bool children(const char* parent, std::size_t at, std::size_t end, int depth,
				              std::uint64_t& vertices)
				{
					// node and mesh pass depth + 1, so this limit bounds the recursion and the
					// stack a file can use.
					if (depth > 64)
						return fail("chunks nested too deep");
					while (at < end)
					{
						if (end - at < 8)
							return fail("chunk header cut off");
						const std::int32_t size = b.s32(at + 4);
						// The header test above leaves end - at at 8 or more, so the subtraction
						// cannot wrap. With at 100 and end 120, a size of 12 fits and 13 is
						// refused.
						if (size < 0 || std::uint64_t(size) > end - at - 8)
							return fail("chunk length outside its parent");
						if (!chunk(parent, at, at + 8, at + 8 + size, depth, vertices))
							return false;
						// Moves by the stored length, whatever the chunk's reader consumed. An
						// empty chunk still advances 8 bytes, so the loop ends.
						at += 8 + std::size_t(size);
					}
					return true;
				}
				//! A chunk's contents [at, end), how deep it sits, and the vertex count of the mesh
				//! it belongs to.
				struct Span
				{
					std::size_t at, end;
					int depth;
					// A reference, while the Span itself is passed by value: readers can move at
					// freely without disturbing children, yet their vertex counts reach the
					// enclosing mesh.
					std::uint64_t& vertices;
					std::size_t size() const { return end - at; }
				};

				bool texs(Span c)
				{
					while (c.at < c.end)
					{
						if (!string(c.at, c.end))
							return false;
						if (c.end - c.at < 28)
							return fail("texture entry cut off");
						c.at += 28;
						++textures;
					}
					return true;
				}
				bool brushTextures(std::size_t at, std::int32_t count)
				{
					for (std::int32_t i = 0; i < count; ++i)
					{
						const std::int32_t id = b.s32(at + 28 + 4 * i);
						if (id < -1 || (id >= 0 && std::uint32_t(id) >= textures))
							return fail("brush names a texture that does not exist");
					}
					return true;
				}
				bool brus(Span c)
				{
					if (c.size() < 4)
						return fail("brush chunk cut off");
					const std::int32_t count = b.s32(c.at);
					if (count < 0 || count > 8)
						return fail("brush texture count outside 0 to 8");
					// The count is given once for the whole chunk, so its brushes share one entry
					// size: 2 textures make 28 + 8 = 36 bytes after each name.
					const std::size_t entry = 28 + 4 * std::size_t(count);
					for (c.at += 4; c.at < c.end; c.at += entry, ++brushes)
					{
						if (!string(c.at, c.end))
							return false;
						if (c.end - c.at < entry)
							return fail("brush entry cut off");
						// Must follow the size test above, because brushTextures reads its indexes
						// without checking bounds.
						if (!brushTextures(c.at, count))
							return false;
					}
					return true;
				}
				bool node(Span c)
				{
					if (!string(c.at, c.end))
						return false;
					if (c.end - c.at < 40)
						return fail("node chunk cut off");
					std::uint64_t own = 0;
					return children("NODE", c.at + 40, c.end, c.depth + 1, own);
				}
				bool mesh(Span c)
				{
					if (c.size() < 4)
						return fail("mesh chunk cut off");
					if (!brush(b.s32(c.at)))
						return false;
					std::uint64_t own = 0;
					// Set before the children add their vertices, so it marks this mesh's first
					// one. It keeps its value after the mesh ends, because BONE chunks sit in
					// nodes and are read later.
					meshStart = allVertices;
					if (!children("MESH", c.at + 4, c.end, c.depth + 1, own))
						return false;
					c.vertices += own;
					return true;
				}
				bool vrts(Span c)
				{
					if (c.size() < 12)
						return fail("vertex chunk cut off");
					const std::int32_t flags = b.s32(c.at), sets = b.s32(c.at + 4),
					                   setSize = b.s32(c.at + 8);
					if (sets < 0 || sets > 8 || setSize < 0 || setSize > 4)
						return fail("texture coordinate layout outside the format's limits");
					// Never below 12, so the remainder and division are well defined. Flags 1 with
					// one set of 2 coordinates gives 12 + 12 + 0 + 8 = 32 bytes.
					const std::uint64_t stride =
					    12 + (flags & 1 ? 12 : 0) + (flags & 2 ? 16 : 0) + 4 * sets * setSize;
					if ((c.size() - 12) % stride != 0)
						return fail("vertex data is not a whole number of vertices");
					c.vertices += (c.size() - 12) / stride;
					allVertices += (c.size() - 12) / stride;
					return true;
				}
				bool tris(Span c)
				{
					if (c.size() < 4 || (c.size() - 4) % 12 != 0)
						return fail("triangle data is not a whole number of triangles");
					if (!brush(b.s32(c.at)))
						return false;
					for (std::size_t i = c.at + 4; i < c.end; i += 4)
					{
						const std::int32_t index = b.s32(i);
						// c.vertices holds what this mesh's VRTS chunks have added so far, so
						// triangles placed before their vertices are refused.
						if (index < 0 || std::uint64_t(index) >= c.vertices)
							return fail("triangle names a vertex that does not exist");
					}
					return true;
				}
				bool bone(Span c)
				{
					if (c.size() % 8 != 0)
						return fail("bone data is not a whole number of weights");
					// Only the first word of each 8-byte weight is an index. After meshes of 100
					// and 50 vertices, meshStart is 100 and allVertices 150: index 49 passes, 50
					// does not. The sum is 64-bit and cannot wrap.
					for (std::size_t i = c.at; i < c.end; i += 8)
						if (meshStart + b.u32(i) >= allVertices)
							return fail("weight names a vertex that does not exist");
					return true;
				}
				bool keys(Span c)
				{
					if (c.size() < 4)
						return fail("key chunk cut off");
					const std::int32_t flags = b.s32(c.at);
					// Flags 7 give 4 + 12 + 12 + 16 = 44 bytes a key; with none of the three bits
					// set a key is still 4, so the remainder never divides by zero.
					const std::uint64_t stride =
					    4 + (flags & 1 ? 12 : 0) + (flags & 2 ? 12 : 0) + (flags & 4 ? 16 : 0);
					if ((c.size() - 4) % stride != 0)
						return fail("key data is not a whole number of keys");
					return true;
				}
				bool anim(Span c)
				{
					// Read as three words, with no seek past whatever else the chunk holds.
					return c.size() == 12 ? true : fail("animation chunk is not three words");
				}

				//! The reader only reads a chunk where its parent may hold it and skips it
				//! elsewhere.
				bool chunk(const char* parent, std::size_t head, std::size_t at, std::size_t end,
				           int depth, std::uint64_t& vertices)
				{
					// A new kind of chunk needs a row for each parent that may hold it, and the
					// parent text must equal what its reader passes to children.
					static const struct
					{
						const char* parent;
						const char* tag;
						bool (B3dWalker::*read)(Span);
					} places[] = {
					    {"BB3D", "TEXS", &B3dWalker::texs}, {"BB3D", "BRUS", &B3dWalker::brus},
					    {"BB3D", "NODE", &B3dWalker::node}, {"NODE", "NODE", &B3dWalker::node},
					    {"NODE", "MESH", &B3dWalker::mesh}, {"NODE", "BONE", &B3dWalker::bone},
					    {"NODE", "KEYS", &B3dWalker::keys}, {"NODE", "ANIM", &B3dWalker::anim},
					    {"MESH", "VRTS", &B3dWalker::vrts}, {"MESH", "TRIS", &B3dWalker::tris}};
					for (const auto& place : places)
						if (std::strcmp(parent, place.parent) == 0 && tag(b, head, place.tag))
							return (this->*place.read)(Span{at, end, depth, vertices});
					// An unlisted pair counts as success; children has already bounded the chunk
					// and steps over it.
					return true;
				}
			};

		} // namespace

		const char* checkB3d(const Bytes& b)
		{
			if (!b.has(0, 12) || !B3dWalker::tag(b, 0, "BB3D"))
				return "not a B3D file";
			const std::int32_t size = b.s32(4);
			// The smallest size, 4, ends the walk where it starts, at byte 12, and passes as an
			// empty file. The 12-byte test above keeps b.size - 8 from wrapping.
			if (size < 4 || std::uint64_t(size) > b.size - 8)
				return "file chunk runs past the end of the file";
			B3dWalker walker{b};
			std::uint64_t vertices = 0;
			// The result can be dropped because a failed walk leaves its reason in error, which is
			// otherwise still null.
			walker.children("BB3D", 12, 8 + std::size_t(size), 0, vertices);
			return walker.error;
		}
	} // namespace checks
} // namespace qel
