// The operating system's side of the files the library reads and writes: only regular files,
// opened without blocking, so a FIFO or a device named as a file is refused instead of hanging
// the process. The one place with POSIX calls; a Windows build gives these functions its own body.
#ifndef QEL_REGULAR_FILE_H_INCLUDED
#define QEL_REGULAR_FILE_H_INCLUDED

#include <cstddef>

namespace qel
{
	//! Largest file read whole; none of the formats the library checks needs more.
	constexpr std::size_t maxReadFileSize = std::size_t(256) << 20;

	//! The outcome of readRegularFile.
	enum class ReadResult
	{
		Read,    //!< data holds the file's bytes (new[]'d, the caller's to delete[])
		Missing, //!< there is no file of the name
		Refused  //!< there is something of the name that is not to be read; see the reason
	};

	//! Reads the whole of a regular file at most maxReadFileSize long, opened without blocking
	//! and asked what it is before a byte is read. \param reason set on Refused.
	ReadResult readRegularFile(const char* path, char*& data, std::size_t& size,
	                           const char*& reason);

	//! An open file for writing: a descriptor (-1 when closed), or on Windows a C file.
	struct WriteHandle
	{
		int descriptor = -1;
		void* file = nullptr;
	};

	//! Opens a file for writing only when it is a regular file or does not exist yet, without
	//! blocking on anything else; it is emptied once it is known to be a regular file.
	//! \return the reason it is refused, or null with handle open.
	const char* openRegularFileForWriting(const char* path, WriteHandle& handle);

	//! Writes all the bytes; false on any failure.
	bool writeFileBytes(WriteHandle& handle, const void* data, std::size_t size);

	//! Moves the write position to an offset from the start; false on failure.
	bool seekFile(WriteHandle& handle, long offset);

	//! Closes the handle (again: nothing).
	void closeFile(WriteHandle& handle);
} // namespace qel

#endif
