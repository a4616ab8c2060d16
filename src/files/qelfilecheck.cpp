// Each check walks the file the way the engine's loader will, and refuses every place where that
// loader would write or read outside its buffers, allocate from an unchecked field, or loop on a
// truncated file. Files the engine itself rejects cleanly may pass.
#include "files/qelfilecheck.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

namespace qel
{
	namespace
	{
		//! Little-endian reads that never leave the buffer: past the end they report failure.
		struct Bytes
		{
			const std::uint8_t* data;
			std::size_t size;

			bool has(std::uint64_t offset, std::uint64_t count) const
			{
				return offset <= size && count <= size - offset;
			}
			std::uint32_t u8(std::size_t at) const { return data[at]; }
			std::uint32_t u16(std::size_t at) const { return data[at] | data[at + 1] << 8; }
			std::uint32_t u32(std::size_t at) const
			{
				return data[at] | data[at + 1] << 8 | data[at + 2] << 16 |
				       std::uint32_t(data[at + 3]) << 24;
			}
			std::int32_t s32(std::size_t at) const { return static_cast<std::int32_t>(u32(at)); }
			//! True when a zero byte ends a string starting at begin before end.
			bool terminated(std::size_t begin, std::size_t end) const
			{
				return begin < end && end <= size &&
				       std::memchr(data + begin, 0, end - begin) != nullptr;
			}
		};

		bool tooManyPixels(std::uint64_t width, std::uint64_t height)
		{
			return width * height > maxImagePixels;
		}

		// ---- BMP --------------------------------------------------------------------------

