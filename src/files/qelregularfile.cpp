#include "files/qelregularfile.h"

#if defined(_WIN32)
// Windows has no FIFOs to block on; devices ("CON", "NUL") and directories are told apart by
// the file system before the C library opens the name. Not free of the race between asking and
// opening, which the POSIX body below is.
#include <cstdio>
#include <filesystem>
#include <new>

namespace qel
{
	ReadResult readRegularFile(const char* path, char*& data, std::size_t& size,
	                           const char*& reason)
	{
		data = nullptr;
		size = 0;
		std::error_code error;
		const std::filesystem::file_status status = std::filesystem::status(path, error);
		if (!std::filesystem::exists(status))
			return ReadResult::Missing;
		reason = std::filesystem::is_directory(status)       ? "a directory is not a file"
		         : !std::filesystem::is_regular_file(status) ? "not a regular file (a device)"
		                                                     : nullptr;
		const std::uintmax_t length = reason ? 0 : std::filesystem::file_size(path, error);
		if (!reason && length > maxReadFileSize)
			reason = "larger than the 256 MB the library reads";
		std::FILE* file = reason ? nullptr : std::fopen(path, "rb");
		if (!reason && !file)
			reason = "cannot be opened";
		if (file)
		{
			data = new (std::nothrow) char[std::size_t(length) + 1];
			size = data ? std::fread(data, 1, std::size_t(length), file) : 0;
			if (!data)
				reason = "too large for the memory left";
			std::fclose(file);
		}
		return reason ? ReadResult::Refused : ReadResult::Read;
	}

	const char* openRegularFileForWriting(const char* path, WriteHandle& handle)
	{
		closeFile(handle);
		std::error_code error;
		const std::filesystem::file_status status = std::filesystem::status(path, error);
		if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
			return "not a regular file (a directory or device)";
		std::FILE* file = std::fopen(path, "wb");
		if (!file)
			return "cannot be opened for writing";
		handle.file = file;
		return nullptr;
	}

	bool writeFileBytes(WriteHandle& handle, const void* data, std::size_t size)
	{
		return handle.file &&
		       std::fwrite(data, 1, size, static_cast<std::FILE*>(handle.file)) == size;
	}

	bool seekFile(WriteHandle& handle, long offset)
	{
		return handle.file &&
		       std::fseek(static_cast<std::FILE*>(handle.file), offset, SEEK_SET) == 0;
	}

	void closeFile(WriteHandle& handle)
	{
		if (handle.file)
			std::fclose(static_cast<std::FILE*>(handle.file));
		handle.file = nullptr;
	}
} // namespace qel

#else
#include <cerrno>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace qel
{
	namespace
	{
		//! Why an open file is not one to use, from what it is.
		const char* kindRefusal(int descriptor)
		{
			struct stat status;
			if (fstat(descriptor, &status) != 0)
				return "cannot be examined";
			if (S_ISDIR(status.st_mode))
				return "a directory is not a file";
			if (!S_ISREG(status.st_mode))
				return "not a regular file (a pipe, socket or device)";
			return nullptr;
		}

		//! Turns blocking back on for a regular file, where it changes nothing but the
		//! writes' short counts.
		void block(int descriptor)
		{
			const int flags = fcntl(descriptor, F_GETFL);
			if (flags >= 0)
				fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK);
		}

		//! The bytes of a regular file, read to its end.
		const char* readAll(int descriptor, char*& data, std::size_t& size)
		{
			struct stat status;
			if (fstat(descriptor, &status) != 0 || status.st_size < 0)
				return "cannot be examined";
			if (static_cast<unsigned long long>(status.st_size) > maxReadFileSize)
				return "larger than the 256 MB the library reads";
			size = static_cast<std::size_t>(status.st_size);
			// One byte more: a file that grows while read shows it by filling it.
			data = new (std::nothrow) char[size + 1];
			if (!data)
				return "too large for the memory left";
			std::size_t done = 0;
			while (done <= size)
			{
				const ssize_t got = read(descriptor, data + done, size + 1 - done);
				if (got < 0 && errno == EINTR)
					continue;
				if (got < 0)
					break;
				if (got == 0)
				{
					size = done;
					return nullptr;
				}
				done += static_cast<std::size_t>(got);
			}
			delete[] data;
			data = nullptr;
			return done > size ? "changed size while read" : "cannot be read";
		}
	} // namespace

	ReadResult readRegularFile(const char* path, char*& data, std::size_t& size,
	                           const char*& reason)
	{
		data = nullptr;
		size = 0;
		const int descriptor = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
		if (descriptor < 0)
		{
			if (errno == ENOENT || errno == ENOTDIR)
				return ReadResult::Missing;
			reason = "cannot be opened";
			return ReadResult::Refused;
		}
		reason = kindRefusal(descriptor);
		if (!reason)
		{
			block(descriptor);
			reason = readAll(descriptor, data, size);
		}
		close(descriptor);
		return reason ? ReadResult::Refused : ReadResult::Read;
	}

	const char* openRegularFileForWriting(const char* path, WriteHandle& handle)
	{
		closeFile(handle);
		// No O_TRUNC: a device must not be touched before it is known to be one. A FIFO
		// without a reader fails here with ENXIO instead of waiting for one.
		const int descriptor =
		    open(path, O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
		if (descriptor < 0)
			return errno == ENXIO ? "not a regular file (a pipe, socket or device)"
			                      : "cannot be opened for writing";
		if (const char* reason = kindRefusal(descriptor))
		{
			close(descriptor);
			return reason;
		}
		block(descriptor);
		if (ftruncate(descriptor, 0) != 0)
		{
			close(descriptor);
			return "cannot be emptied for writing";
		}
		handle.descriptor = descriptor;
		return nullptr;
	}

	bool writeFileBytes(WriteHandle& handle, const void* data, std::size_t size)
	{
		const char* bytes = static_cast<const char*>(data);
		while (size && handle.descriptor >= 0)
		{
			const ssize_t done = write(handle.descriptor, bytes, size);
			if (done < 0 && errno == EINTR)
				continue;
			if (done <= 0)
				return false;
			bytes += done;
			size -= static_cast<std::size_t>(done);
		}
		return handle.descriptor >= 0;
	}

	bool seekFile(WriteHandle& handle, long offset)
	{
		return handle.descriptor >= 0 && lseek(handle.descriptor, offset, SEEK_SET) == offset;
	}

	void closeFile(WriteHandle& handle)
	{
		if (handle.descriptor >= 0)
			close(handle.descriptor);
		handle.descriptor = -1;
	}
} // namespace qel
#endif
