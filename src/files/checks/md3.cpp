// Quake 3 models: the header's counts, the tag table with its names, and each surface's
// shaders, texture coordinates, vertex frames and triangles, all read by offsets and counts the
// engine takes as they are.
#include "files/checks/qelcheckbytes.h"

namespace qel
{
	namespace checks
	{
		namespace
		{
			// Byte sizes of the file's records, used both for bounds and as strides.
			constexpr std::size_t headerSize = 108, tagSize = 112, surfaceSize = 108,
			                      shaderSize = 68;

			//! One surface at offset; frames from the file's header.
			const char* surfaceRefusal(const Bytes& b, std::size_t at, std::uint64_t frames)
			{
				// Must come first: the fields read below lie inside these 108 bytes.
				if (!b.has(at, surfaceSize))
					return "surface header past the end of the file";
				const std::int32_t shaders = b.s32(at + 76), vertices = b.s32(at + 80),
				                   triangles = b.s32(at + 84), offTriangles = b.s32(at + 88),
				                   offShaders = b.s32(at + 92), offTex = b.s32(at + 96),
				                   offVertices = b.s32(at + 100);
				if (shaders < 0 || shaders > 256 || vertices < 0 || vertices > 4096 ||
				    triangles < 0 || triangles > 8192)
					return "surface counts outside the format's limits";
				// Offsets count from the surface's own start, not the file's. There is one set of
				// vertices per frame, and frames is 64-bit, so the product is too.
				if (offTriangles < 0 || offShaders < 0 || offTex < 0 || offVertices < 0 ||
				    !b.has(at + offShaders, std::uint64_t(shaders) * shaderSize) ||
				    !b.has(at + offTex, std::uint64_t(vertices) * 8) ||
				    !b.has(at + offVertices, frames * vertices * 8) ||
				    !b.has(at + offTriangles, std::uint64_t(triangles) * 12))
					return "a surface table runs past the end of the file";
				for (std::int32_t s = 0; s < shaders; ++s)
				{
					const std::size_t name = at + offShaders + shaderSize * s;
					if (!b.terminated(name, name + 64))
						return "shader name not terminated";
				}
				// Three 32-bit indexes a triangle: corner 1 of triangle 2 is i = 7, at byte 28.
				// With no vertices, any triangle is refused.
				for (std::int32_t i = 0; i < 3 * triangles; ++i)
				{
					const std::int32_t index = b.s32(at + offTriangles + 4 * std::size_t(i));
					if (index < 0 || index >= vertices)
						return "triangle names a vertex that does not exist";
				}
				return nullptr;
			}
		} // namespace

		// Checks header and tags, then steps from surface to surface, passing on the first reason
		// surfaceRefusal gives.
		const char* checkMd3(const Bytes& b)
		{
			if (!b.has(0, headerSize) || !b.tag(0, "IDP3"))
				return "not an MD3 file";
			const std::int32_t frames = b.s32(76), tags = b.s32(80), surfaces = b.s32(84),
			                   tagStart = b.s32(96), tagEnd = b.s32(100);
			if (frames < 1 || frames > 1024 || tags < 0 || tags > 16 || surfaces < 0 ||
			    surfaces > 32)
				return "counts outside the format's limits";
			// Tags repeat for every frame: 2 tags over 3 frames make 6 entries, each with its own
			// name to check.
			const std::uint64_t allTags = std::uint64_t(tags) * frames;
			if (tagStart < 0 || !b.has(tagStart, allTags * tagSize))
				return "tag table runs past the end of the file";
			for (std::uint64_t t = 0; t < allTags; ++t)
			{
				const std::size_t name = tagStart + tagSize * t;
				if (!b.terminated(name, name + 64))
					return "tag name not terminated";
			}
			// The surfaces start where the tags end. A negative value becomes the file's size,
			// where no surface header fits, so it is refused unless there are no surfaces.
			std::uint64_t at = tagEnd < 0 ? b.size : std::uint64_t(tagEnd);
			for (std::int32_t s = 0; s < surfaces; ++s)
			{
				// Tested while at is still 64-bit, before it is narrowed to size_t.
				if (at > b.size)
					return "surface past the end of the file";
				if (const char* reason = surfaceRefusal(b, std::size_t(at), frames))
					return reason;
				// The distance to the next surface is the header's last field, readable because
				// surfaceRefusal has found the whole header inside the file.
				at += std::uint32_t(b.s32(std::size_t(at) + 104));
			}
			return nullptr;
		}
	} // namespace checks
} // namespace qel
