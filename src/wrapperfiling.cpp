// Zip archives and the working directory, through the engine's file system.
#include "qelglobals.h"
#include "qelglue.h"

extern "C"
{
	QEL_API void QEL_CALL QelAddZipFile(const char* file, int ignoreCase, int ignorePaths)
	{
		// addZipFileArchive is deprecated in this engine; it forwards to this very call.
		device->getFileSystem()->addFileArchive(file, qel::flag(ignoreCase), qel::flag(ignorePaths),
		                                        irr::io::EFAT_ZIP);
	}

	QEL_API void QEL_CALL QelChangeWorkingDirectory(const char* directory)
	{
		device->getFileSystem()->changeWorkingDirectoryTo(directory);
	}

	QEL_API const char* QEL_CALL QelGetWorkingDirectory(void)
	{
		return device->getFileSystem()->getWorkingDirectory().c_str();
	}
}
