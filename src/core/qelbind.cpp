#include "core/qelglobals.h"

namespace qel
{
	// Static storage: the receiver is constructed at load, independent of any device.
	Engine engine;
} // namespace qel

namespace
{
	//! The creation references of the library's own nodes that it keeps (see keepUntilStop).
	irr::core::array<irr::IReferenceCounted*> kept;
} // namespace

namespace qel
{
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
} // namespace qel
