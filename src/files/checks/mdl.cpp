// Half-Life models (.mdl): the engine reads the whole file and follows every count and offset
// in it as a pointer, so each table must lie inside the file, each index inside its table (and
// inside the engine's own fixed arrays: four controller adjustments, five controller settings,
// 128 bones), each triangle strip inside its model, and each animation run must end. Textures
// and sequences kept in other files (name"T.mdl", name"01.mdl") are opened by the engine
// unchecked, so such models are refused.
#include "files/checks/qelcheckbytes.h"

#include <initializer_list>

namespace qel
{
	namespace checks
	{
		namespace
		{
			constexpr std::size_t headerSize = 244;

			struct Model
			{
				const Bytes& b;
				std::uint32_t bones = b.u32(140), controllers = b.u32(148), textures = b.u32(180),
				              skins = b.u32(192);

				//! count entries of size at the header's offset field.
				bool table(std::size_t countAt, std::size_t indexAt, std::uint64_t size) const
				{
					return b.has(b.u32(indexAt), std::uint64_t(b.u32(countAt)) * size);
				}
				std::size_t entry(std::size_t indexAt, std::uint64_t i, std::size_t size) const
				{
					return b.u32(indexAt) + std::size_t(i) * size;
				}
				static bool optional(std::int32_t i, std::uint32_t count)
				{
					return i == -1 || (i >= 0 && std::uint32_t(i) < count);
				}

				const char* tables() const
				{
					static const std::size_t layout[][3] = {
					    {140, 144, 112}, {148, 152, 24}, {156, 160, 32}, {164, 168, 176},
					    {172, 176, 104}, {180, 184, 80}, {204, 208, 76}, {212, 216, 88}};
					for (const auto& t : layout)
						if (!table(t[0], t[1], t[2]))
							return "a table runs past the end of the file";
					if (!b.has(b.u32(200), std::uint64_t(skins) * b.u32(196) * 2))
						return "the skin table runs past the end of the file";
					return nullptr;
				}

				const char* bonesRefusal() const
				{
					for (std::uint32_t i = 0; i < bones; ++i)
					{
						const std::size_t at = entry(144, i, 112);
						if (!optional(b.s32(at + 32), bones))
							return "a bone's parent does not exist";
						for (int c = 0; c < 6; ++c)
							if (!optional(b.s32(at + 40 + 4 * c), controllers))
								return "a bone names a controller that does not exist";
					}
					for (std::uint32_t i = 0; i < controllers; ++i)
					{
						const std::size_t at = entry(152, i, 24);
						if (!optional(b.s32(at), bones))
							return "a controller names a bone that does not exist";
						// The engine indexes its five controller settings (four and the mouth)
						// with this.
						if (b.u32(at + 20) > 4)
							return "a controller's index is outside 0 to 4";
					}
					for (std::uint32_t i = 0; i < b.u32(212); ++i)
						if (!optional(b.s32(entry(216, i, 88) + 36), bones))
							return "an attachment names a bone that does not exist";
					for (std::uint32_t i = 0; i < b.u32(156); ++i)
						if (!optional(b.s32(entry(160, i, 32)), bones))
							return "a hit box names a bone that does not exist";
					return nullptr;
				}

				const char* texturesRefusal() const
				{
					for (std::uint32_t i = 0; i < textures; ++i)
					{
						const std::size_t at = entry(184, i, 80);
						const std::int32_t width = b.s32(at + 68), height = b.s32(at + 72);
						if (width <= 0 || height <= 0)
							return "a texture's width or height is not positive";
						if (const char* reason = imageSizeRefusal(width, height, 4))
							return reason;
						if (!b.has(b.u32(at + 76), std::uint64_t(width) * height + 768))
							return "a texture's pixels run past the end of the file";
					}
					// Meshes index the first skin family, so one must be there.
					if (skins > 0 && b.u32(196) == 0)
						return "skins without a skin family";
					for (std::uint64_t i = 0; i < std::uint64_t(skins) * b.u32(196); ++i)
						if (b.u16(b.u32(200) + 2 * std::size_t(i)) >= textures)
							return "a skin names a texture that does not exist";
					return atlasRefusal();
				}

