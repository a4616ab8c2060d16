// The cloud node from plain calls.
#include "qelbind/CCloudSceneNode.h"
#include "core/qelglobals.h"
#include "core/qelglue.h"

using namespace irr;

extern "C" {
QEL_API QEL_HANDLE QEL_CALL QelAddClouds(QEL_HANDLE texture, unsigned int lod, int maxDepth,
                                         int count)
{
	return qel::guard(__func__, [&] {
		video::ITexture* puff = qel::texture(texture, qel::OPTIONAL); // 0: untextured puffs
		scene::CCloudSceneNode* clouds = new scene::CCloudSceneNode(
		    qel::engine.smgr->getRootSceneNode(), qel::engine.smgr, qel::engine.device->getTimer(),
		    -1, core::vector3df(0, 0, 0), core::vector3df(0, 0, 0), core::vector3df(1, 1, 1));
		qel::ownedByScene(clouds);
		clouds->setLOD(static_cast<f32>(lod));
		// Depth and count both pass through s16, so values up to 32767 arrive unchanged.
		clouds->setMaxDepth(static_cast<s16>(maxDepth));
		clouds->makeRandomCloud(static_cast<s16>(count));
		// Every material gets the texture in layer 0; with texture 0 that layer is set to null.
		for (u32 i = 0; i < clouds->getMaterialCount(); ++i)
			clouds->getMaterial(i).setTexture(0, puff);
		// Lighting and blending are set on the first material only; its transparency comes from
		// the texture's alpha channel.
		clouds->getMaterial(0).Lighting = false;
		clouds->getMaterial(0).MaterialType = video::EMT_TRANSPARENT_ALPHA_CHANNEL;
		return qel::handle(clouds);
	});
}
}
