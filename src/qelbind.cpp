#include "qelglobals.h"

irr::IrrlichtDevice* device = nullptr;
irr::video::IVideoDriver* driver = nullptr;
irr::scene::ISceneManager* smgr = nullptr;
irr::gui::IGUIEnvironment* guienv = nullptr;

// Static storage: constructed at load, independent of any device.
StackedEventReceiver receiver;

namespace
{
	irr::core::array<irr::IReferenceCounted*> keptObjects;
} // namespace

void keepUntilStop(irr::IReferenceCounted* object)
{
	keptObjects.push_back(object);
}

void dropKeptObjects()
{
	for (irr::u32 i = 0; i < keptObjects.size(); ++i)
		keptObjects[i]->drop();
	keptObjects.clear();
}
