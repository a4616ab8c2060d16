/*
 * Checks the bytes of four mesh formats before they are parsed, and parses none itself. A null
 * result means no objection: Irrlicht then tries its other loaders. A refused file is logged and
 * answered with an empty mesh, which ends that search.
 */
#include "CCheckedMeshLoader.h"

#include "qelfileguard.h"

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
			switch (qel::fileKindOfName(filename.c_str()))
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
			const core::array<u8> bytes = qel::readAll(file);
			// The empty case is decided first, so bytesRefusal is called only with content.
			const char* reason =
			    bytes.empty()
			        ? "empty or unreadable"
			        : qel::bytesRefusal(Files, qel::fileKindOfName(file->getFileName().c_str()),
			                            bytes, file->getFileName());
			if (!reason)
				return 0;
			const std::string line =
			    std::string("mesh refused: ") + file->getFileName().c_str() + ": " + reason;
			Logger->log(line.c_str(), ELL_ERROR);
			// One empty frame: callers of the engine expect frame 0 to exist.
			SMesh* empty = new SMesh();
			SAnimatedMesh* mesh = new SAnimatedMesh(empty);
			// The animated mesh holds its own reference to the frame, so dropping this one leaves
			// it sole owner.
			empty->drop();
			return mesh;
		}
	} // namespace scene
} // namespace irr
