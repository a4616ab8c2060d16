#ifndef QEL_C_PINNED_FILE_ARCHIVE_H_INCLUDED
#define QEL_C_PINNED_FILE_ARCHIVE_H_INCLUDED

#include <IFileArchive.h>
#include <IFileSystem.h>
#include <irrArray.h>

namespace irr
{
	namespace io
	{
		//! Serves one file's checked bytes under its name, ahead of every other archive, for an
		//! engine call that can only be given a name and opens it itself.
		/** So what the engine reads is what the library checked, whatever changes on disk in
		between: each open of the name (as given or as its absolute path) gets a memory file of
		the same bytes. The file system holds it only for the length of that one call. */
		class CPinnedFileArchive : public IFileArchive
		{
		public:
			//! \param files makes the memory files; not grabbed, as it holds this archive.
			//! \param name the name the engine will be asked to open.
			//! \param bytes the checked content, copied.
			CPinnedFileArchive(IFileSystem* files, const path& name, const core::array<u8>& bytes);
			~CPinnedFileArchive() override;

			//! A memory file of the pinned bytes when the name is the pinned one, else 0.
			IReadFile* createAndOpenFile(const path& filename) override;
			//! 0: files are found by name.
			IReadFile* createAndOpenFile(u32 index) override;
			//! An empty list: the pinned name still exists on disk for the engine's tests.
			const IFileList* getFileList() const override;

		private:
			IFileSystem* Files;
			IFileList* List;
			path Name, AbsoluteName;
			core::array<u8> Bytes;
		};
	} // namespace io
} // namespace irr

#endif
