// The choice of check by file kind. Each check (files/checks/, one file per format) walks the file
// the way the engine's loader will, and refuses every place where that loader would write or read
// outside its buffers, allocate from an unchecked field, or loop on a truncated file. Files the
// engine itself rejects cleanly may pass.
#include "files/qelfilecheck.h"

#include "files/checks/qelcheckbytes.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

namespace qel
{
	namespace
	{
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
		return checks::walkObj(checks::Bytes{data, size}, visit, context);
	}

	const char* checkFileBytes(FileKind kind, const std::uint8_t* data, std::size_t size)
	{
		using namespace checks;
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
