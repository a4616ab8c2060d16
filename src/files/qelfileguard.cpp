/*
 * Reads files into memory, runs the check for their kind and turns a reason into a refusal or a
 * log line before the engine's result reaches the caller. Mesh, texture and image loads run under
 * a LoadWatch: loaders report through loaderSees and loaderRefuses, and the load function reads
 * the outcome once the engine returns. Scenes and archives are checked here directly, and
 * PinnedFile puts checked bytes into an archive the engine searches first. The watch and the
 * placeholder map are shared by the whole file without locking, so loads must not overlap.
 */
#include "files/qelfileguard.h"
#include "core/qelglue.h"

#include "files/CCheckedImageLoader.h"
#include "files/CCheckedMeshLoader.h"
#include "files/CPinnedFileArchive.h"
#include "files/CRegularFileArchive.h"
#include "files/CRegularWriteFile.h"
#include "core/qelglue.h"

#include <cstring>
#include <filesystem>
#include <map>
#include <string>

namespace qel
{
	// An empty array stands for several cases: a null file, a size of zero or less, a size above
	// the limit, a failed seek or a failed read. Callers that need the difference test the size
	// themselves or ask emptyFileRefusal.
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
		// A short read shrinks the array to what arrived: 60 bytes read of 100 leave 60 elements,
		// so the checks do not see bytes that were never filled.
		bytes.set_used(read > 0 ? static_cast<irr::u32>(read) : 0);
		// Rewinds so that whoever gets the file next, such as the scene loader in loadScene,
		// starts at its first byte.
		file->seek(0);
		return bytes;
	}

	namespace
	{
		bool isDirectory(const irr::io::path& name)
		{
			// The error_code overload reports failure through its argument instead of throwing, so
			// a path that cannot be examined counts as no directory.
			std::error_code error;
			return !name.empty() && std::filesystem::is_directory(name.c_str(), error);
		}

		// Travels through forEachObjLibrary as the untyped context. It lives on the stack of
		// objLibraryRefusal, so it is valid only while that walk runs.
		struct ObjPlace
		{
			irr::io::IFileSystem* files;
			// Ends in a slash, so a library name can be appended directly.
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
			// With beside "models/" and library "mats/wood.mtl" the four paths are mats/wood.mtl,
			// models/mats/wood.mtl, wood.mtl and models/wood.mtl. For "mats/" the bare name is
			// empty, so the last path is "models/" itself, and the file is refused.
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
		// Uses the same table as fileKindOfName but the engine's own extension test, for callers
		// that hold an engine path.
		for (const FileExtension& entry : fileExtensions)
			if (irr::core::hasFileExtension(name, entry.extension))
				return entry.kind;
		return FileKind::Other;
	}

	namespace
	{
		//! What the watch of the current load holds.
		struct Watch
		{
			bool active = false;
			irr::io::IReadFile* first = nullptr; //!< grabbed until the watch ends
			// Holds the pointer, not the text, so a reason must outlive the watch and the refusal
			// that quotes it.
			const char* refusal = nullptr;
		} watch;

		//! A copy of bytes as a memory file of the name, with a line break added when asked.
		irr::io::IReadFile* memoryCopy(irr::io::IFileSystem* files,
		                               const irr::core::array<irr::u8>& bytes, bool lineBreak,
		                               const irr::io::path& name)
		{
			// The buffer is one byte larger than the file made from it. Three bytes with a line
			// break give a file of 4 in a buffer of 5, with the break at index 3; without one the
			// file is 3 long and the break written at index 3 lies outside it. Empty input
			// therefore still has a byte to write to.
			const irr::u32 size = bytes.size() + (lineBreak ? 1 : 0);
			irr::u8* copy = new irr::u8[size + 1];
			if (bytes.size())
				std::memcpy(copy, bytes.const_pointer(), bytes.size());
			copy[size - (lineBreak ? 1 : 0)] = '\n';
			// The last argument hands the buffer to the memory file, which frees it when dropped.
			return files->createMemoryReadFile(copy, static_cast<irr::s32>(size), name, true);
		}

		//! The image files the checking loader answered with its placeholder, which the
		//! driver then keeps as their texture, with why.
		std::map<std::string, const char*> placeholders;

		// Does not return, so callers drop their files, images and archives before they call it.
		[[noreturn]] void refuseFile(const char* name, const char* reason)
		{
			refuse("%s: %s", name, reason);
		}
	} // namespace

	LoadWatch::LoadWatch()
	{
		// Overwrites the shared state without dropping a file held there, so only one LoadWatch
		// may exist at a time.
		watch = Watch();
		watch.active = true;
	}

	LoadWatch::~LoadWatch()
	{
		// The drop must precede the reset, which clears the pointer.
		if (watch.first)
			watch.first->drop();
		watch = Watch();
	}

	const char* LoadWatch::refusal() const
	{
		return watch.refusal;
	}

	void loaderSees(irr::io::IReadFile* file)
	{
		// Only the first file seen under a watch is kept, which is taken to be the one the caller
		// asked for. Grabbing it keeps its address from being reused, so the pointer comparison in
		// loaderRefuses cannot match a later file.
		if (watch.active && !watch.first && file)
		{
			watch.first = file;
			file->grab();
		}
	}

	void placeholderMade(irr::io::IReadFile* file, const char* reason)
	{
		// The key is the name the file carries, which may be absolute or as given; loadTexture
		// looks under both forms. A later reason for the same name replaces the earlier one.
		placeholders[file->getFileName().c_str()] = reason;
	}

	void loaderRefuses(irr::io::IReadFile* file, const char* what, const char* reason)
	{
		// A refusal of the watched file is left for the load function to raise. Any other file,
		// such as a texture opened while a mesh loads, is only logged, and the load goes on.
		if (watch.active && file == watch.first)
		{
			// The first reason stays, even if another loader refuses the same file afterwards.
			if (!watch.refusal)
				watch.refusal = reason;
			return;
		}
		const std::string line = std::string(file->getFileName().c_str()) + ": " + reason;
		log(what, line.c_str());
	}

	const char* emptyFileRefusal(irr::io::IReadFile* file)
	{
		// Meant for a file from which readAll got nothing: a more specific reason from openRefusal
		// comes first, and "empty" is the fallback.
		const char* reason = irr::io::CRegularFileArchive::openRefusal(file);
		return reason ? reason : "empty";
	}

	const char* uncheckedFormatRefusal(const irr::io::path& name, bool image)
	{
		// The image flag keeps the two groups of loaders apart: "a.xml" is refused when asked for
		// as a mesh but gives null when asked for as an image.
		for (const UncheckedFormat& format : uncheckedFormats)
			if (format.image == image && irr::core::hasFileExtension(name, format.extension))
				return format.refusal;
		return nullptr;
	}

	irr::scene::IAnimatedMesh* loadMesh(irr::IrrlichtDevice* device, const char* name)
	{
		irr::scene::ISceneManager* scene = device->getSceneManager();
		// A cached mesh is returned before any file is opened, so it is not checked again.
		if (irr::scene::IAnimatedMesh* cached = scene->getMeshCache()->getMeshByName(name))
			return cached;
		irr::io::IFileSystem* files = device->getFileSystem();
		irr::io::IReadFile* file = files->createAndOpenFile(name);
		if (!file)
			return scene->getMesh(name); // the engine's report of a missing file
		if (fileKindOfName(name) == FileKind::Obj)
		{
			// The bytes read once, a line break added where the file lacks one.
			const irr::core::array<irr::u8> bytes = readAll(file);
			// The empty test must come first, since an empty array has no last element.
			const bool lineBreak = !bytes.empty() && bytes.getLast() != '\n';
			file->drop();
			file = memoryCopy(files, bytes, lineBreak, name);
		}
		LoadWatch load;
		irr::scene::IAnimatedMesh* mesh = scene->getMesh(file);
		// Copied before the drop, which may destroy the file and its name.
		const irr::io::path cachedAs = file->getFileName();
		file->drop();
		if (const char* reason = load.refusal())
		{
			// The engine may have cached a mesh despite the refusal. Removing it keeps the next
			// call from returning it through the cache lookup above.
			if (mesh)
				scene->getMeshCache()->removeMesh(mesh);
			refuseFile(name, reason);
		}
		// Cached under the caller's name, as a load by name would be.
		if (mesh && cachedAs != name)
			scene->getMeshCache()->renameMesh(mesh, name);
		return mesh;
	}

	irr::video::ITexture* loadTexture(irr::IrrlichtDevice* device, const char* name)
	{
		irr::video::IVideoDriver* driver = device->getVideoDriver();
		// A placeholder a mesh's material may hold stays; the caller is told why it is one.
		for (const irr::io::path& cachedAs :
		     {device->getFileSystem()->getAbsolutePath(name), irr::io::path(name)})
		{
			const auto placeholder = placeholders.find(cachedAs.c_str());
			// An entry counts only while the driver still holds the texture. Once that is removed,
			// the old entry is ignored and the file gets a new attempt.
			if (placeholder != placeholders.end() && driver->findTexture(cachedAs))
				refuseFile(name, placeholder->second);
		}
		LoadWatch load;
		irr::video::ITexture* texture = driver->getTexture(name);
		if (const char* reason = load.refusal())
		{
			// Takes the refused texture out of the driver, so that a later call reads the file
			// again instead of finding it cached.
			if (texture)
				driver->removeTexture(texture);
			refuseFile(name, reason);
		}
		return texture;
	}

	irr::video::IImage* loadImage(irr::IrrlichtDevice* device, const char* name)
	{
		LoadWatch load;
		irr::video::IImage* image = device->getVideoDriver()->createImageFromFile(name);
		if (const char* reason = load.refusal())
		{
			// The image belongs to this function until it is returned, so a refusal has to release
			// it; on success that duty passes to the caller.
			if (image)
				image->drop();
			refuseFile(name, reason);
		}
		return image;
	}

	void loadScene(irr::IrrlichtDevice* device, const char* name)
	{
		irr::io::IFileSystem* files = device->getFileSystem();
		irr::io::IReadFile* file = files->createAndOpenFile(name);
		if (!file)
		{
			device->getSceneManager()->loadScene(name); // the engine's report
			return;
		}
		const irr::core::array<irr::u8> bytes = readAll(file);
		// The scene is checked here without a LoadWatch, so refusals that loaders report for files
		// the scene names are logged and do not stop it.
		const char* reason =
		    bytes.empty() ? emptyFileRefusal(file)
		                  : checkFileBytes(FileKind::IrrScene, bytes.const_pointer(), bytes.size());
		if (!reason)
			device->getSceneManager()->loadScene(file);
		file->drop();
		if (reason)
			refuseFile(name, reason);
	}

	// Returns null for a missing file, otherwise the open file, rewound by readAll, which the
	// caller must drop.
	irr::io::IReadFile* openArchive(irr::io::IFileSystem* files, const char* name)
	{
		irr::io::IReadFile* file = files->createAndOpenFile(name);
		if (!file)
			return nullptr;
		const irr::core::array<irr::u8> bytes = readAll(file);
		const irr::u8* data = bytes.const_pointer();
		// The name gives the starting guess, zip unless it says gzip, and the first two bytes
		// overrule it: "pack.zip" starting with 0x1f 0x8b is checked as gzip.
		FileKind kind = fileKindOfName(name) == FileKind::Gzip ? FileKind::Gzip : FileKind::Zip;
		if (bytes.size() >= 2 && data[0] == 0x1f && data[1] == 0x8b)
			kind = FileKind::Gzip;
		else if (bytes.size() >= 2 && data[0] == 'P' && data[1] == 'K')
			kind = FileKind::Zip;
		const char* reason =
		    bytes.empty() ? emptyFileRefusal(file) : checkFileBytes(kind, data, bytes.size());
		if (reason)
		{
			file->drop();
			refuseFile(name, reason);
		}
		return file;
	}

	irr::io::IReadFile* openChecked(irr::io::IFileSystem* files, const char* name)
	{
		if (!name || !*name)
			refuse("no file name");
		if (isDirectory(name))
			refuseFile(name, "a directory is not a file");
		irr::io::IReadFile* file = files->createAndOpenFile(name);
		if (!file)
			return nullptr;
		const FileKind kind = fileKindOfName(name);
		const char* reason = nullptr;
		irr::core::array<irr::u8> bytes;
		// Size is tested before reading because readAll returns nothing for an oversized file,
		// which would then be reported as empty.
		if (file->getSize() > maxCheckedFileSize)
			reason = "too large to check";
		else if ((bytes = readAll(file)).empty())
			reason = emptyFileRefusal(file);
		else if (kind != FileKind::Other)
			reason = bytesRefusal(files, kind, bytes, file->getFileName());
		const irr::io::path cachedAs = file->getFileName();
		file->drop();
		if (reason)
			refuseFile(name, reason);
		// The caller gets the very bytes that were checked, so a change on disk after this point
		// cannot reach the engine through this file. The caller must drop it.
		return memoryCopy(files, bytes, false, cachedAs);
	}

	const char* fontFileRefusal(const char* name, const irr::core::array<irr::u8>& bytes)
	{
		// Has the signature PinnedFile takes for its extra check, so it can be passed there
		// directly.
		if (fileKindOfName(name) == FileKind::XmlFont)
			return nullptr; // checked as markup by its kind
		return fontImageRefusal(bytes.const_pointer(), bytes.size());
	}

	PinnedFile::PinnedFile(irr::io::IFileSystem* files, const char* name,
	                       const char* (*also)(const char* name,
	                                           const irr::core::array<irr::u8>& bytes))
	    : Files(files)
	{
		irr::io::IReadFile* file = openChecked(files, name);
		if (!file)
			return;
		const irr::core::array<irr::u8> bytes = readAll(file);
		file->drop();
		// The extra check is optional and sees the same bytes that are pinned below.
		if (const char* reason = also ? also(name, bytes) : nullptr)
			refuseFile(name, reason);
		Archive = new irr::io::CPinnedFileArchive(files, name, bytes);
		if (!files->addFileArchive(Archive))
		{
			Archive->drop();
			Archive = nullptr;
			refuseFile(name, "cannot be held for the engine");
		}
		// The new archive is the last in the list, and the move is relative: with 4 archives, last
		// is 3 and a move by -3 puts it at index 0, where the file system looks first.
		const irr::s32 last = static_cast<irr::s32>(files->getFileArchiveCount()) - 1;
		files->moveFileArchive(static_cast<irr::u32>(last), -last);
	}

	PinnedFile::~PinnedFile()
	{
		// The file system took the creation reference and drops it here.
		if (Archive)
			Files->removeFileArchive(Archive);
	}

	irr::io::IWriteFile* openForWriting(const char* name, const char* caller)
	{
		const char* reason = nullptr;
		irr::io::IWriteFile* file = irr::io::CRegularWriteFile::open(name, reason);
		// A failure is logged under the caller's name and returned as null, unlike the load
		// functions, which refuse.
		if (!file)
			log(caller, (std::string(name) + ": " + reason).c_str());
		return file;
	}

	void keepDiskLast(irr::io::IFileSystem* files)
	{
		const irr::u32 count = files->getFileArchiveCount();
		// Stops one short of the end, because an archive already in last place needs no move;
		// writing i + 1 also keeps a count of zero from wrapping.
		for (irr::u32 i = 0; i + 1 < count; ++i)
			if (dynamic_cast<irr::io::CRegularFileArchive*>(files->getFileArchive(i)))
			{
				// The offset is relative: with 4 archives and the disk at index 1 it is 2, which
				// leads to index 3. The search ends here because the move has shifted the indices.
				files->moveFileArchive(i, static_cast<irr::s32>(count - 1 - i));
				return;
			}
	}

	const char* bytesRefusal(irr::io::IFileSystem* files, FileKind kind,
	                         const irr::core::array<irr::u8>& bytes, const irr::io::path& name)
	{
		const char* reason = checkFileBytes(kind, bytes.const_pointer(), bytes.size());
		// Library names are looked at only once the OBJ bytes have passed their own check.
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
		// Null covers a missing file too, so fileLoadable answers true for one and leaves the
		// report to the engine.
		if (!file)
			return nullptr;
		const FileKind kind = fileKindOfName(name);
		const char* reason = irr::io::CRegularFileArchive::openRefusal(file);
		if (!reason && kind != FileKind::Other)
		{
			// Without this test an oversized file would reach the check as an empty array.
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
		// std::string cannot be built from null, so a null name is replaced by a text for the log.
		const std::string line = std::string(name ? name : "(null)") + ": " + reason;
		log(caller, line.c_str());
		return false;
	}

	void installFileChecks(irr::IrrlichtDevice* device)
	{
		irr::video::IImageLoader* images =
		    new irr::video::CCheckedImageLoader(device->getVideoDriver());
		// The engine tries the loaders added last first, so the checking loader is asked before
		// the built-in ones. It takes its own reference, which is why the creation reference is
		// dropped next.
		device->getVideoDriver()->addExternalImageLoader(images);
		images->drop();
		irr::scene::IMeshLoader* meshes =
		    new irr::scene::CCheckedMeshLoader(device->getFileSystem());
		device->getSceneManager()->addExternalMeshLoader(meshes);
		meshes->drop();
		// The file system takes over the creation reference.
		irr::io::IFileSystem* files = device->getFileSystem();
		irr::io::IFileArchive* disk = new irr::io::CRegularFileArchive(files);
		// Only a failed add leaves the creation reference here to drop. Archives added later come
		// after this one, until keepDiskLast moves it back to the end.
		if (!files->addFileArchive(disk))
			disk->drop();
	}
} // namespace qel
