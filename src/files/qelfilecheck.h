// Checks of files whose engine loaders trust their headers: run on the bytes before the engine
// parses them, so a truncated or forged file is refused instead of overrunning a buffer.
#ifndef QEL_FILE_CHECK_H_INCLUDED
#define QEL_FILE_CHECK_H_INCLUDED

#include <cstddef>
#include <cstdint>

namespace qel
{
	//! The file kinds the library checks before the engine's loaders read them.
	enum class FileKind
	{
		Other,
		Bmp,
		Tga,
		Pcx,
		Jpeg,
		Png,
		Psd,
		Wal,
		Md2,
		Md3,
		HalfLifeMdl,
		Bsp,
		Max3ds,
		B3d,
		Obj,
		X,
		Stl,
		IrrMesh,
		IrrScene,
		XmlFont,
		Zip,
		Gzip
	};

	//! The extension (lower case) of each checked kind.
	struct FileExtension
	{
		const char* extension;
		FileKind kind;
	};
	constexpr int fileExtensionCount = 25;
	extern const FileExtension fileExtensions[fileExtensionCount];

	//! True for the kinds the engine reads as images, and as meshes.
	bool isImageKind(FileKind kind);
	bool isMeshKind(FileKind kind);

	//! A format the engine reads that the library does not check, and so refuses.
	struct UncheckedFormat
	{
		const char* extension;
		const char* refusal; //!< the line's reason, naming the format
		bool image;          //!< read by the engine's image loaders, else by its mesh loaders
	};
	constexpr int uncheckedFormatCount = 27;
	extern const UncheckedFormat uncheckedFormats[uncheckedFormatCount];

	//! The kind a file name's extension selects (letter case ignored).
	FileKind fileKindOfName(const char* name);

	//! The image kind the bytes announce themselves as, for files loaded by content: from their
	//! magic numbers (BMP, PCX, JPEG, PNG, PSD) or a TGA footer, else Other.
	FileKind imageKindOfBytes(const std::uint8_t* data, std::size_t size);

	//! Why bytes that announce an image format the library does not check are refused (the
	//! engine's PPM and SGI loaders take files by content), or null.
	const char* uncheckedImageBytesRefusal(const std::uint8_t* data, std::size_t size);

	//! Why the bytes would harm the engine's loader of the kind, or null when they may be parsed.
	//! Kind Other always passes.
	const char* checkFileBytes(FileKind kind, const std::uint8_t* data, std::size_t size);

	//! Why a font file that is not an XML font must not reach the engine, which reads every font
	//! file as markup before it reads it as an image, or null.
	const char* fontImageRefusal(const std::uint8_t* data, std::size_t size);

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
