// The library-wide engine globals: set by QelStart, read by every family.
#ifndef QEL_GLOBALS_H_INCLUDED
#define QEL_GLOBALS_H_INCLUDED

#include "core/StackedEventReceiver.h"
#include <irrlicht.h>

#include <thread>

namespace qel
{
	//! The device QelStart made and the services fetched from it (all null without a device),
	//! and the one event receiver, which exists from load time and is handed to the device only
	//! when the caller asks for event capture.
	struct Engine
	{
		irr::IrrlichtDevice* device = nullptr;
		irr::video::IVideoDriver* driver = nullptr;
		irr::scene::ISceneManager* smgr = nullptr;
		irr::gui::IGUIEnvironment* guienv = nullptr;
		StackedEventReceiver receiver;
		//! The thread that called QelStart, the only one let in while the device lives.
		std::thread::id thread;
	};
	extern Engine engine;

	//! Releases the shader records and their constant callbacks (wrappershaders).
	void dropShaders();

	//! Releases the library's references on the meshes QelCreateMesh made (wrapperscene).
	void dropCreatedMeshes();

	//! Holds the library's creation reference on one of its own nodes beside the scene graph's.
	void keepUntilStop(irr::IReferenceCounted* object);

	//! The objects whose creation reference the library keeps.
	const irr::core::array<irr::IReferenceCounted*>& keptObjects();

	//! Releases the references keepUntilStop holds (QelStop, before the device goes, so that the
	//! nodes end while the engine they use still lives).
	void dropKept();
} // namespace qel

#endif
