#ifndef QEL_C_REGULAR_FILE_ARCHIVE_H_INCLUDED
#define QEL_C_REGULAR_FILE_ARCHIVE_H_INCLUDED

#include <IFileArchive.h>
#include <IFileSystem.h>

namespace irr
{
	namespace io
	{
		//! Stands in for the disk behind every file the engine opens by name: reads a regular
		//! file once, whole, and serves a memory file of those bytes.
		/** So the bytes a checking loader checks are the bytes the engine's loader then reads,
		whatever changes on disk in between, and a FIFO, device or directory named as a file is
		never opened for blocking reads: it is served as an empty file, which the checking
		loaders refuse with openRefusal's reason. A name with no file behind it is left to the
		engine, which reports it. Kept behind every archive the caller adds, as the engine keeps
		the disk. */
		class CRegularFileArchive : public IFileArchive
		{
		public:
			//! \param files names the memory files as the engine names disk files; not grabbed,
			//! as it owns this archive.
			explicit CRegularFileArchive(IFileSystem* files);
			~CRegularFileArchive() override;

			//! The file's bytes as a memory file named by its absolute path, an empty one for a
			//! name that is not a regular file, or 0 when nothing has the name.
			IReadFile* createAndOpenFile(const path& filename) override;
			//! 0: the archive lists no files.
			IReadFile* createAndOpenFile(u32 index) override;
			//! An empty list: the disk's files are found by opening them.
			const IFileList* getFileList() const override;

			//! Why the file is empty when this archive served it empty for what is behind its
			//! name, else null. Remembers the last such file only, which its loader asks about
			//! right after it was opened.
			static const char* openRefusal(IReadFile* file);

		private:
			IFileSystem* Files;
			IFileList* List;
		};
	} // namespace io
} // namespace irr

#endif
