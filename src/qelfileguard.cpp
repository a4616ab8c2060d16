#include "qelfileguard.h"

#include "CCheckedImageLoader.h"
#include "CCheckedMeshLoader.h"

#include <filesystem>
#include <string>

namespace qel
{
	namespace
	{
		//! Files beyond this are not read whole for a check; none of the checked kinds needs it.
		constexpr long maxCheckedSize = 256L << 20;
	} // namespace

	irr::core::array<irr::u8> readAll(irr::io::IReadFile* file)
	{
		// The engine's array, not std::vector: the standard library's templates would leave
		// the shared object with default visibility.
		irr::core::array<irr::u8> bytes;
		const long size = file ? file->getSize() : 0;
		if (size <= 0 || size > maxCheckedSize || !file->seek(0))
			return bytes;
		bytes.set_used(static_cast<irr::u32>(size));
		const irr::s32 read = file->read(bytes.pointer(), static_cast<irr::u32>(size));
		bytes.set_used(read > 0 ? static_cast<irr::u32>(read) : 0);
		file->seek(0);
		return bytes;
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
			if (file->getSize() > maxCheckedSize)
				reason = "too large to check";
			else
			{
				const irr::core::array<irr::u8> bytes = readAll(file);
				reason = checkFileBytes(kind, bytes.const_pointer(), bytes.size());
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
		irr::scene::IMeshLoader* meshes = new irr::scene::CCheckedMeshLoader(device->getLogger());
		device->getSceneManager()->addExternalMeshLoader(meshes);
		meshes->drop();
	}
} // namespace qel
