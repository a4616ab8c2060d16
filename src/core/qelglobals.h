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

	//! Keeps the library's reference on a mesh it made (QelCreateMesh, the mesh tools' copies)
	//! until QelStop, so the handle outlives the cache's clean-ups (wrapperscene).
	void keepCreatedMesh(irr::scene::IAnimatedMesh* mesh);

	//! Gives up the creation reference of one of the library's own nodes, made under a parent:
	//! the scene graph's is then its only one, as for the engine's nodes, so that the node ends
	//! when the caller removes it and nothing else holds it.
	void ownedByScene(irr::scene::ISceneNode* node);
} // namespace qel

#endif
