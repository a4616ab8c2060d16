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

	//! The extension (lower case) of each checked kind.
	struct FileExtension
	{
		const char* extension;
		FileKind kind;
	};
	constexpr int fileExtensionCount = 8;
	extern const FileExtension fileExtensions[fileExtensionCount];

	//! The kind a file name's extension selects (letter case ignored).
	FileKind fileKindOfName(const char* name);

	//! The image kind the bytes announce themselves as, for files loaded by content: Bmp or
	//! Pcx from their magic numbers, Tga from its footer, else Other.
	FileKind imageKindOfBytes(const std::uint8_t* data, std::size_t size);

	//! Why the bytes would harm the engine's loader of the kind, or null when they may be parsed.
	//! Kind Other always passes.
	const char* checkFileBytes(FileKind kind, const std::uint8_t* data, std::size_t size);

	//! Walks an OBJ file as the engine's reader does and calls visit with every material library
	//! name it would open (not zero-terminated), stopping at the first reason visit returns.
	//! \return that reason, the file's own refusal, or null.
	const char* forEachObjLibrary(const std::uint8_t* data, std::size_t size,
	                              const char* (*visit)(const char* name, std::size_t length,
	                                                   void* context),
	                              void* context);

	//! Largest image the checks let through, in pixels (the engine allocates it unchecked).
	constexpr std::uint64_t maxImagePixels = std::uint64_t(1) << 26;
	//! Widest and highest image the checks let through, in pixels.
	constexpr std::uint64_t maxImageSide = 65536;
} // namespace qel

#endif
