// Zip archives and the working directory, through the engine's file system.
#include "files/CCaseSensitiveFileArchive.h"
#include "files/qelfileguard.h"
#include "core/qelglobals.h"
#include "core/qelglue.h"

namespace
{
	//! Puts the archive mounted at index behind a wrapper that keeps letter case.
	void keepCase(irr::io::IFileSystem* files, irr::u32 index, bool ignorePaths)
	{
		irr::io::IFileArchive* archive = files->getFileArchive(index);
		irr::io::IFileArchive* exact = new irr::io::CCaseSensitiveFileArchive(archive, ignorePaths);
		files->removeFileArchive(index);
		// The file system takes over the creation reference instead of grabbing its own.
		if (!files->addFileArchive(exact))
			exact->drop();
	}
} // namespace

extern "C" {
QEL_API void QEL_CALL QelAddZipFile(const char* file, int ignoreCase, int ignorePaths)
{
	qel::guard(__func__, [&] {
		irr::io::IFileSystem* files = qel::engine.device->getFileSystem();
		const irr::u32 before = files->getFileArchiveCount();
		// addZipFileArchive is deprecated in this engine; it forwards to this very call. The
		// archive reads the bytes that were checked, from memory.
		const char* name = qel::file(file, "archive name");
		if (irr::io::IReadFile* bytes = qel::openArchive(files, name))
		{
			files->addFileArchive(bytes, qel::flag(ignoreCase), qel::flag(ignorePaths),
			                      irr::io::EFAT_ZIP);
			bytes->drop();
		}
		else
			files->addFileArchive(name, qel::flag(ignoreCase), qel::flag(ignorePaths),
			                      irr::io::EFAT_ZIP);
		// The engine's lists match regardless of case whatever the flag; without ignore case a
		// name must match exactly, as it did in 1.4.2.
		if (!qel::flag(ignoreCase) && files->getFileArchiveCount() == before + 1)
			keepCase(files, before, qel::flag(ignorePaths));
		qel::keepDiskLast(files);
	});
}

QEL_API void QEL_CALL QelChangeWorkingDirectory(const char* directory)
{
	qel::guard(__func__, [&] {
		qel::engine.device->getFileSystem()->changeWorkingDirectoryTo(
		    qel::need(directory, "directory"));
	});
}

QEL_API const char* QEL_CALL QelGetWorkingDirectory(void)
{
	return qel::guard(__func__, "", [&] {
		return qel::engine.device->getFileSystem()->getWorkingDirectory().c_str();
	});
}
}
