/*
 * Reads a named file whole and wraps the bytes in a memory file. A refused name still gets a file,
 * an empty one, and its address and reason are kept in static variables shared by all instances
 * until the next file is served. openRefusal then looks the reason up by that address.
 */
#include "files/CRegularFileArchive.h"

#include "files/qelregularfile.h"

#include <IFileList.h>
#include <IReadFile.h>

namespace irr
{
	namespace io
	{
		namespace
		{
			//! The last file served empty and why; compared by address only.
			const IReadFile* refusedFile = nullptr;
			const char* refusedReason = nullptr;
		} // namespace

		CRegularFileArchive::CRegularFileArchive(IFileSystem* files)
		    : Files(files), List(files->createEmptyFileList("", false, false))
		{
		}

		CRegularFileArchive::~CRegularFileArchive()
		{
			List->drop();
		}

		IReadFile* CRegularFileArchive::createAndOpenFile(const path& filename)
		{
			char* data = nullptr;
			std::size_t size = 0;
			const char* reason = nullptr;
			const qel::ReadResult result =
			    qel::readRegularFile(filename.c_str(), data, size, reason);
			if (result == qel::ReadResult::Missing)
				return 0;
			// The buffer must not be null even for no bytes, as createMemoryReadFile returns 0
			// without one.
			if (result == qel::ReadResult::Refused)
				data = new char[1], size = 0;
			IReadFile* file = Files->createMemoryReadFile(data, static_cast<s32>(size),
			                                              Files->getAbsolutePath(filename), true);
			// Set on success too, so a new file that reuses the refused one's address does not
			// inherit its reason.
			refusedFile = result == qel::ReadResult::Refused ? file : nullptr;
			refusedReason = reason;
			return file;
		}

		IReadFile* CRegularFileArchive::createAndOpenFile(u32 index)
		{
			(void)index;
			return 0;
		}

		const IFileList* CRegularFileArchive::getFileList() const
		{
			return List;
		}

		const char* CRegularFileArchive::openRefusal(IReadFile* file)
		{
			return file && file == refusedFile ? refusedReason : nullptr;
		}
	} // namespace io
} // namespace irr
