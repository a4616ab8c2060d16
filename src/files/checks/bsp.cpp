// Quake 3 levels (.bsp): the lump directory inside the file, and every index the engine's level
// reader follows without a test: faces into vertices and mesh vertices, patches by their size,
// models into faces and brushes, leaves, brushes and nodes into their tables.
#include "files/checks/qelcheckbytes.h"

namespace qel
{
	namespace checks
	{
		namespace
		{
			// The order is the file's: each value is also the lump's slot in the directory. Faces
			// is 13, so its offset is read at byte 8 + 8 * 13 = 112 and its length at 116.
			enum Lump
			{
				Entities,
				Shaders,
				Planes,
				Nodes,
				Leafs,
				LeafFaces,
				LeafBrushes,
				Models,
				Brushes,
				BrushSides,
				Vertices,
				MeshVerts,
				Fogs,
				Faces,
				Lightmaps,
				LightVolumes,
				VisData,
				LumpCount
			};
			// Bytes per entry, in the order of the enum; a lump added or moved there must be added
			// or moved here too.
			const std::uint32_t entrySize[LumpCount] = {1, 72, 16, 36, 48,  4,     4, 40, 12,
			                                            8, 44, 4,  72, 104, 49152, 8, 1};

			// The lump tables of one file. checkBsp fills offset and count for all the lumps
			// before it calls a method, since the methods rely on both without testing them.
			struct Level
			{
				const Bytes& b;
				std::size_t offset[LumpCount];
				std::uint64_t count[LumpCount];

				// Reads a 32-bit word of an entry and tests nothing: entry must be below the
				// lump's count. Word 3 of face 2 lies 2 * 104 + 4 * 3 = 220 bytes into its lump.
				std::int32_t field(Lump lump, std::uint64_t entry, std::size_t word) const
				{
					return b.s32(offset[lump] + std::size_t(entry) * entrySize[lump] + 4 * word);
				}
				//! A range [first, first + n) of the table.
				bool range(Lump table, std::int32_t first, std::int32_t n) const
				{
					// The sum is made in 64 bits, so two large 32-bit values cannot wrap back into
					// the table. An empty range may start right at the table's end.
					return first >= 0 && n >= 0 && std::uint64_t(first) + n <= count[table];
				}
				bool index(Lump table, std::int32_t i) const
				{
					return i >= 0 && std::uint64_t(i) < count[table];
				}

				const char* face(std::uint64_t i) const
				{
					const std::int32_t type = field(Faces, i, 2), first = field(Faces, i, 3),
					                   vertices = field(Faces, i, 4),
					                   meshFirst = field(Faces, i, 5),
					                   meshCount = field(Faces, i, 6), fog = field(Faces, i, 1);
					if (!range(Vertices, first, vertices))
						return "a face's vertices lie outside the vertex table";
					// A negative fog means the face has none, so only the others are looked up.
					if (fog >= 0 && !index(Fogs, fog))
						return "a face names a fog that does not exist";
					if (type == 2)
					{
						const std::int32_t width = field(Faces, i, 24),
						                   height = field(Faces, i, 25);
						// Both sides are bounded before they are multiplied. A 3 by 3 patch needs
						// 9 vertices; 5 by 3 with only 9 is refused.
						if (width < 1 || height < 1 || width > 4096 || height > 4096 ||
						    std::int64_t(width) * height > vertices)
							return "a patch's size does not fit its vertices";
					}
					// Only types 1 and 3 have their mesh vertices checked; a patch is done once
					// its size fits.
					if (type != 1 && type != 3)
						return nullptr;
					if (!range(MeshVerts, meshFirst, meshCount))
						return "a face's mesh vertices lie outside their table";
					for (std::int32_t m = 0; m < meshCount; ++m)
					{
						// The range test above makes this read valid. The value counts from the
						// face's own first vertex, so it is compared with the face's vertex count
						// and not with the whole table.
						const std::int32_t v = field(MeshVerts, std::uint64_t(meshFirst) + m, 0);
						if (v < 0 || v >= vertices)
							return "a mesh vertex lies outside its face";
					}
					return nullptr;
				}