		const char* checkBmp(const Bytes& b)
		{
			if (!b.has(0, 54))
				return "shorter than a bitmap header";
			if (b.u16(0) != 0x4d42)
				return "not a bitmap";
			const std::uint32_t offset = b.u32(10);
			const std::int32_t width = b.s32(18);
			const std::int32_t height = b.s32(22);
			const std::uint32_t bpp = b.u16(28);
			const std::uint32_t compression = b.u32(30);
			if (compression > 2)
				return nullptr; // the engine refuses these itself
			if (offset < 54 || offset > b.size)
				return "pixel data offset outside the file";
			if (width <= 0 || height <= 0)
				return "width or height not positive";
			if (tooManyPixels(width, height))
				return "image too large";
			if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
				return "unsupported bits per pixel";
			if ((compression == 1 && bpp != 8) || (compression == 2 && bpp != 4))
				return "compression does not match the bits per pixel";

			// The row layout exactly as the engine computes it, in float.
			float t = width * (bpp / 8.0f);
			std::int32_t widthInBytes = static_cast<std::int32_t>(t);
			t -= widthInBytes;
			if (t != 0.0f)
				++widthInBytes;
			const std::int32_t lineData = widthInBytes + (4 - widthInBytes % 4) % 4;
			const std::int32_t pitch = lineData - widthInBytes;

			std::uint32_t dataSize = b.u32(34);
			dataSize += (4 - dataSize % 4) % 4;
			if (!dataSize)
				dataSize = static_cast<std::uint32_t>(b.size) - offset;
			const std::size_t available = b.size - offset;
			if (dataSize > available + 3)
				return "pixel data size runs past the end of the file";
			const std::uint32_t paletteSize = (offset - 54) / 4;
			const std::uint8_t* in = b.data + offset;

			if (compression == 0)
			{
				// The rows are read from a buffer of the declared data size.
				if (std::uint64_t(lineData) * height > available ||
				    std::uint64_t(lineData) * height > dataSize)
					return "pixel rows run past the end of the file or the declared data";
				if (bpp == 4 || bpp == 8)
					for (std::int32_t y = 0; y < height; ++y)
					{
						const std::uint8_t* row = in + std::size_t(y) * lineData;
						for (std::int32_t x = 0; x < width; ++x)
						{
							const std::uint32_t index =
							    bpp == 8 ? row[x] : (row[x / 2] >> (x % 2 ? 0 : 4)) & 0x0f;
							if (index >= paletteSize)
								return "colour index outside the palette";
						}
					}
				return nullptr;
			}

			// Run-length data: the engine never stops at the end of its input and writes runs
			// without bounds, so every read and write must stay inside.
			if (paletteSize < (bpp == 8 ? 256u : 16u))
				return "compressed bitmap without a full palette";
			const std::size_t n = available < dataSize ? available : dataSize;
			const std::uint64_t lineWidth =
			    bpp == 8 ? std::uint64_t(width) + pitch : (std::uint64_t(width) + 1) / 2 + pitch;
			const std::uint64_t destSize = lineWidth * height;
			// The 4-bit reader's absolute runs add to their first data byte instead of moving on
			// (one per two pixels), and an even run reads its next command from that byte.
			std::size_t patchedAt = SIZE_MAX;
			std::uint32_t patchedValue = 0;
			auto at = [&](std::size_t i) { return i == patchedAt ? patchedValue : in[i]; };
			std::uint64_t d = 0, line = 0;
			std::size_t p = 0;
			int shift = 4;
			auto nibble = [&]() {
				if (d >= destSize)
					return false;
				shift -= 4;
				if (shift < 0)
				{
					shift = 4;
					++d;
				}
				return true;
			};
			while (d < destSize)
			{
				if (p + 1 >= n)
					return "compressed data ends before the image";
				if (at(p) == 0)
				{
					const std::uint32_t code = at(++p);
					if (code == 0)
					{
						++p;
						d = ++line * lineWidth;
						shift = 4;
					}
					else if (code == 1)
						return nullptr;
					else if (code == 2)
					{
						if (p + 2 >= n)
							return "compressed data ends before the image";
						const std::uint32_t x = at(p + 1), y = at(p + 2);
						p += 3;
						if (bpp == 8)
							d += x + y * lineWidth;
						else
						{
							d += x / 2 + y * lineWidth;
							shift = x % 2 == 0 ? 4 : 0;
						}
					}
					else
					{
						const std::uint32_t count = code;
						++p;
						if (bpp == 8)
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
							for (std::uint32_t i = 0; i < count; ++i)
								if (!nibble())
									return "compressed run outside the image";
							patchedValue = (at(p) + count / 2) & 0xff;
							patchedAt = p;
						}
						p += (2 - count % 2) % 2;
					}
				}
				else
				{
					const std::uint32_t count = at(p);
					p += 2;
					if (bpp == 8)
					{
						if (d + count > destSize)
							return "compressed run outside the image";
						d += count;
					}
					else
						for (std::uint32_t i = 0; i < count; ++i)
							if (!nibble())
								return "compressed run outside the image";
				}
			}
			return nullptr;
		}

		// ---- TGA --------------------------------------------------------------------------

		const char* checkTga(const Bytes& b)
		{
			if (!b.has(0, 18))
				return "shorter than a TGA header";
			const std::uint32_t idLength = b.u8(0), colorMapType = b.u8(1), type = b.u8(2);
			const std::uint32_t mapLength = b.u16(5), mapEntry = b.u8(7);
			const std::uint32_t width = b.u16(12), height = b.u16(14), depth = b.u8(16);
			if (type != 1 && type != 2 && type != 3 && type != 10)
				return "unsupported TGA image type";
			if (depth != 8 && depth != 16 && depth != 24 && depth != 32)
				return "unsupported TGA pixel depth";
			if (width == 0 || height == 0)
				return "width or height is zero";
			if (tooManyPixels(width, height))
				return "image too large";
			if (colorMapType && mapEntry != 16 && mapEntry != 24 && mapEntry != 32)
				return "unsupported colour map entry size";
			const bool indexed = depth == 8 && type != 3;
			if (indexed && (!colorMapType || mapLength == 0))
				return "colour-mapped image without a colour map";
			const std::uint64_t start =
			    18 + idLength + (colorMapType ? std::uint64_t(mapLength) * (mapEntry / 8) : 0);
			if (start > b.size)
				return "colour map runs past the end of the file";
			const std::uint32_t bytesPerPixel = depth / 8;
			const std::uint64_t imageSize = std::uint64_t(width) * height * bytesPerPixel;
			const std::uint8_t* in = b.data + start;
			const std::uint64_t available = b.size - start;
			auto indexesFit = [&](const std::uint8_t* p, std::uint64_t count) {
				if (indexed)
					for (std::uint64_t i = 0; i < count; ++i)
						if (p[i] >= mapLength)
							return false;
				return true;
			};
			if (type != 10)
			{
				if (imageSize > available)
					return "pixel data runs past the end of the file";
				return indexesFit(in, imageSize) ? nullptr : "colour index outside the colour map";
			}
			std::uint64_t current = 0, p = 0;
			while (current < imageSize)
			{
				if (p >= available)
					return "compressed data ends before the image";
				std::uint32_t chunk = in[p++];
				const std::uint64_t count = chunk < 128 ? chunk + 1 : chunk - 127;
				if (current + count * bytesPerPixel > imageSize)
					return "compressed run outside the image";
				const std::uint64_t read = chunk < 128 ? count * bytesPerPixel : bytesPerPixel;
				if (read > available - p)
					return "compressed data ends before the image";
				if (!indexesFit(in + p, read))
					return "colour index outside the colour map";
				p += read;
				current += count * bytesPerPixel;
			}
			return nullptr;
		}