				//! The engine packs every texture into one atlas image: rows of at most 512
				//! pixels (or one wider texture), each texture with a five-pixel border, all
				//! rows stacked.
				const char* atlasRefusal() const
				{
					std::uint64_t widest = 0, height = 2;
					for (std::uint32_t i = 0; i < textures; ++i)
					{
						const std::size_t at = entry(184, i, 80);
						const std::uint64_t w = (b.u32(at + 68) + 6u) & ~1u,
						                    h = (b.u32(at + 72) + 6u) & ~1u;
						widest = w > widest ? w : widest;
						height += h;
					}
					const std::uint64_t width = 2 + (widest > 512 ? widest : 512);
					if (imageSizeRefusal(width, height, 4))
						return "the textures together are larger than the engine's atlas can hold";
					return nullptr;
				}

				//! A mesh's triangle strips and fans: counts, each followed by that many
				//! corners of vertex, normal and two texture coordinates.
				const char* stripsRefusal(std::size_t at, std::uint32_t verts,
				                          std::uint32_t norms) const
				{
					for (int strips = 0;; ++strips)
					{
						if (!b.has(at, 2) || strips > 65536)
							return "triangle strips run past the end of the file";
						const std::int32_t count = static_cast<std::int16_t>(b.u16(at));
						at += 2;
						if (count == 0)
							return nullptr;
						const std::size_t corners = std::size_t(count < 0 ? -count : count);
						// The engine counts (corners - 2) * 3 indices in unsigned arithmetic: one
						// corner would take three away from the next strip's room.
						if (corners < 3)
							return "a triangle strip has fewer than three corners";
						if (!b.has(at, 8 * corners))
							return "a triangle strip runs past the end of the file";
						for (std::size_t c = 0; c < corners; ++c, at += 8)
							if (b.u16(at) >= verts || b.u16(at + 2) >= norms)
								return "a triangle names a vertex or normal that does not exist";
					}
				}

				const char* modelRefusal(std::size_t at) const
				{
					const std::uint32_t meshes = b.u32(at + 72), verts = b.u32(at + 80),
					                    norms = b.u32(at + 92);
					if (verts > 2048 || norms > 2048 ||
					    !b.has(b.u32(at + 76), std::uint64_t(meshes) * 20) ||
					    !b.has(b.u32(at + 84), verts) ||
					    !b.has(b.u32(at + 88), std::uint64_t(verts) * 12) ||
					    !b.has(b.u32(at + 96), norms) ||
					    !b.has(b.u32(at + 100), std::uint64_t(norms) * 12))
						return "a model's tables run past the end of the file or its limits";
					for (std::uint32_t v = 0; v < verts; ++v)
						if (b.u8(b.u32(at + 84) + v) >= bones)
							return "a vertex names a bone that does not exist";
					for (std::uint32_t n = 0; n < norms; ++n)
						if (b.u8(b.u32(at + 96) + n) >= bones)
							return "a normal names a bone that does not exist";
					for (std::uint32_t m = 0; m < meshes; ++m)
					{
						const std::size_t mesh = b.u32(at + 76) + 20 * std::size_t(m);
						if (b.u32(mesh + 8) >= skins)
							return "a mesh names a skin that does not exist";
						if (const char* reason = stripsRefusal(b.u32(mesh + 4), verts, norms))
							return reason;
					}
					return nullptr;
				}

				const char* bodiesRefusal() const
				{
					for (std::uint32_t i = 0; i < b.u32(204); ++i)
					{
						const std::size_t body = entry(208, i, 76);
						const std::uint32_t models = b.u32(body + 64);
						if (!b.has(b.u32(body + 72), std::uint64_t(models) * 112))
							return "a body part's models run past the end of the file";
						for (std::uint32_t m = 0; m < models; ++m)
							if (const char* reason =
							        modelRefusal(b.u32(body + 72) + 112 * std::size_t(m)))
								return reason;
					}
					return nullptr;
				}

