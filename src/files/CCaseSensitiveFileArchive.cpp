/*
 * Wraps an archive and its file list, handing calls on to them except for the name search, which
 * is done here by exact comparison. Opening by name goes through findFile to an index and then to
 * the wrapped archive, so indices are the wrapped list's own. getFileList returns this object,
 * which is how callers holding only the list still get the exact search.
 */
#include "files/CCaseSensitiveFileArchive.h"

#include <coreutil.h>

namespace irr
{
	namespace io
	{
		// The archive is used before the grab, so it must not be null. List is not grabbed:
		// holding the archive keeps it valid.
		CCaseSensitiveFileArchive::CCaseSensitiveFileArchive(IFileArchive* archive,
		                                                     bool ignorePaths)
		    : Archive(archive), List(archive->getFileList()), IgnorePaths(ignorePaths)
		{
			Archive->grab();
			// Taken over because each open writes Password back, which would otherwise clear one
			// already set.
			Password = Archive->Password;
		}

		CCaseSensitiveFileArchive::~CCaseSensitiveFileArchive()
		{
			Archive->drop();
		}

		IReadFile* CCaseSensitiveFileArchive::createAndOpenFile(const path& filename)
		{
			const s32 index = findFile(filename);
			// -1 is caught before the cast, which would make it index 4294967295.
			return index < 0 ? 0 : createAndOpenFile(static_cast<u32>(index));
		}

		IReadFile* CCaseSensitiveFileArchive::createAndOpenFile(u32 index)
		{
			// A password set on the mounted archive is meant for the wrapped one.
			Archive->Password = Password;
			return Archive->createAndOpenFile(index);
		}

		const IFileList* CCaseSensitiveFileArchive::getFileList() const
		{
			return this;
		}

		E_FILE_ARCHIVE_TYPE CCaseSensitiveFileArchive::getType() const
		{
			return Archive->getType();
		}

		u32 CCaseSensitiveFileArchive::getFileCount() const
		{
			return List->getFileCount();
		}

		const io::path& CCaseSensitiveFileArchive::getFileName(u32 index) const
		{
			return List->getFileName(index);
		}

		const io::path& CCaseSensitiveFileArchive::getFullFileName(u32 index) const
		{
			return List->getFullFileName(index);
		}

		u32 CCaseSensitiveFileArchive::getFileSize(u32 index) const
		{
			return List->getFileSize(index);
		}

		u32 CCaseSensitiveFileArchive::getFileOffset(u32 index) const
		{
			return List->getFileOffset(index);
		}

		u32 CCaseSensitiveFileArchive::getID(u32 index) const
		{
			return List->getID(index);
		}

		bool CCaseSensitiveFileArchive::isDirectory(u32 index) const
		{
			return List->isDirectory(index);
		}

		// Scans from index 0, so the first of equal names wins. A trailing slash asks for a folder
		// whatever isFolder says: "Data\Maps\" becomes "Data/Maps" and matches a directory entry
		// spelled that way, not "data/maps".
		s32 CCaseSensitiveFileArchive::findFile(const io::path& filename, bool isFolder) const
		{
			// The same normalisation as the engine's lists, without lowering the case.
			io::path name = filename;
			name.replace('\\', '/');
			if (name.size() && name.lastChar() == '/')
			{
				isFolder = true;
				name.erase(name.size() - 1);
			}
			if (IgnorePaths)
				core::deletePathFromFilename(name);
			const u32 count = List->getFileCount();
			for (u32 i = 0; i < count; ++i)
				if (List->isDirectory(i) == isFolder && List->getFullFileName(i) == name)
					return static_cast<s32>(i);
			return -1;
		}

		const io::path& CCaseSensitiveFileArchive::getPath() const
		{
			return List->getPath();
		}

		u32 CCaseSensitiveFileArchive::addItem(const io::path& fullPath, u32 offset, u32 size,
		                                       bool isDirectory, u32 id)
		{
			// The wrapped archive owns its list; the interface only hands it out as const.
			return const_cast<IFileList*>(List)->addItem(fullPath, offset, size, isDirectory, id);
		}

		void CCaseSensitiveFileArchive::sort()
		{
			// Indices found earlier may name other entries afterwards.
			const_cast<IFileList*>(List)->sort();
		}
	} // end namespace io
} // end namespace irr
