/*
 * Answers opens of one name from a copy of its bytes held in memory, and returns 0 for other names
 * so that the search can go on elsewhere.
 */
#include "files/CPinnedFileArchive.h"

#include <IFileList.h>
#include <IReadFile.h>

#include <cstring>

namespace irr
{
	namespace io
	{
		CPinnedFileArchive::CPinnedFileArchive(IFileSystem* files, const path& name,
		                                       const core::array<u8>& bytes)
		    : Files(files), List(files->createEmptyFileList("", false, false)), Name(name),
		      AbsoluteName(files->getAbsolutePath(name)), Bytes(bytes)
		{
		}

		CPinnedFileArchive::~CPinnedFileArchive()
		{
			List->drop();
		}

		IReadFile* CPinnedFileArchive::createAndOpenFile(const path& filename)
		{
			// The plain comparison spares resolving the path; the second lets "./a.obj" match a
			// pinned "a.obj".
			if (filename != Name && Files->getAbsolutePath(filename) != AbsoluteName)
				return 0;
			// A copy per open: the engine may keep a file past the call that pinned it.
			u8* copy = new u8[Bytes.size() + 1];
			if (Bytes.size())
				std::memcpy(copy, Bytes.const_pointer(), Bytes.size());
			// The final true makes the memory file free the copy, so it is not deleted here.
			return Files->createMemoryReadFile(copy, static_cast<s32>(Bytes.size()), AbsoluteName,
			                                   true);
		}

		IReadFile* CPinnedFileArchive::createAndOpenFile(u32 index)
		{
			(void)index;
			return 0;
		}

		const IFileList* CPinnedFileArchive::getFileList() const
		{
			return List;
		}
	} // namespace io
} // namespace irr
