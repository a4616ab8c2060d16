#ifndef QEL_C_CASE_SENSITIVE_FILE_ARCHIVE_H_INCLUDED
#define QEL_C_CASE_SENSITIVE_FILE_ARCHIVE_H_INCLUDED

#include <IFileArchive.h>
#include <IFileList.h>

namespace irr
{
	namespace io
	{
		//! An archive mounted without ignore case, whose names keep their letter case.
		/** The engine's file lists compare names regardless of case even when asked not to,
		so two entries that differ only in case could not be told apart. This wrapper serves
		the archive's files and list, finding names by exact comparison. */
		class CCaseSensitiveFileArchive : public IFileArchive, public IFileList
		{
		public:
			//! Grabs the archive; ignorePaths must be the flag it was created with.
			CCaseSensitiveFileArchive(IFileArchive* archive, bool ignorePaths);
			~CCaseSensitiveFileArchive() override;

			// IFileArchive
			IReadFile* createAndOpenFile(const path& filename) override;
			IReadFile* createAndOpenFile(u32 index) override;
			const IFileList* getFileList() const override;
			E_FILE_ARCHIVE_TYPE getType() const override;

			// IFileList: everything but the search is the wrapped list's.
			u32 getFileCount() const override;
			const io::path& getFileName(u32 index) const override;
			const io::path& getFullFileName(u32 index) const override;
			u32 getFileSize(u32 index) const override;
			u32 getFileOffset(u32 index) const override;
			u32 getID(u32 index) const override;
			bool isDirectory(u32 index) const override;
			s32 findFile(const io::path& filename, bool isFolder = false) const override;
			const io::path& getPath() const override;
			u32 addItem(const io::path& fullPath, u32 offset, u32 size, bool isDirectory,
			            u32 id = 0) override;
			void sort() override;

		private:
			IFileArchive* Archive;
			const IFileList* List;
			bool IgnorePaths;
		};
	} // end namespace io
} // end namespace irr

#endif
