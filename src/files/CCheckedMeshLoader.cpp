#include "files/CCheckedMeshLoader.h"

#include "files/qelfileguard.h"
#include "core/qelglue.h"

#include <IReadFile.h>
#include <SAnimatedMesh.h>
#include <SMesh.h>
#include <string>

namespace irr
{
	namespace scene
	{
		CCheckedMeshLoader::CCheckedMeshLoader(io::IFileSystem* files, ILogger* logger)
		    : Files(files), Logger(logger)
		{
		}

		bool CCheckedMeshLoader::isALoadableFileExtension(const io::path& filename) const
		{
			// Every file: a directory or a file of absurd size would reach any loader.
			(void)filename;
			return true;
		}

		bool CCheckedMeshLoader::checks(const io::path& filename)
		{
			switch (qel::fileKindOfPath(filename))
			{
			case qel::FileKind::Md2:
			case qel::FileKind::Max3ds:
			case qel::FileKind::B3d:
			case qel::FileKind::Obj:
				return true;
			default:
				return false;
			}
		}

		IAnimatedMesh* CCheckedMeshLoader::createMesh(io::IReadFile* file)
		{
			const io::path& name = file->getFileName();
			const long size = file->getSize();
			const char* reason = nullptr;
			if (size > qel::maxCheckedFileSize)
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
			const std::string text = std::string(name.c_str()) + ": " + reason;
			qel::log("mesh refused", text.c_str());
			// One empty frame: callers of the engine expect frame 0 to exist.
			SMesh* empty = new SMesh();
			SAnimatedMesh* mesh = new SAnimatedMesh(empty);
			empty->drop();
			return mesh;
		}
	} // namespace scene
} // namespace irr
