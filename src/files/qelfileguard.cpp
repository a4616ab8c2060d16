#include "files/qelfileguard.h"
#include "core/qelglue.h"

#include "files/CCheckedImageLoader.h"
#include "files/CCheckedMeshLoader.h"

#include <cstring>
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

		struct ObjPlace
		{
			irr::io::IFileSystem* files;
			irr::io::path beside;
		};

		//! The OBJ reader opens a material library as named, beside the OBJ file or by its bare
		//! name, and last beside the OBJ file by its bare name without asking whether it
		//! exists; a directory there (the OBJ file's own, for a missing name or one ending in a
		//! slash) is read as a file of absurd size.
		const char* libraryRefusal(const char* name, std::size_t length, void* context)
		{
			const ObjPlace& place = *static_cast<const ObjPlace*>(context);
			const irr::io::path library(name, static_cast<irr::u32>(length));
			const irr::io::path bare = place.files->getFileBasename(library);
			if (isDirectory(library) || isDirectory(place.beside + library) || isDirectory(bare) ||
			    isDirectory(place.beside + bare))
				return "a material library it names is a directory";
			return nullptr;
		}

		const char* objLibraryRefusal(irr::io::IFileSystem* files,
		                              const irr::core::array<irr::u8>& bytes,
		                              const irr::io::path& name)
		{
			ObjPlace place{files, files->getFileDir(name) + "/"};
			return forEachObjLibrary(bytes.const_pointer(), bytes.size(), libraryRefusal, &place);
		}
	} // namespace

	FileKind fileKindOfPath(const irr::io::path& name)
	{
		for (const FileExtension& entry : fileExtensions)
			if (irr::core::hasFileExtension(name, entry.extension))
				return entry.kind;
		return FileKind::Other;
	}

	irr::scene::IAnimatedMesh* loadMesh(irr::IrrlichtDevice* device, const char* name)
	{
		irr::scene::ISceneManager* scene = device->getSceneManager();
		if (fileKindOfName(name) != FileKind::Obj || scene->getMeshCache()->getMeshByName(name))
			return scene->getMesh(name);
		irr::io::IFileSystem* files = device->getFileSystem();
		irr::io::IReadFile* file = files->createAndOpenFile(name);
		if (!file)
			return scene->getMesh(name);
		irr::core::array<irr::u8> bytes = readAll(file);
		file->drop();
		const irr::u32 size = bytes.size();
		if (!size || bytes[size - 1] == '\n')
			return scene->getMesh(name);
		irr::u8* copy = new irr::u8[size + 1];
		std::memcpy(copy, bytes.const_pointer(), size);
		copy[size] = '\n';
		irr::io::IReadFile* padded =
		    files->createMemoryReadFile(copy, static_cast<irr::s32>(size + 1), name, true);
		irr::scene::IAnimatedMesh* mesh = scene->getMesh(padded);
		padded->drop();
		return mesh;
	}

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
		const std::string text = std::string(name ? name : "(null)") + ": " + reason;
		qel::log(caller, text.c_str());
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
