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

//! Releases the library's references on the grass patches and their wind generators
//! (wrapperscene).
void dropGrassPatches();

#endif
