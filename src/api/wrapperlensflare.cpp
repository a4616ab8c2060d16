// The lens flare node.
#include "qelbind/CLensFlareSceneNode.h"
#include "core/qelglobals.h"
#include "core/qelglue.h"

using namespace irr;

extern "C" {
QEL_API QEL_HANDLE QEL_CALL QelAddLensFlare(QEL_HANDLE texture)
{
	return qel::guard(__func__, [&] {
		video::ITexture* picture = qel::texture(texture, qel::OPTIONAL); // 0 draws nothing
		scene::CLensFlareSceneNode* flare =
		    new scene::CLensFlareSceneNode(qel::engine.smgr->getRootSceneNode(), qel::engine.smgr,
		                                   -1, core::vector3df(300, 100, 1000));
		// The constructor has already attached the node to the root, whose reference keeps it
		// alive for the two uses of flare below.
		qel::ownedByScene(flare);
		flare->setMaterialTexture(0, picture);
		return qel::handle(flare);
	});
}

QEL_API void QEL_CALL QelSetFlareScale(QEL_HANDLE flare, float lightScale, float flareScale)
{
	qel::guard(__func__, [&] {
		// The flare node's own two-number setScale, not the vector one of every scene node, so the
		// handle must name a flare.
		qel::node<scene::CLensFlareSceneNode>(flare)->setScale(lightScale, flareScale);
	});
}
}
