// Grass patches on a terrain, each with a wind generator of its own.
#include "CGrassPatchSceneNode.h"
#include "IWindGenerator.h"
#include "qelglobals.h"
#include "qelglue.h"

using namespace irr;

namespace
{
	scene::CGrassPatchSceneNode* grass(QEL_HANDLE handle)
	{
		return static_cast<scene::CGrassPatchSceneNode*>(qel::object<scene::ISceneNode>(handle));
	}
} // namespace

extern "C" {
QEL_API QEL_HANDLE QEL_CALL QelAddGrass(QEL_HANDLE terrain, int gridX, int gridZ, int patchSize,
                                        float grassScale, unsigned int maxDensity, int offsetX,
                                        int offsetY, QEL_HANDLE heightMap, QEL_HANDLE colorMap,
                                        QEL_HANDLE grassMap, QEL_HANDLE texture)
{
	scene::IWindGenerator* wind = scene::createWindGenerator(30, 3);
	scene::CGrassPatchSceneNode* node = new scene::CGrassPatchSceneNode(
	    static_cast<scene::ITerrainSceneNode*>(qel::object<scene::ISceneNode>(terrain)), smgr, -1,
	    core::vector3d<s32>(gridX, 0, gridZ), patchSize, grassScale, maxDensity,
	    core::position2d<s32>(offsetX, offsetY), "grass", qel::object<video::IImage>(heightMap),
	    qel::object<video::IImage>(colorMap), qel::object<video::IImage>(grassMap), wind);
	node->setMaterialFlag(video::EMF_LIGHTING, false);
	node->setMaterialType(video::EMT_TRANSPARENT_ALPHA_CHANNEL);
	node->setMaterialTexture(0, qel::object<video::ITexture>(texture));
	// The library keeps the creation references of the node and of the wind made for it;
	// the node goes first, as it reads its wind while it lives.
	keepUntilStop(node);
	keepUntilStop(wind);
	return qel::handle<scene::ISceneNode>(node);
}

QEL_API void QEL_CALL QelSetGrassDensity(QEL_HANDLE grassPatch, unsigned int density,
                                         float distance)
{
	grass(grassPatch)->setMaxDensity(density);
	grass(grassPatch)->setDrawDistance(distance);
}

QEL_API void QEL_CALL QelSetGrassWind(QEL_HANDLE grassPatch, float strength, float regularity)
{
	scene::IWindGenerator* wind = grass(grassPatch)->getWindGenerator();
	wind->setStrength(strength);
	wind->setRegularity(regularity);
}

QEL_API unsigned int QEL_CALL QelGetGrassDrawCount(QEL_HANDLE grassPatch)
{
	return grass(grassPatch)->getDrawCount();
}
}
