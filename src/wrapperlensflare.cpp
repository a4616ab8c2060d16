// The lens flare node.
#include "CLensFlareSceneNode.h"
#include "qelglobals.h"
#include "qelglue.h"

using namespace irr;

extern "C" {
QEL_API QEL_HANDLE QEL_CALL QelAddLensFlare(QEL_HANDLE texture)
{
	scene::CLensFlareSceneNode* flare = new scene::CLensFlareSceneNode(
	    smgr->getRootSceneNode(), smgr, -1, core::vector3df(300, 100, 1000));
	flare->setMaterialTexture(0, qel::object<video::ITexture>(texture));
	// The library keeps its creation reference beside the scene graph's; it is released
	// with the device.
	keepUntilStop(flare);
	return qel::handle<scene::ISceneNode>(flare);
}

QEL_API void QEL_CALL QelSetFlareScale(QEL_HANDLE flare, float lightScale, float flareScale)
{
	static_cast<scene::CLensFlareSceneNode*>(qel::object<scene::ISceneNode>(flare))
	    ->setScale(lightScale, flareScale);
}
}