				//! One channel's runs of values must cover every frame and stay in the file.
				bool runsCover(std::size_t at, std::uint32_t frames) const
				{
					for (std::uint32_t covered = 0; covered < frames;)
					{
						if (!b.has(at, 2) || b.u8(at + 1) == 0)
							return false;
						// The reader looks one value past a run's own.
						const std::uint32_t valid = b.u8(at);
						if (!b.has(at, 2 * (std::uint64_t(valid) + 3)))
							return false;
						covered += b.u8(at + 1);
						at += 2 * (std::size_t(valid) + 1);
					}
					return true;
				}

				const char* sequencesRefusal() const
				{
					// The engine finds a frame's sequence by summing frames in floats, which
					// count exactly only this far.
					std::uint64_t frameSum = 0;
					for (std::uint32_t i = 0; i < b.u32(164); ++i)
					{
						const std::size_t seq = entry(168, i, 176);
						const std::int32_t frames = b.s32(seq + 56), blends = b.s32(seq + 120);
						if (frames < 1 || frames > 65536 || blends < 1 || blends > 16 ||
						    b.s32(seq + 156) != 0)
							return "a sequence's frames, blends or group are outside the format's "
							       "limits";
						frameSum += frames > 1 ? std::uint32_t(frames - 1) : 1u;
						if (frameSum > (1u << 23))
							return "the sequences hold more frames than the engine counts";
						// Motion along an axis clears that axis of the motion bone's position,
						// which the engine keeps in an array of the bones.
						if ((b.u32(seq + 68) & 7) != 0 && b.u32(seq + 72) >= bones)
							return "a sequence's motion bone does not exist";
						const std::uint64_t anims = std::uint64_t(blends) * bones;
						// Animations are found from the first sequence group's data offset.
						const std::size_t start =
						    std::size_t(b.u32(b.u32(176) + 100)) + b.u32(seq + 124);
						if (!b.has(start, anims * 12))
							return "a sequence's animations run past the end of the file";
						for (std::uint64_t a = 0; a < anims; ++a)
							for (int c = 0; c < 6; ++c)
							{
								const std::size_t anim = start + std::size_t(a) * 12;
								const std::uint32_t offset = b.u16(anim + 2 * c);
								if (offset && !runsCover(anim + offset, std::uint32_t(frames)))
									return "an animation's values do not cover its frames";
							}
					}
					return nullptr;
				}
			};
		} // namespace

		const char* checkHalfLifeMdl(const Bytes& b)
		{
			if (!b.has(0, headerSize))
				return "shorter than a Half-Life model header";
			if (!b.tag(0, "IDST"))
				return b.tag(0, "IDSQ") ? nullptr
				                        : "not a Half-Life model"; // the engine refuses these
			if (b.u32(180) == 0 || b.u32(184) == 0)
				return "textures in a separate file are not checked";
			if (b.u32(172) > 1)
				return "sequences in separate files are not checked";
			if (b.u32(172) == 0 && b.u32(164) > 0)
				return "sequences without a sequence group";
			// Every frame the engine builds starts from the first sequence.
			if (b.u32(164) == 0)
				return "a model without sequences";
			if (b.u32(148) > 4)
				return "more bone controllers than the engine keeps (4)";
			if (b.u32(140) > 128 || b.u32(164) > 2048 || b.u32(180) > 100)
				return "counts outside the format's limits";
			const Model model{b};
			// In order: each step reads only what the steps before found inside the file.
			for (const char* (Model::*step)() const :
			     {&Model::tables, &Model::bonesRefusal, &Model::texturesRefusal,
			      &Model::bodiesRefusal, &Model::sequencesRefusal})
				if (const char* reason = (model.*step)())
					return reason;
			return nullptr;
		}
	} // namespace checks
} // namespace qel