		// ---- PCX --------------------------------------------------------------------------

		const char* checkPcx(const Bytes& b)
		{
			if (!b.has(0, 128))
				return "shorter than a PCX header";
			if (b.u8(0) != 0x0a || b.u8(2) != 1)
				return "not a run-length PCX file";
			const std::uint32_t bpp = b.u8(3), planes = b.u8(65), bytesPerLine = b.u16(66);
			const std::int32_t width = std::int32_t(b.u16(8)) - std::int32_t(b.u16(4)) + 1;
			const std::int32_t height = std::int32_t(b.u16(10)) - std::int32_t(b.u16(6)) + 1;
			if (width <= 0 || height <= 0)
				return "width or height not positive";
			if (tooManyPixels(width, height))
				return "image too large";
			// The engine sizes its buffer as if every plane were a byte per pixel, so the
			// 1- and 4-bit layouts read past it.
			if (bpp != 8 || (planes != 1 && planes != 3))
				return "PCX layout the engine's reader overruns";
			if (bytesPerLine < std::uint32_t(width))
				return "line shorter than the image width";
			if (planes == 1 && b.size < 128 + 769)
				return "palette missing";
			const std::uint64_t imageBytes = std::uint64_t(bytesPerLine) * planes * height;
			std::uint64_t offset = 0, lineOffset = 0, lineStart = 0, nextMode = 1;
			std::size_t p = 128;
			while (offset < imageBytes)
			{
				if (p >= b.size)
					return "image data ends early";
				std::uint32_t count = b.data[p++];
				if ((count & 0xc0) == 0xc0)
				{
					count &= 0x3f;
					if (p >= b.size)
						return "image data ends early";
					++p;
				}
				else
					count = 1;
				if (planes == 1)
				{
					if (offset + count > imageBytes)
						return "run outside the image";
				}
				else
					for (std::uint32_t i = 0; i < count; ++i)
					{
						if (lineStart + lineOffset >= imageBytes)
							return "run outside the image";
						lineOffset += 3;
						if (lineOffset >= 3 * std::uint64_t(bytesPerLine))
						{
							lineOffset = nextMode;
							if (++nextMode == 3)
								nextMode = 0;
							if (lineOffset == 0)
								lineStart += 3 * std::uint64_t(bytesPerLine);
						}
					}
				offset += count;
			}
			return nullptr;
		}

		// ---- MD2 --------------------------------------------------------------------------

