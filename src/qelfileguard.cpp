#include "qelfileguard.h"

#include "CCheckedImageLoader.h"
#include "CCheckedMeshLoader.h"

#include <filesystem>
#include <string>

namespace qel
{
	irr::core::array<irr::u8> readAll(irr::io::IReadFile* file)
	{
		// The engine's array, not std::vector: the standard library's templates would leave
		// the shared object with default visibility.
		irr::core::array<irr::u8> bytes;
		const long size = file ? file->getSize() : 0;
		if (size <= 0 || size > maxCheckedFileSize || !file->seek(0))
			return bytes;
		bytes.set_used(static_cast<irr::u32>(size));
		const irr::s32 read = file->read(bytes.pointer(), static_cast<irr::u32>(size));
		bytes.set_used(read > 0 ? static_cast<irr::u32>(read) : 0);
		file->seek(0);
		return bytes;
	}

	namespace
	{
		bool isDirectory(const irr::io::path& name)
		{
			std::error_code error;
			return !name.empty() && std::filesystem::is_directory(name.c_str(), error);
		}

		//! The OBJ reader takes every line starting with 'm' for a material library and opens
		//! the word after its first, as named, beside the OBJ file or by its bare name; a
		//! directory there (the OBJ file's own, for a line without a name) is read as a file
		//! of absurd size.
		const char* objLibraryRefusal(irr::io::IFileSystem* files,
		                              const irr::core::array<irr::u8>& bytes,
		                              const irr::io::path& name)
		{
			const irr::u8* p = bytes.const_pointer();
			const irr::u8* const end = p + bytes.size();
			auto blank = [](irr::u8 c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
			bool first = true;
			while (p < end)
			{
				while (!first && p < end && blank(*p))
					++p;
				first = false;
				if (p < end && *p == 'm')
				{
					const irr::u8* word = p;
					while (word < end && !blank(*word))
						++word;
					// The reader looks for the name on the same line only.
					while (word < end && blank(*word) && *word != '\n')
						++word;
					// The name is a C string: it ends at a zero byte too.
					const irr::u8* wordEnd = word;
					while (wordEnd < end && !blank(*wordEnd) && *wordEnd && wordEnd - word < 511)
						++wordEnd;
					const irr::io::path library(reinterpret_cast<const char*>(word),
					                            static_cast<irr::u32>(wordEnd - word));
					// Its last try opens the bare name beside the OBJ file without asking
					// whether it exists: a name ending in a slash opens the folder itself.
					const irr::io::path beside = files->getFileDir(name) + "/";
					if (isDirectory(library) || isDirectory(beside + library) ||
					    isDirectory(files->getFileBasename(library)) ||
					    isDirectory(beside + files->getFileBasename(library)))
						return "a material library it names is a directory";
				}
				while (p < end && *p != '\n' && *p != '\r')
					++p;
			}
			return nullptr;
		}
	} // namespace

	const char* bytesRefusal(irr::io::IFileSystem* files, FileKind kind,
	                         const irr::core::array<irr::u8>& bytes, const irr::io::path& name)
	{
		const char* reason = checkFileBytes(kind, bytes.const_pointer(), bytes.size());
		if (!reason && kind == FileKind::Obj)
			reason = objLibraryRefusal(files, bytes, name);
		return reason;
	}

	const char* fileRefusal(irr::io::IFileSystem* files, const char* name)
	{
		if (!name || !*name)
			return "no file name";
		// The engine opens a directory as a file of absurd size and allocates that much.
		std::error_code error;
		if (std::filesystem::is_directory(name, error))
			return "a directory is not a file";
		// A missing file is the engine's to report (it may also name a cached object).
		irr::io::IReadFile* file = files->createAndOpenFile(name);
		if (!file)
			return nullptr;
		const FileKind kind = fileKindOfName(name);
		const char* reason = nullptr;
		if (kind != FileKind::Other)
		{
			if (file->getSize() > maxCheckedFileSize)
				reason = "too large to check";
			else
			{
				reason = bytesRefusal(files, kind, readAll(file), file->getFileName());
			}
		}
		file->drop();
		return reason;
	}

	bool fileLoadable(irr::IrrlichtDevice* device, const char* name, const char* caller)
	{
		const char* reason = fileRefusal(device->getFileSystem(), name);
		if (!reason)
			return true;
		const std::string line =
		    std::string(caller) + ": " + (name ? name : "(null)") + ": " + reason;
		device->getLogger()->log(line.c_str(), irr::ELL_ERROR);
		return false;
	}

	void installFileChecks(irr::IrrlichtDevice* device)
	{
		irr::video::IImageLoader* images =
		    new irr::video::CCheckedImageLoader(device->getVideoDriver(), device->getLogger());
		device->getVideoDriver()->addExternalImageLoader(images);
		images->drop();
		irr::scene::IMeshLoader* meshes =
		    new irr::scene::CCheckedMeshLoader(device->getFileSystem(), device->getLogger());
		device->getSceneManager()->addExternalMeshLoader(meshes);
		meshes->drop();
	}
} // namespace qel
