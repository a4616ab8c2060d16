#include "files/CCheckedMeshLoader.h"

#include "files/qelfileguard.h"
#include "core/qelglue.h"

#include <IReadFile.h>
#include <SAnimatedMesh.h>
#include <SMesh.h>

namespace irr
{
	namespace scene
	{
		CCheckedMeshLoader::CCheckedMeshLoader(io::IFileSystem* files) : Files(files) {}

		bool CCheckedMeshLoader::isALoadableFileExtension(const io::path& filename) const
		{
			// Every file: a directory or a file of absurd size would reach any loader.
			(void)filename;
			return true;
		}

		bool CCheckedMeshLoader::checks(const io::path& filename)
		{
			return qel::isMeshKind(qel::fileKindOfPath(filename));
		}

		IAnimatedMesh* CCheckedMeshLoader::createMesh(io::IReadFile* file)
		{
			qel::loaderSees(file);
			const io::path& name = file->getFileName();
			const long size = file->getSize();
			const char* reason = nullptr;
			// An empty file may stand for a FIFO or directory the regular file reader refused.
			if (size <= 0)
				reason = qel::emptyFileRefusal(file);
			else if (const char* unchecked = qel::uncheckedFormatRefusal(name, false))
				reason = unchecked;
			else if (size > qel::maxCheckedFileSize)
				reason = "too large to check, or not a file";
			else if (checks(name))
			{
				const core::array<u8> bytes = qel::readAll(file);
				const qel::FileKind kind = qel::fileKindOfPath(name);
				reason = bytes.empty() ? "empty or unreadable"
				                       : qel::bytesRefusal(Files, kind, bytes, name);
				// Only a line break stops the OBJ reader's search for a word; without one at the
				// end it reads one byte past the file.
				if (!reason && kind == qel::FileKind::Obj && bytes.getLast() != '\n')
					reason = "does not end with a line break";
			}
			if (!reason)
				return 0;
			qel::loaderRefuses(file, "mesh refused", reason);
			// One empty frame: callers of the engine expect frame 0 to exist.
			SMesh* empty = new SMesh();
			SAnimatedMesh* mesh = new SAnimatedMesh(empty);
			empty->drop();
			return mesh;
		}
	} // namespace scene
} // namespace irr