		const char* checkMd2(const Bytes& b)
		{
			if (!b.has(0, 68))
				return "shorter than an MD2 header";
			if (b.u32(0) != 0x32504449 || b.u32(4) != 8)
				return "not an MD2 version 8 file";
			const std::int32_t frameSize = b.s32(16), vertices = b.s32(24), texcoords = b.s32(28),
			                   triangles = b.s32(32), frames = b.s32(40), offTexcoords = b.s32(48),
			                   offTriangles = b.s32(52), offFrames = b.s32(56);
			if (frames < 1 || frames > 512 || vertices < 1 || vertices > 2048 || triangles < 1 ||
			    triangles > 4096 || texcoords < 1 || texcoords > 65536)
				return "counts outside the format's limits";
			if (frameSize < 40 + 4 * vertices || frameSize > 2048 * 4 + 128)
				return "frame size does not match the vertex count";
			if (offTexcoords < 0 || offTriangles < 0 || offFrames < 0 ||
			    !b.has(offTexcoords, std::uint64_t(texcoords) * 4) ||
			    !b.has(offTriangles, std::uint64_t(triangles) * 12) ||
			    !b.has(offFrames, std::uint64_t(frameSize) * frames))
				return "a table runs past the end of the file";
			for (std::int32_t t = 0; t < triangles; ++t)
				for (int i = 0; i < 3; ++i)
				{
					const std::size_t at = std::size_t(offTriangles) + 12 * t;
					if (b.u16(at + 2 * i) >= std::uint32_t(vertices) ||
					    b.u16(at + 6 + 2 * i) >= std::uint32_t(texcoords))
						return "triangle index outside its table";
				}
			return nullptr;
		}

		// ---- 3DS --------------------------------------------------------------------------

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
				const std::int64_t length = static_cast<const std::uint8_t*>(zero) - b.data - pos;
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
							maxGroupFace = std::max<std::int64_t>(maxGroupFace,
							                                      b.u16(std::size_t(pos + 2 * i)));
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

		const char* check3ds(const Bytes& b)
		{
			Max3dsReplay replay{b};
			Max3dsReplay::Chunk main;
			if (!replay.header(main) || main.id != 0x4d4d)
				return "not a 3DS file";
			replay.top(main);
			return replay.error;
		}

		// ---- B3D --------------------------------------------------------------------------

