// What every format check shares: a reader that never leaves the file's bytes, the one rule for
// image sizes, and the checks themselves, one file per format in this folder. The choice of
// check by file kind stays in files/qelfilecheck.cpp.
#ifndef QEL_CHECK_BYTES_H_INCLUDED
#define QEL_CHECK_BYTES_H_INCLUDED

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace qel
{
	namespace checks
	{
		//! Little-endian reads that never leave the buffer once has() said the bytes are there.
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
			std::uint32_t be16(std::size_t at) const { return data[at] << 8 | data[at + 1]; }
			std::uint32_t be32(std::size_t at) const
			{
				return std::uint32_t(data[at]) << 24 | data[at + 1] << 16 | data[at + 2] << 8 |
				       data[at + 3];
			}
			//! True when the four bytes at at spell tag.
			bool tag(std::size_t at, const char* name) const
			{
				return has(at, 4) && std::memcmp(data + at, name, 4) == 0;
			}
			//! True when a zero byte ends a string starting at begin before end.
			bool terminated(std::size_t begin, std::size_t end) const
			{
				return begin < end && end <= size &&
				       std::memchr(data + begin, 0, end - begin) != nullptr;
			}
		};

		//! The one rule for every image, whatever its format: why an image of the size would
		//! overflow what the engine computes from it (pixels against the library's limit,
		//! a row's bytes in the engine's 16- and 32-bit pitches, the total in 32 bits), or null.
		//! \param bytesPerPixel what the engine's loader holds per pixel while decoding.
		const char* imageSizeRefusal(std::uint64_t width, std::uint64_t height,
		                             std::uint64_t bytesPerPixel);

		//! The white space of the C library's isspace in the C locale.
		inline bool space(std::uint8_t c)
		{
			return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
		}

		const char* checkBmp(const Bytes& b);
		const char* checkTga(const Bytes& b);
		const char* checkPcx(const Bytes& b);
		const char* checkMd2(const Bytes& b);
		const char* check3ds(const Bytes& b);
		const char* checkB3d(const Bytes& b);
		const char* checkObj(const Bytes& b);
		const char* checkJpeg(const Bytes& b);
		const char* checkPng(const Bytes& b);
		const char* checkPsd(const Bytes& b);
		const char* checkWal(const Bytes& b);
		const char* checkMd3(const Bytes& b);
		const char* checkHalfLifeMdl(const Bytes& b);
		const char* checkBsp(const Bytes& b);
		const char* checkX(const Bytes& b);
		const char* checkStl(const Bytes& b);
		const char* checkIrrMesh(const Bytes& b);
		const char* checkIrrScene(const Bytes& b);
		//! The engine's XML fonts (QelGetFont reads them with the same XML reader).
		const char* checkXmlFont(const Bytes& b);
		//! A font that is not XML: the engine reads it as markup first, then as an image.
		const char* checkFontImage(const Bytes& b);
		const char* checkZip(const Bytes& b);
		const char* checkGzip(const Bytes& b);

		//! Walks an OBJ file as the engine's reader does; visit (may be null) sees every
		//! material library name. \return the first reason visit or the walk gives, or null.
		const char* walkObj(const Bytes& b,
		                    const char* (*visit)(const char* name, std::size_t length,
		                                         void* context),
		                    void* context);
	} // namespace checks
} // namespace qel

#endif
