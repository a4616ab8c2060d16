#include "core/qelglobals.h"

namespace qel
{
	// Static storage: the receiver is constructed at load, independent of any device.
	Engine engine;

	void ownedByScene(irr::scene::ISceneNode* node)
	{
		if (node->getParent())
			node->drop();
	}
} // namespace qel