		struct B3dWalker
		{
			const Bytes& b;
			const char* error = nullptr;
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
			static bool tag(const Bytes& b, std::size_t at, const char* name)
			{
				return std::memcmp(b.data + at, name, 4) == 0;
			}
			//! Skips a zero-terminated string; false when it does not end before end.
			bool string(std::size_t& at, std::size_t end)
			{
				const void* zero = at < end ? std::memchr(b.data + at, 0, end - at) : nullptr;
				if (!zero)
					return fail("name not terminated");
				at = static_cast<const std::uint8_t*>(zero) - b.data + 1;
				return true;
			}
			//! Walks the child chunks in [at, end) of a chunk of the parent kind; vertices counts
			//! the current mesh's vertices.
			bool children(const char* parent, std::size_t at, std::size_t end, int depth,
			              std::uint64_t& vertices)
			{
				if (depth > 64)
					return fail("chunks nested too deep");
				while (at < end)
				{
					if (end - at < 8)
						return fail("chunk header cut off");
					const std::int32_t size = b.s32(at + 4);
					if (size < 0 || std::uint64_t(size) > end - at - 8)
						return fail("chunk length outside its parent");
					if (!chunk(parent, at, at + 8, at + 8 + size, depth, vertices))
						return false;
					at += 8 + std::size_t(size);
				}
				return true;
			}
			//! The reader only reads a chunk where its parent may hold it and skips it elsewhere.
			static bool readIn(const Bytes& b, const char* parent, std::size_t head)
			{
				static const char* const places[][2] = {
				    {"BB3D", "TEXS"}, {"BB3D", "BRUS"}, {"BB3D", "NODE"}, {"NODE", "NODE"},
				    {"NODE", "MESH"}, {"NODE", "BONE"}, {"NODE", "KEYS"}, {"NODE", "ANIM"},
				    {"MESH", "VRTS"}, {"MESH", "TRIS"}};
				for (const auto& place : places)
					if (std::strcmp(parent, place[0]) == 0 && tag(b, head, place[1]))
						return true;
				return false;
			}
			bool chunk(const char* parent, std::size_t head, std::size_t at, std::size_t end,
			           int depth, std::uint64_t& vertices)
			{
				if (!readIn(b, parent, head))
					return true;
				const std::size_t size = end - at;
				if (tag(b, head, "TEXS"))
				{
					while (at < end)
					{
						if (!string(at, end))
							return false;
						if (end - at < 28)
							return fail("texture entry cut off");
						at += 28;
						++textures;
					}
					return true;
				}
				if (tag(b, head, "BRUS"))
				{
					if (size < 4)
						return fail("brush chunk cut off");
					const std::int32_t count = b.s32(at);
					if (count < 0 || count > 8)
						return fail("brush texture count outside 0 to 8");
					at += 4;
					while (at < end)
					{
						if (!string(at, end))
							return false;
						if (end - at < 28 + 4 * std::size_t(count))
							return fail("brush entry cut off");
						for (std::int32_t i = 0; i < count; ++i)
						{
							const std::int32_t id = b.s32(at + 28 + 4 * i);
							if (id < -1 || (id >= 0 && std::uint32_t(id) >= textures))
								return fail("brush names a texture that does not exist");
						}
						at += 28 + 4 * std::size_t(count);
						++brushes;
					}
					return true;
				}
				if (tag(b, head, "NODE"))
				{
					if (!string(at, end))
						return false;
					if (end - at < 40)
						return fail("node chunk cut off");
					std::uint64_t own = 0;
					return children("NODE", at + 40, end, depth + 1, own);
				}
				if (tag(b, head, "MESH"))
				{
					if (size < 4)
						return fail("mesh chunk cut off");
					if (!brush(b.s32(at)))
						return false;
					std::uint64_t own = 0;
					meshStart = allVertices;
					if (!children("MESH", at + 4, end, depth + 1, own))
						return false;
					vertices += own;
					return true;
				}
				if (tag(b, head, "VRTS"))
				{
					if (size < 12)
						return fail("vertex chunk cut off");
					const std::int32_t flags = b.s32(at), sets = b.s32(at + 4),
					                   setSize = b.s32(at + 8);
					if (sets < 0 || sets > 8 || setSize < 0 || setSize > 4)
						return fail("texture coordinate layout outside the format's limits");
					const std::uint64_t stride =
					    12 + (flags & 1 ? 12 : 0) + (flags & 2 ? 16 : 0) + 4 * sets * setSize;
					if ((size - 12) % stride != 0)
						return fail("vertex data is not a whole number of vertices");
					vertices += (size - 12) / stride;
					allVertices += (size - 12) / stride;
					return true;
				}
				if (tag(b, head, "TRIS"))
				{
					if (size < 4 || (size - 4) % 12 != 0)
						return fail("triangle data is not a whole number of triangles");
					if (!brush(b.s32(at)))
						return false;
					for (std::size_t i = at + 4; i < end; i += 4)
					{
						const std::int32_t index = b.s32(i);
						if (index < 0 || std::uint64_t(index) >= vertices)
							return fail("triangle names a vertex that does not exist");
					}
					return true;
				}
				if (tag(b, head, "BONE"))
				{
					if (size % 8 != 0)
						return fail("bone data is not a whole number of weights");
					for (std::size_t i = at; i < end; i += 8)
						if (meshStart + b.u32(i) >= allVertices)
							return fail("weight names a vertex that does not exist");
					return true;
				}
				if (tag(b, head, "KEYS"))
				{
					if (size < 4)
						return fail("key chunk cut off");
					const std::int32_t flags = b.s32(at);
					const std::uint64_t stride =
					    4 + (flags & 1 ? 12 : 0) + (flags & 2 ? 12 : 0) + (flags & 4 ? 16 : 0);
					if ((size - 4) % stride != 0)
						return fail("key data is not a whole number of keys");
					return true;
				}
				if (tag(b, head, "ANIM"))
					// Read as three words, with no seek past whatever else the chunk holds.
					return size == 12 ? true : fail("animation chunk is not three words");
				return true;
			}
		};

		const char* checkB3d(const Bytes& b)
		{
			if (!b.has(0, 12) || !B3dWalker::tag(b, 0, "BB3D"))
				return "not a B3D file";
			const std::int32_t size = b.s32(4);
			if (size < 4 || std::uint64_t(size) > b.size - 8)
				return "file chunk runs past the end of the file";
			B3dWalker walker{b};
			std::uint64_t vertices = 0;
			walker.children("BB3D", 12, 8 + std::size_t(size), 0, vertices);
			return walker.error;
		}

