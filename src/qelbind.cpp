#include "qelglobals.h"

irr::IrrlichtDevice* device = nullptr;
irr::video::IVideoDriver* driver = nullptr;
irr::scene::ISceneManager* smgr = nullptr;
irr::gui::IGUIEnvironment* guienv = nullptr;

// Static storage: constructed at load, independent of any device.
StackedEventReceiver receiver;

namespace
{
	//! The creation references of the library's own nodes that it keeps (see keepUntilStop).
	irr::core::array<irr::IReferenceCounted*> kept;
} // namespace

void keepUntilStop(irr::IReferenceCounted* object)
{
	kept.push_back(object);
}

const irr::core::array<irr::IReferenceCounted*>& keptObjects()
{
	return kept;
}

void dropKept()
{
	for (irr::u32 i = 0; i < kept.size(); ++i)
		kept[i]->drop();
	kept.clear();
}
