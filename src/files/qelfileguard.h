// The engine-facing side of the file checks: reading a named file through the engine's file
// system, and the checking loaders installed in front of the engine's own.
#ifndef QEL_FILE_GUARD_H_INCLUDED
#define QEL_FILE_GUARD_H_INCLUDED

#include "files/qelfilecheck.h"

#include <irrlicht.h>

namespace qel
{
	//! Files beyond this size are not read whole for a check; none of the checked kinds needs it.
	constexpr long maxCheckedFileSize = 256L << 20;

	//! The whole content of an open file, from its start (empty when it cannot be read or is
	//! larger than the checks will read).
	irr::core::array<irr::u8> readAll(irr::io::IReadFile* file);

	//! Why the bytes of a file of the kind must not reach the engine, or null: the kind's check,
	//! and for OBJ files also the material libraries they name, which the engine opens itself.
	const char* bytesRefusal(irr::io::IFileSystem* files, FileKind kind,
	                         const irr::core::array<irr::u8>& bytes, const irr::io::path& name);

	//! Why the named file must not reach the engine's loaders, or null when it may: a name
	//! that is empty or a directory, or bytes that fail the check of the kind its extension
	//! names. Files that cannot be opened pass: the engine reports them, or finds the name in a
	//! cache.
	const char* fileRefusal(irr::io::IFileSystem* files, const char* name);

	//! Checks a file a caller asked to load; logs "<caller>: <name>: <reason>" when it is refused.
	//! \return true when the engine may load it.
	bool fileLoadable(irr::IrrlichtDevice* device, const char* name, const char* caller);

	//! The kind a path names by the engine's own extension test, which reads the whole path,
	//! also past a zero character a wide name may have left in it.
	FileKind fileKindOfPath(const irr::io::path& name);

	//! The refusal of a format the engine reads as an image (or as a mesh) that the library does
	//! not check, by the path's extension, or null.
	const char* uncheckedFormatRefusal(const irr::io::path& name, bool image);

	//! Loads a mesh the caller named; refuses (qel::refuse) one the checking loader refuses and
	//! takes its empty stand-in out of the cache. An OBJ file that does not end with a line break
	//! goes to the engine with one added, since only a line break stops its reader's search for
	//! a word before the end of the file. \return the mesh (cached under the name), 0 when the
	//! engine cannot load it.
	irr::scene::IAnimatedMesh* loadMesh(irr::IrrlichtDevice* device, const char* name);

	//! Loads a texture the caller named (or finds it in the cache); refuses (qel::refuse) one the
	//! checking loader refuses and removes its placeholder. \return 0 when the engine cannot.
	irr::video::ITexture* loadTexture(irr::IrrlichtDevice* device, const char* name);

	//! Loads an image the caller named; refuses (qel::refuse) one the checking loader refuses.
	//! \return the image with its creation reference, 0 when the engine cannot load it.
	irr::video::IImage* loadImage(irr::IrrlichtDevice* device, const char* name);

	//! Puts the checking image and mesh loaders in front of the engine's own, and the regular
	//! file reader in place of the engine's disk.
	void installFileChecks(irr::IrrlichtDevice* device);

	//! Moves the regular file reader behind the archives added since, as the engine keeps the
	//! disk behind them.
	void keepDiskLast(irr::io::IFileSystem* files);

	//! Watches one load a caller asked for: the first file a checking loader is shown while the
	//! watch lives is the caller's, and its refusal is kept for the caller to report instead of
	//! being logged by the loader. Loads do not nest.
	class LoadWatch
	{
	public:
		LoadWatch();
		~LoadWatch();
		LoadWatch(const LoadWatch&) = delete;
		LoadWatch& operator=(const LoadWatch&) = delete;
		//! Why the checking loaders refused the caller's file, or null.
		const char* refusal() const;
	};

	//! A checking loader begins with the file.
	void loaderSees(irr::io::IReadFile* file);

	//! A checking loader refuses the file: the reason goes to the watching caller when the file
	//! is theirs, else into one line "<what>: <file name>: <reason>".
	void loaderRefuses(irr::io::IReadFile* file, const char* what, const char* reason);

	//! The checking image loader answers the file with its placeholder, for the reason.
	void placeholderMade(irr::io::IReadFile* file, const char* reason);

	//! Why an empty file is refused: what the regular file reader found behind its name, or
	//! that it is empty.
	const char* emptyFileRefusal(irr::io::IReadFile* file);

	//! Opens a file for one of the engine's writers: only a regular file or a new one, else one
	//! line "<caller>: <name>: <reason>". \return the file, which the caller drops, or 0.
	irr::io::IWriteFile* openForWriting(const char* name, const char* caller);

	//! Opens an archive the caller named for the engine's zip reader: read once and checked as
	//! a zip or gzip file (by its content, else its extension); refuses (qel::refuse) one the
	//! check refuses. \return the memory file for addFileArchive, which the caller drops; 0
	//! when there is no such file, for the engine to report.
	irr::io::IReadFile* openArchive(irr::io::IFileSystem* files, const char* name);

	//! Opens a file the caller named for an engine call that takes a file: read once and
	//! checked as fileRefusal checks it; refuses (qel::refuse) what it refuses. \return a memory
	//! file of the checked bytes, which the caller drops; 0 when there is no such file, for the
	//! engine to report.
	irr::io::IReadFile* openChecked(irr::io::IFileSystem* files, const char* name);

	//! Why a font file's bytes must not reach the engine beyond their kind's check: the engine
	//! reads every font file as markup first, so one that is not an XML font must not read as
	//! markup. For PinnedFile.
	const char* fontFileRefusal(const char* name, const irr::core::array<irr::u8>& bytes);

	//! For an engine call that opens a name itself: while this lives, every open of the name
	//! gets the bytes checked when it began (openChecked's check and refusal). A missing file
	//! is not pinned, so the engine reports it.
	class PinnedFile
	{
	public:
		//! \param also a further check of the named file's bytes, or null.
		PinnedFile(irr::io::IFileSystem* files, const char* name,
		           const char* (*also)(const char* name,
		                               const irr::core::array<irr::u8>& bytes) = nullptr);
		~PinnedFile();
		PinnedFile(const PinnedFile&) = delete;
		PinnedFile& operator=(const PinnedFile&) = delete;

	private:
		irr::io::IFileSystem* Files;
		irr::io::IFileArchive* Archive = nullptr;
	};

	//! Loads a scene file the caller named: read once, checked, and those bytes handed to the
	//! engine. Refuses (qel::refuse) a file the check refuses; a missing file is the engine's to
	//! report.
	void loadScene(irr::IrrlichtDevice* device, const char* name);
} // namespace qel

#endif