		// ---- OBJ --------------------------------------------------------------------------

		bool space(std::uint8_t c)
		{
			return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
		}

		//! One face corner "v/t/n" resolved as the engine does; false when an index would leave
		//! its table (or overflow the engine's 16-byte number buffer).
		bool cornerFits(const std::uint8_t* p, const std::uint8_t* end, const std::uint64_t size[3])
		{
			int part = 0;
			std::string word;
			for (;; ++p)
			{
				const std::uint8_t c = p < end ? *p : 0;
				if (std::isdigit(c) || c == '-')
				{
					word += char(c);
					if (word.size() > 15)
						return false;
					continue;
				}
				if (c != '/' && c != ' ' && c != 0)
					continue;
				// A number: optional sign, then digits up to the first other character.
				std::size_t i = 0;
				const bool negative = !word.empty() && word[0] == '-';
				if (negative)
					++i;
				std::int64_t value = 0;
				std::size_t digits = 0;
				for (; i < word.size() && std::isdigit(static_cast<unsigned char>(word[i])); ++i)
				{
					value = value * 10 + (word[i] - '0');
					if (++digits > 9)
						return false;
				}
				if (negative)
					value = -value;
				const std::int64_t index = value < 0 ? value + std::int64_t(size[part]) : value - 1;
				const bool optional = part > 0 && index == -1;
				if (!optional && (index < 0 || std::uint64_t(index) >= size[part]))
					return false;
				word.clear();
				if (c != '/')
					return true;
				if (++part > 2)
					part = 0;
			}
		}

		//! Replays the OBJ reader's walk over its lines: a line starts where the last one's
		//! reading stopped (not skipping blanks before the first), each kind of line consumes
		//! its own number of words, which may run past a carriage return, and the rest up to
		//! the next line break is skipped. visit sees every material library name and may stop
		//! the walk with a reason.
		template <typename Visit> const char* walkObj(const Bytes& b, Visit visit)
		{
			const std::uint8_t* p = b.data;
			const std::uint8_t* const end = b.data + b.size;
			auto nextWord = [&](const std::uint8_t* q) {
				while (q < end && !space(*q))
					++q;
				while (q < end && space(*q) && *q != '\n')
					++q;
				return q;
			};
			std::uint64_t size[3] = {0, 0, 0}; // positions, texture coordinates, normals
			while (p < end)
			{
				const std::uint8_t second = p + 1 < end ? p[1] : 0;
				const std::uint8_t* q = p;
				if (*p == 'm' || *p == 'g' || *p == 's' || *p == 'u')
				{
					q = nextWord(q);
					if (*p == 'm')
					{
						const std::uint8_t* nameEnd = q;
						while (nameEnd < end && !space(*nameEnd) && *nameEnd)
							++nameEnd;
						if (const char* reason = visit(q, std::size_t(nameEnd - q)))
							return reason;
					}
				}
				else if (*p == 'v' && (second == ' ' || second == 'n' || second == 't'))
				{
					for (int word = 0; word < (second == 't' ? 2 : 3); ++word)
						q = nextWord(q);
					++size[second == ' ' ? 0 : second == 't' ? 1 : 2];
				}
				else if (*p == 'f')
				{
					// The corners are the words of the line; a word is read up to a zero byte,
					// and a word starting with one ends the face.
					const std::uint8_t* lineEnd = p;
					while (lineEnd < end && *lineEnd != '\n' && *lineEnd != '\r')
						++lineEnd;
					const std::uint8_t* corner = p;
					while (corner < lineEnd && !space(*corner))
						++corner;
					while (corner < lineEnd && space(*corner))
						++corner;
					bool any = false;
					while (corner < lineEnd && *corner)
					{
						const std::uint8_t* wordEnd = corner;
						while (wordEnd < lineEnd && !space(*wordEnd) && *wordEnd)
							++wordEnd;
						if (!cornerFits(corner, wordEnd, size))
							return "face index outside the vertex lists";
						any = true;
						while (corner < lineEnd && !space(*corner))
							++corner;
						while (corner < lineEnd && space(*corner))
							++corner;
					}
					// The reader fans the corners out from the first; with none it underflows.
					if (!any)
						return "face without corners";
				}
				while (q < end && *q != '\n' && *q != '\r')
					++q;
				while (q < end && space(*q))
					++q;
				p = q;
			}
			return nullptr;
		}

