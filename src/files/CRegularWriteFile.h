#ifndef QEL_C_REGULAR_WRITE_FILE_H_INCLUDED
#define QEL_C_REGULAR_WRITE_FILE_H_INCLUDED

#include "files/qelregularfile.h"

#include <IWriteFile.h>

namespace irr
{
	namespace io
	{
		//! A file the engine's writers write to, opened only when it is a regular file or new.
		/** The engine's own write files open with the C library, which waits forever on a FIFO
		without a reader and writes into devices. */
		class CRegularWriteFile : public IWriteFile
		{
		public:
			//! Opens the file; \return it, or 0 with reason set when the name is refused.
			static CRegularWriteFile* open(const path& filename, const char*& reason);
			~CRegularWriteFile() override;

			//! \return the bytes written: all of them, or 0 on failure.
			s32 write(const void* buffer, u32 sizeToWrite) override;
			bool seek(long finalPos, bool relativeMovement = false) override;
			long getPos() const override;
			const path& getFileName() const override;

		private:
			CRegularWriteFile(const path& filename, const qel::WriteHandle& handle);

			path FileName;
			qel::WriteHandle Handle;
			long Pos = 0;
		};
	} // namespace io
} // namespace irr

#endif