				const char* names(Lump table) const
				{
					for (std::uint64_t i = 0; i < count[table]; ++i)
					{
						// Serves both Shaders and Fogs, whose 72-byte entries begin with a name;
						// the zero must come within its first 64 bytes.
						const std::size_t at = offset[table] + std::size_t(i) * entrySize[table];
						if (!b.terminated(at, at + 64))
							return "a shader name is not terminated";
					}
					return nullptr;
				}

				const char* tables() const
				{
					for (std::uint64_t i = 0; i < count[Models]; ++i)
						if (!range(Faces, field(Models, i, 6), field(Models, i, 7)) ||
						    !range(Brushes, field(Models, i, 8), field(Models, i, 9)))
							return "a model's faces or brushes lie outside their tables";
					for (std::uint64_t i = 0; i < count[Brushes]; ++i)
						if (!range(BrushSides, field(Brushes, i, 0), field(Brushes, i, 1)))
							return "a brush's sides lie outside their table";
					for (std::uint64_t i = 0; i < count[BrushSides]; ++i)
						if (!index(Planes, field(BrushSides, i, 0)))
							return "a brush side names a plane that does not exist";
					for (std::uint64_t i = 0; i < count[Leafs]; ++i)
						if (!range(LeafFaces, field(Leafs, i, 8), field(Leafs, i, 9)) ||
						    !range(LeafBrushes, field(Leafs, i, 10), field(Leafs, i, 11)))
							return "a leaf's faces or brushes lie outside their tables";
					// Leaves reach faces in two steps: a leaf holds a range of this table, tested
					// above, and each entry here names the face. LeafBrushes works the same way
					// for brushes.
					for (std::uint64_t i = 0; i < count[LeafFaces]; ++i)
						if (!index(Faces, field(LeafFaces, i, 0)))
							return "a leaf names a face that does not exist";
					for (std::uint64_t i = 0; i < count[LeafBrushes]; ++i)
						if (!index(Brushes, field(LeafBrushes, i, 0)))
							return "a leaf names a brush that does not exist";
					for (std::uint64_t i = 0; i < count[Nodes]; ++i)
						if (!index(Planes, field(Nodes, i, 0)))
							return "a node names a plane that does not exist";
					return nullptr;
				}
			};
		} // namespace

		const char* checkBsp(const Bytes& b)
		{
			if (!b.has(0, 8 + 8 * LumpCount))
				return "shorter than a BSP header";
			const std::uint32_t version = b.u32(4);
			// Tag and version must match as a pair: IBSP with 46 or 47, RBSP with 1.
			const bool known = (b.tag(0, "IBSP") && (version == 0x2e || version == 0x2f)) ||
			                   (b.tag(0, "RBSP") && version == 1);
			if (!known)
				return nullptr; // the engine refuses these itself
			Level level{b, {}, {}};
			for (int lump = 0; lump < LumpCount; ++lump)
			{
				const std::int32_t offset = b.s32(8 + 8 * lump), length = b.s32(12 + 8 * lump);
				// The signs are tested first, so has never receives a negative offset or length.
				if (offset < 0 || length < 0 || !b.has(offset, length))
					return "a lump lies outside the file";
				// The reader allocates length / size entries and reads length bytes into them.
				if (std::uint32_t(length) % entrySize[lump] != 0)
					return "a lump is not a whole number of entries";
				level.offset[lump] = std::size_t(offset);
				// The division is exact after the test above, so any entry below count lies wholly
				// inside the file, which is what field depends on.
				level.count[lump] = std::uint32_t(length) / entrySize[lump];
			}
			if (const char* reason = level.names(Shaders))
				return reason;
			if (const char* reason = level.names(Fogs))
				return reason;
			// Runs only after every lump is recorded, because a face refers to the vertex, mesh
			// vertex and fog tables.
			for (std::uint64_t i = 0; i < level.count[Faces]; ++i)
				if (const char* reason = level.face(i))
					return reason;
			return level.tables();
		}
	} // namespace checks
} // namespace qel