		const char* checkObj(const Bytes& b)
		{
			return walkObj(b,
			               [](const std::uint8_t*, std::size_t) -> const char* { return nullptr; });
		}

		// ---- the engine's scene format ----------------------------------------------------

		//! The scene text as 8-bit characters: the engine writes scenes as UTF-16 or UTF-32
		//! with a byte order mark; characters beyond ASCII only matter as "not markup".
		std::string sceneText(const Bytes& b)
		{
			std::size_t unit = 1;
			bool big = false;
			std::size_t at = 0;
			if (b.size >= 4 && b.u32(0) == 0x0000feff)
				unit = 4, at = 4;
			else if (b.size >= 4 && b.data[0] == 0 && b.data[1] == 0 && b.data[2] == 0xfe &&
			         b.data[3] == 0xff)
				unit = 4, big = true, at = 4;
			else if (b.size >= 2 && b.u16(0) == 0xfeff)
				unit = 2, at = 2;
			else if (b.size >= 2 && b.data[0] == 0xfe && b.data[1] == 0xff)
				unit = 2, big = true, at = 2;
			std::string text;
			text.reserve((b.size - at) / unit);
			for (; at + unit <= b.size; at += unit)
			{
				std::uint32_t c = 0;
				for (std::size_t i = 0; i < unit; ++i)
					c |= std::uint32_t(b.data[at + (big ? unit - 1 - i : i)]) << (8 * i);
				text += c < 128 ? char(c) : 'x';
			}
			return text;
		}

		//! Markup the engine's reader walks without leaving the text, with the scene's root
		//! element. The reader scans for its delimiters without looking for the end of the
		//! text, so every construct must be closed the way it expects: comments with balanced
		//! angle brackets, attributes as name="value".
		const char* checkIrrScene(const Bytes& b)
		{
			const std::string text = sceneText(b);
			const std::size_t n = text.size();
			constexpr std::size_t maxDepth = 256;
			struct Name
			{
				std::size_t at, length;
			} open[maxDepth];
			std::size_t depth = 0;
			bool root = false;
			std::size_t p = 0;
			auto isSpace = [&](std::size_t i) {
				return i < n && space(static_cast<std::uint8_t>(text[i]));
			};
			auto nameChar = [&](std::size_t i) {
				const char c = text[i];
				return i < n && !isSpace(i) && c != '=' && c != '>' && c != '<' && c != '/' &&
				       c != '"' && c != '\'';
			};
			while ((p = text.find('<', p)) != std::string::npos)
			{
				++p;
				if (p >= n)
					return "tag not closed";
				if (text[p] == '!')
				{
					if (text.compare(p, 8, "![CDATA[") == 0)
					{
						const std::size_t close = text.find("]]>", p + 8);
						if (close == std::string::npos)
							return "character data not closed";
						p = close + 3;
						continue;
					}
					// The reader ends a comment where its angle brackets balance.
					int count = 1;
					for (++p; count && p < n; ++p)
						count += text[p] == '<' ? 1 : text[p] == '>' ? -1 : 0;
					if (count)
						return "comment not closed";
					continue;
				}
				if (text[p] == '?')
				{
					const std::size_t close = text.find('>', p);
					if (close == std::string::npos)
						return "declaration not closed";
					p = close + 1;
					continue;
				}
				const bool closing = text[p] == '/';
				if (closing)
					++p;
				const Name name{p, 0};
				while (nameChar(p))
					++p;
				const std::size_t length = p - name.at;
				if (!length)
					return "tag without a name";
				bool empty = false;
				for (;;)
				{
					while (isSpace(p))
						++p;
					if (p >= n)
						return "tag not closed";
					if (text[p] == '>')
						break;
					if (text[p] == '/' && !closing && p + 1 < n && text[p + 1] == '>')
					{
						empty = true;
						++p;
						break;
					}
					if (closing || !nameChar(p))
						return "malformed tag";
					while (nameChar(p))
						++p;
					while (isSpace(p))
						++p;
					if (p >= n || text[p] != '=')
						return "attribute without a value";
					++p;
					while (isSpace(p))
						++p;
					if (p >= n || (text[p] != '"' && text[p] != '\''))
						return "attribute value not quoted";
					const std::size_t close = text.find(text[p], p + 1);
					if (close == std::string::npos)
						return "attribute value not closed";
					p = close + 1;
				}
				++p;
				if (closing)
				{
					if (!depth || open[depth - 1].length != length ||
					    text.compare(open[depth - 1].at, length, text, name.at, length) != 0)
						return "closing tag does not match";
					--depth;
					continue;
				}
				if (!depth)
				{
					if (root)
						return "content after the scene";
					if (text.compare(name.at, length, "irr_scene") != 0)
						return "not a scene file";
					root = true;
				}
				if (!empty)
				{
					if (depth == maxDepth)
						return "elements nested too deep";
					open[depth++] = Name{name.at, length};
				}
			}
			if (!root)
				return "not a scene file";
			if (depth)
				return "elements not closed";
			return nullptr;
		}

