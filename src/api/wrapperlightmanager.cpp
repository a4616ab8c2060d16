// Empty scene nodes, and the light managers that choose each node's lights.
#include "qelbind/CLightManager.h"
#include "core/qelglobals.h"
#include "core/qelglue.h"

using namespace irr;

extern "C" {
QEL_API QEL_HANDLE QEL_CALL QelAddEmptySceneNode(QEL_HANDLE parent, int id)
{
	return qel::guard(__func__, [&] {
		return qel::handle(
		    qel::engine.smgr->addEmptySceneNode(qel::node(parent, qel::OPTIONAL), id));
	});
}

// Returns 1 once the mode is in force; 0 is the value guard gives back on failure.
QEL_API int QEL_CALL QelSetLightManagerMode(int mode, int lightsPerNode)
{
	return qel::guard(__func__, 0, [&] {
		if (mode == 0)
		{
			qel::engine.smgr->setLightManager(nullptr);
			return 1;
		}
		if (mode < scene::CLightManager::EM_ALL || mode > scene::CLightManager::EM_ZONE)
			qel::refuse("%d is not a light manager mode (0 to 3)", mode);
		// A negative count is refused for EM_NEAREST alone; with EM_ALL, -1 passes and becomes 0
		// below.
		if (mode == scene::CLightManager::EM_NEAREST && lightsPerNode < 0)
			qel::refuse("%d lights per node", lightsPerNode);
		auto* manager =
		    new scene::CLightManager(static_cast<scene::CLightManager::E_MODE>(mode),
		                             static_cast<u32>(lightsPerNode < 0 ? 0 : lightsPerNode));
		qel::engine.smgr->setLightManager(manager); // the scene manager holds it
		// Gives up the reference from new, so the scene manager's is the last one and replacing
		// the manager frees it.
		manager->drop();
		return 1;
	});
}
}
