#include "CTerrainTileSceneNode.h"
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

	scene::CTerrainTileSceneNode* tile(QEL_HANDLE handle)
	{
		return static_cast<scene::CTerrainTileSceneNode*>(qel::object<scene::ISceneNode>(handle));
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

	// ---- tiled terrain ------------------------------------------------------------------

	QEL_API QEL_HANDLE QEL_CALL QelAddTerrainTile(QEL_HANDLE image, int tileSize, int originX,
	                                              int originY, float posX, float posY, float posZ,
	                                              float rotX, float rotY, float rotZ, float scaleX,
	                                              float scaleY, float scaleZ, int reserved,
	                                              int maxLOD, int patchSize)
	{
		(void)reserved; // the tile always loads with smoothing 0 and its fixed vertex colour
		scene::CTerrainTileSceneNode* node = new scene::CTerrainTileSceneNode(
		    smgr->getRootSceneNode(), smgr, device->getFileSystem(), 0, maxLOD,
		    static_cast<scene::E_TERRAIN_PATCH_SIZE>(patchSize), core::vector3df(posX, posY, posZ),
		    core::vector3df(rotX, rotY, rotZ), core::vector3df(scaleX, scaleY, scaleZ));
		keepUntilStop(node); // the creation reference stays beside the scene graph's
		if (image)
			node->loadHeightMap(qel::object<video::IImage>(image),
			                    core::position2d<s32>(originX, originY), tileSize,
			                    video::SColor(255, 255, 255, 128), 0);
		return qel::handle<scene::ISceneNode>(node);
	}

	QEL_API float QEL_CALL QelGetTerrainTileHeight(QEL_HANDLE tileNode, float x, float z)
	{
		return tile(tileNode)->getHeight(x, z);
	}

	QEL_API void QEL_CALL QelScaleTileTexture(QEL_HANDLE tileNode, float scale1, float scale2)
	{
		tile(tileNode)->scaleTexture(scale1, scale2);
	}

	QEL_API void QEL_CALL QelAttachTile(QEL_HANDLE tileNode, QEL_HANDLE neighbour, int side)
	{
		tile(tileNode)->attachTile(tile(neighbour), static_cast<u32>(side));
	}

	QEL_API void QEL_CALL QelSetTileStructure(QEL_HANDLE tileNode, QEL_HANDLE image, int originX,
	                                          int originY)
	{
		if (!image)
			return;
		scene::CTerrainTileSceneNode* t = tile(tileNode);
		t->loadStructure(qel::object<video::IImage>(image), core::position2d<s32>(originX, originY),
		                 0, t->getTileSize());
	}

	QEL_API void QEL_CALL QelSetTileColor(QEL_HANDLE tileNode, QEL_HANDLE image, int originX,
	                                      int originY)
	{
		if (image)
			tile(tileNode)->loadColor(qel::object<video::IImage>(image),
			                          core::position2d<s32>(originX, originY));
	}
}