		bool hasExtension(const char* name, const char* extension)
		{
			const std::size_t length = std::strlen(name), extLength = std::strlen(extension);
			if (length <= extLength || name[length - extLength - 1] != '.')
				return false;
			for (std::size_t i = 0; i < extLength; ++i)
				if (std::tolower(static_cast<unsigned char>(name[length - extLength + i])) !=
				    extension[i])
					return false;
			return true;
		}
	} // namespace

	const FileExtension fileExtensions[fileExtensionCount] = {
	    {"bmp", FileKind::Bmp}, {"tga", FileKind::Tga},     {"pcx", FileKind::Pcx},
	    {"md2", FileKind::Md2}, {"3ds", FileKind::Max3ds},  {"b3d", FileKind::B3d},
	    {"obj", FileKind::Obj}, {"irr", FileKind::IrrScene}};

	FileKind fileKindOfName(const char* name)
	{
		if (!name)
			return FileKind::Other;
		for (const FileExtension& entry : fileExtensions)
			if (hasExtension(name, entry.extension))
				return entry.kind;
		return FileKind::Other;
	}

	FileKind imageKindOfBytes(const std::uint8_t* data, std::size_t size)
	{
		if (size >= 2 && data[0] == 'B' && data[1] == 'M')
			return FileKind::Bmp;
		if (size >= 1 && data[0] == 0x0a)
			return FileKind::Pcx;
		if (size >= 26 && std::memcmp(data + size - 18, "TRUEVISION-XFILE.", 18) == 0)
			return FileKind::Tga;
		return FileKind::Other;
	}

	const char* forEachObjLibrary(const std::uint8_t* data, std::size_t size,
	                              const char* (*visit)(const char* name, std::size_t length,
	                                                   void* context),
	                              void* context)
	{
		return walkObj(Bytes{data, size}, [&](const std::uint8_t* name, std::size_t length) {
			return visit(reinterpret_cast<const char*>(name), length, context);
		});
	}

	const char* checkFileBytes(FileKind kind, const std::uint8_t* data, std::size_t size)
	{
		const Bytes bytes{data, size};
		switch (kind)
		{
		case FileKind::Bmp:
			return checkBmp(bytes);
		case FileKind::Tga:
			return checkTga(bytes);
		case FileKind::Pcx:
			return checkPcx(bytes);
		case FileKind::Md2:
			return checkMd2(bytes);
		case FileKind::Max3ds:
			return check3ds(bytes);
		case FileKind::B3d:
			return checkB3d(bytes);
		case FileKind::Obj:
			return checkObj(bytes);
		case FileKind::IrrScene:
			return checkIrrScene(bytes);
		case FileKind::Other:
			break;
		}
		return nullptr;
	}
} // namespace qel
