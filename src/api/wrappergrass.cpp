// Grass patches on a terrain, each with a wind generator of its own.
#include "qelbind/CGrassPatchSceneNode.h"
#include "qelbind/IWindGenerator.h"
#include "core/qelglobals.h"
#include "core/qelbounds.h"
#include "core/qelglue.h"

using namespace irr;

extern "C" {
QEL_API QEL_HANDLE QEL_CALL QelAddGrass(QEL_HANDLE terrain, int gridX, int gridZ, int patchSize,
                                        float grassScale, unsigned int maxDensity, int offsetX,
                                        int offsetY, QEL_HANDLE heightMap, QEL_HANDLE colorMap,
                                        QEL_HANDLE grassMap, QEL_HANDLE texture)
{
	return qel::guard(__func__, [&] {
		scene::ITerrainSceneNode* ground = qel::node<scene::ITerrainSceneNode>(terrain);
		// The patch places itself and its blades in 32-bit world units from the grid cell, the
		// patch size and the map offsets: each is bounded so that no product or sum wraps.
		const s32 size = static_cast<s32>(
		    qel::bounded(patchSize, qel::maxGrassPatchSize, "patch size", "world units"));
		if (size == 0)
			qel::refuse("patch size 0 is not a patch size");
		for (const int cell : {gridX, gridZ})
			qel::bounded(static_cast<long long>(cell < 0 ? -static_cast<long long>(cell) : cell) *
			                 size,
			             qel::maxGrassReach, "grid cell reach", "world units");
		for (const int offset : {offsetX, offsetY})
			qel::bounded(offset < 0 ? -static_cast<long long>(offset) : offset, qel::maxGrassReach,
			             "map offset", "pixels either way");
		video::IImage* heights = qel::image(heightMap);
		video::IImage* colours = qel::image(colorMap);
		video::IImage* blades = qel::image(grassMap);
		video::ITexture* picture = qel::texture(texture, qel::OPTIONAL);
		scene::IWindGenerator* wind = scene::createWindGenerator(30, 3);
		scene::CGrassPatchSceneNode* node = new scene::CGrassPatchSceneNode(
		    ground, qel::engine.smgr, -1, core::vector3d<s32>(gridX, 0, gridZ), patchSize,
		    grassScale, maxDensity, core::position2d<s32>(offsetX, offsetY), "grass", heights,
		    colours, blades, wind);
		node->setMaterialFlag(video::EMF_LIGHTING, false);
		node->setMaterialType(video::EMT_TRANSPARENT_ALPHA_CHANNEL);
		node->setMaterialTexture(0, picture);
		// The patch holds its wind: both end when the patch leaves the scene.
		qel::ownedByScene(node);
		wind->drop();
		return qel::handle(node);
	});
}

QEL_API void QEL_CALL QelSetGrassDensity(QEL_HANDLE grassPatch, unsigned int density,
                                         float distance)
{
	qel::guard(__func__, [&] {
		scene::CGrassPatchSceneNode* grass = qel::node<scene::CGrassPatchSceneNode>(grassPatch);
		grass->setMaxDensity(density);
		grass->setDrawDistance(distance);
	});
}

QEL_API void QEL_CALL QelSetGrassWind(QEL_HANDLE grassPatch, float strength, float regularity)
{
	qel::guard(__func__, [&] {
		scene::IWindGenerator* wind =
		    qel::node<scene::CGrassPatchSceneNode>(grassPatch)->getWindGenerator();
		wind->setStrength(strength);
		wind->setRegularity(regularity);
	});
}

QEL_API unsigned int QEL_CALL QelGetGrassDrawCount(QEL_HANDLE grassPatch)
{
	return qel::guard(__func__, [&] {
		return qel::node<scene::CGrassPatchSceneNode>(grassPatch)->getDrawCount();
	});
}
}
