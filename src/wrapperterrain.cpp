#include "qelglobals.h"
#include "qelglue.h"

using namespace irr;

namespace
{
	//! Terrain calls go through the engine's terrain interface, so the library's tile serves too.
	scene::ITerrainSceneNode* terrain(QEL_HANDLE handle)
	{
		return static_cast<scene::ITerrainSceneNode*>(qel::object<scene::ISceneNode>(handle));
	}
} // namespace

extern "C"
{
	QEL_API QEL_HANDLE QEL_CALL QelAddTerrain(const char* heightmap, float posX, float posY,
	                                          float posZ, float rotX, float rotY, float rotZ,
	                                          float scaleX, float scaleY, float scaleZ, int alpha,
	                                          int red, int green, int blue, int smoothing,
	                                          int maxLOD, int patchSize)
	{
		return qel::handle(smgr->addTerrainSceneNode(
		    heightmap, nullptr, -1, core::vector3df(posX, posY, posZ),
		    core::vector3df(rotX, rotY, rotZ), core::vector3df(scaleX, scaleY, scaleZ),
		    qel::color(alpha, red, green, blue), maxLOD,
		    static_cast<scene::E_TERRAIN_PATCH_SIZE>(patchSize), smoothing, false));
	}

	QEL_API void QEL_CALL QelScaleTexture(QEL_HANDLE node, float scale1, float scale2)
	{
		terrain(node)->scaleTexture(scale1, scale2);
	}

	QEL_API float QEL_CALL QelGetTerrainHeight(QEL_HANDLE node, float x, float z)
	{
		return terrain(node)->getHeight(x, z);
	}
}
