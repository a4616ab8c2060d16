// The library-wide engine globals: set by QelStart, read by every family.
#ifndef QEL_GLOBALS_H_INCLUDED
#define QEL_GLOBALS_H_INCLUDED

#include "StackedEventReceiver.h"
#include <irrlicht.h>

extern irr::IrrlichtDevice* device;
extern irr::video::IVideoDriver* driver;
extern irr::scene::ISceneManager* smgr;
extern irr::gui::IGUIEnvironment* guienv;
extern StackedEventReceiver receiver;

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

#endif
