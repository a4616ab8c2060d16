// Checks of files whose engine loaders trust their headers: run on the bytes before the engine
// parses them, so a truncated or forged file is refused instead of overrunning a buffer.
#ifndef QEL_FILE_CHECK_H_INCLUDED
#define QEL_FILE_CHECK_H_INCLUDED

#include <cstddef>
#include <cstdint>

namespace qel
{
	//! The file kinds whose loaders need a check.
	enum class FileKind
	{
		Other,
		Bmp,
		Tga,
		Pcx,
		Md2,
		Max3ds,
		B3d,
		Obj,
		IrrScene
	};

	//! The kind a file name's extension selects (letter case ignored).
	FileKind fileKindOfName(const char* name);

	//! The image kind the bytes announce themselves as, for files loaded by content: Bmp or
	//! Pcx from their magic numbers, Tga from its footer, else Other.
	FileKind imageKindOfBytes(const std::uint8_t* data, std::size_t size);

	//! Why the bytes would harm the engine's loader of the kind, or null when they may be parsed.
	//! Kind Other always passes.
	const char* checkFileBytes(FileKind kind, const std::uint8_t* data, std::size_t size);

	//! Largest image the checks let through, in pixels (the engine allocates it unchecked).
	constexpr std::uint64_t maxImagePixels = std::uint64_t(1) << 26;
} // namespace qel

#endif
