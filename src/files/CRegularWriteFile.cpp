/*
 * Writes through a handle from qelregularfile.h and keeps its own count of the position. Objects
 * come from open, since the constructor is private, and own the handle until the destructor closes
 * it.
 */
#include "files/CRegularWriteFile.h"

namespace irr
{
	namespace io
	{
		CRegularWriteFile* CRegularWriteFile::open(const path& filename, const char*& reason)
		{
			qel::WriteHandle handle;
			reason = qel::openRegularFileForWriting(filename.c_str(), handle);
			// A null reason is the sign of success; only then is handle used.
			return reason ? 0 : new CRegularWriteFile(filename, handle);
		}

		CRegularWriteFile::CRegularWriteFile(const path& filename, const qel::WriteHandle& handle)
		    : FileName(filename), Handle(handle)
		{
		}

		CRegularWriteFile::~CRegularWriteFile()
		{
			qel::closeFile(Handle);
		}

		s32 CRegularWriteFile::write(const void* buffer, u32 sizeToWrite)
		{
			// On failure Pos stays as it was.
			if (!qel::writeFileBytes(Handle, buffer, sizeToWrite))
				return 0;
			Pos += static_cast<long>(sizeToWrite);
			return static_cast<s32>(sizeToWrite);
		}

		bool CRegularWriteFile::seek(long finalPos, bool relativeMovement)
		{
			// With Pos at 10, a relative -4 goes to 6, while -12 gives -2 and is refused before
			// the handle is touched.
			const long to = relativeMovement ? Pos + finalPos : finalPos;
			if (to < 0 || !qel::seekFile(Handle, to))
				return false;
			Pos = to;
			return true;
		}

		long CRegularWriteFile::getPos() const
		{
			return Pos;
		}

		const path& CRegularWriteFile::getFileName() const
		{
			return FileName;
		}
	} // namespace io
} // namespace irr
