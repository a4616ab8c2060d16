// The engine-facing side of the file checks: reading a named file through the engine's file
// system, and the checking loaders installed in front of the engine's own.
#ifndef QEL_FILE_GUARD_H_INCLUDED
#define QEL_FILE_GUARD_H_INCLUDED

#include "files/qelfilecheck.h"

#include <irrlicht.h>

namespace qel
{
	//! Files beyond this size are not read whole for a check; none of the checked kinds needs it.
	constexpr long maxCheckedFileSize = 256L << 20;

	//! The whole content of an open file, from its start (empty when it cannot be read or is
	//! larger than the checks will read).
	irr::core::array<irr::u8> readAll(irr::io::IReadFile* file);

	//! Why the bytes of a file of the kind must not reach the engine, or null: the kind's check,
	//! and for OBJ files also the material libraries they name, which the engine opens itself.
	const char* bytesRefusal(irr::io::IFileSystem* files, FileKind kind,
	                         const irr::core::array<irr::u8>& bytes, const irr::io::path& name);

	//! Why the named file must not reach the engine's loaders, or null when it may: a name
	//! that is empty or a directory, or bytes that fail the check of the kind its extension
	//! names. Files that cannot be opened pass: the engine reports them, or finds the name in a
	//! cache.
	const char* fileRefusal(irr::io::IFileSystem* files, const char* name);

	//! Checks a file a caller asked to load; logs "<caller>: <name>: <reason>" when it is refused.
	//! \return true when the engine may load it.
	bool fileLoadable(irr::IrrlichtDevice* device, const char* name, const char* caller);

	//! The kind a path names by the engine's own extension test, which reads the whole path,
	//! also past a zero character a wide name may have left in it.
	FileKind fileKindOfPath(const irr::io::path& name);

	//! Loads a mesh the caller named, after fileLoadable: an OBJ file that does not end with a
	//! line break goes to the engine with one added, since only a line break stops its reader's
	//! search for a word before the end of the file. \return the mesh (cached under the name),
	//! 0 on failure.
	irr::scene::IAnimatedMesh* loadMesh(irr::IrrlichtDevice* device, const char* name);

	//! Puts the checking image and mesh loaders in front of the engine's own.
	void installFileChecks(irr::IrrlichtDevice* device);
} // namespace qel

#endif
