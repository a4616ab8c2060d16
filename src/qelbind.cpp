#include "qelglobals.h"

irr::IrrlichtDevice* device = nullptr;
irr::video::IVideoDriver* driver = nullptr;
irr::scene::ISceneManager* smgr = nullptr;
irr::gui::IGUIEnvironment* guienv = nullptr;

// Static storage: constructed at load, independent of any device.
StackedEventReceiver receiver;
