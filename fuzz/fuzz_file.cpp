// One file of a kind whose engine loader trusts its input, handed to the engine the way a scene
// or mesh would hand it: the checking loaders must stop whatever the engine would choke on.
// Built once per kind with QEL_FUZZ_EXTENSION naming the file's extension.
#include "qelbind.h"
#include "files/qelfilecheck.h"
#include "core/qelglobals.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <irrlicht.h>

namespace
{
	const char* const name = "fuzz." QEL_FUZZ_EXTENSION;

	bool started()
	{
		static const bool ok = QelStart(QEL_EDT_NULL, 64, 64, 32, 0, 0, 0, 0) != 0;
		// Nodes the library keeps until QelStop are not leaks.
		static const int stop = std::atexit(QelStop);
		(void)stop;
		return ok;
	}

	const qel::FileKind kind = qel::fileKindOfName(name);

	//! An archive the flat call would mount: checked first, then every entry opened, which is
	//! where the engine's reader allocates and inflates.
	void archive(irr::io::IReadFile* file, const std::uint8_t* data, std::size_t size)
	{
		if (qel::checkFileBytes(kind, data, size))
			return;
		irr::io::IFileSystem* files = qel::engine.device->getFileSystem();
		irr::io::IFileArchive* mounted = nullptr;
		if (!files->addFileArchive(file, true, true, irr::io::EFAT_ZIP, "", &mounted) || !mounted)
			return;
		const irr::io::IFileList* list = mounted->getFileList();
		for (irr::u32 i = 0; i < list->getFileCount(); ++i)
			if (irr::io::IReadFile* entry = mounted->createAndOpenFile(i))
				entry->drop();
		files->removeFileArchive(mounted);
	}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
	if (!started() || size > (1u << 20))
		return 0;
	irr::io::IReadFile* file = qel::engine.device->getFileSystem()->createMemoryReadFile(
	    const_cast<std::uint8_t*>(data), static_cast<irr::s32>(size), name, false);
	if (qel::isImageKind(kind))
	{
		if (irr::video::IImage* picture = qel::engine.driver->createImageFromFile(file))
			picture->drop();
	}
	else if (kind == qel::FileKind::Zip || kind == qel::FileKind::Gzip)
		archive(file, data, size);
	else if (kind == qel::FileKind::IrrScene)
	{
		// Scenes come only from QelLoadScene, which checks the whole file first.
		if (!qel::checkFileBytes(qel::FileKind::IrrScene, data, size))
			qel::engine.smgr->loadScene(file);
		qel::engine.smgr->getRootSceneNode()->removeAll();
	}
	else if (irr::scene::IAnimatedMesh* mesh = qel::engine.smgr->getMesh(file))
	{
		qel::engine.smgr->addAnimatedMeshSceneNode(mesh);
		qel::engine.driver->beginScene(true, true, irr::video::SColor(0));
		qel::engine.smgr->drawAll();
		qel::engine.driver->endScene();
		qel::engine.smgr->getRootSceneNode()->removeAll();
		qel::engine.smgr->getMeshCache()->removeMesh(mesh);
	}
	file->drop();
	return 0;
}
