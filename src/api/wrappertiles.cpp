// Tiled terrain: tiles from height images, their heights, textures, neighbours and maps.
#include "qelbind/CTerrainTileSceneNode.h"
#include "core/qelglobals.h"
#include "core/qelbounds.h"
#include "core/qelglue.h"
#include "files/qelfileguard.h"

using namespace irr;

extern "C" {
// Makes the tile in two steps: the node is built empty, then shaped from the image if there is
// one. tileSize matters only to that second step, so it has no effect when image is 0.
QEL_API QEL_HANDLE QEL_CALL QelAddTerrainTile(QEL_HANDLE image, int tileSize, int originX,
                                              int originY, float posX, float posY, float posZ,
                                              float rotX, float rotY, float rotZ, float scaleX,
                                              float scaleY, float scaleZ, int reserved, int maxLOD,
                                              int patchSize)
{
	(void)reserved; // the tile always loads with smoothing 0 and its fixed vertex colour
	return qel::guard(__func__, [&] {
		// 0: a tile without a map yet, to be shaped later.
		video::IImage* map = qel::image(image, qel::OPTIONAL);
		// The offsets and the patch size are checked before the node is made, so a refused value
		// leaves no unfinished tile in the scene. The offsets are checked even without an image.
		qel::pixelOffset(originX, "origin x");
		qel::pixelOffset(originY, "origin y");
		const scene::E_TERRAIN_PATCH_SIZE patches = qel::patchSize(patchSize);
		scene::CTerrainTileSceneNode* node = new scene::CTerrainTileSceneNode(
		    qel::engine.smgr->getRootSceneNode(), qel::engine.smgr,
		    qel::engine.device->getFileSystem(), 0, maxLOD, patches,
		    core::vector3df(posX, posY, posZ), core::vector3df(rotX, rotY, rotZ),
		    core::vector3df(scaleX, scaleY, scaleZ));
		// The node has been handed its parent, the scene's root, in the constructor; ownership is
		// settled here, before the load and before a handle goes out to the caller.
		qel::ownedByScene(node);
		if (map)
			node->loadHeightMap(map, core::position2d<s32>(originX, originY), tileSize,
			                    video::SColor(255, 255, 255, 128), 0);
		return qel::handle(node);
	});
}

QEL_API float QEL_CALL QelGetTerrainTileHeight(QEL_HANDLE tileNode, float x, float z)
{
	return qel::guard(__func__, [&] {
		// Asks for the tile class, where QelGetTerrainHeight asks for the engine's
		// ITerrainSceneNode: a handle from QelAddTerrainTile belongs with the tile calls.
		return qel::node<scene::CTerrainTileSceneNode>(tileNode)->getHeight(x, z);
	});
}

QEL_API void QEL_CALL QelScaleTileTexture(QEL_HANDLE tileNode, float scale1, float scale2)
{
	qel::guard(__func__, [&] {
		qel::node<scene::CTerrainTileSceneNode>(tileNode)->scaleTexture(scale1, scale2);
	});
}

QEL_API void QEL_CALL QelAttachTile(QEL_HANDLE tileNode, QEL_HANDLE neighbour, int side)
{
	qel::guard(__func__, [&] {
		// Both handles are required. side is passed on unsigned, so -1 would arrive as 4294967295.
		qel::node<scene::CTerrainTileSceneNode>(tileNode)->attachTile(
		    qel::node<scene::CTerrainTileSceneNode>(neighbour), static_cast<u32>(side));
	});
}

QEL_API void QEL_CALL QelSetTileStructure(QEL_HANDLE tileNode, QEL_HANDLE image, int originX,
                                          int originY)
{
	qel::guard(__func__, [&] {
		scene::CTerrainTileSceneNode* t = qel::node<scene::CTerrainTileSceneNode>(tileNode);
		qel::pixelOffset(originX, "origin x");
		qel::pixelOffset(originY, "origin y");
		// The size comes from the tile itself, so the caller chooses only where in the image to
		// begin. The image is not optional here, as it is in QelAddTerrainTile.
		t->loadStructure(qel::image(image), core::position2d<s32>(originX, originY), 0,
		                 t->getTileSize());
	});
}

QEL_API void QEL_CALL QelSetTileColor(QEL_HANDLE tileNode, QEL_HANDLE image, int originX,
                                      int originY)
{
	qel::guard(__func__, [&] {
		scene::CTerrainTileSceneNode* t = qel::node<scene::CTerrainTileSceneNode>(tileNode);
		qel::pixelOffset(originX, "origin x");
		qel::pixelOffset(originY, "origin y");
		// Only the origin is given: two tiles can take their colours from different places in one
		// image.
		t->loadColor(qel::image(image), core::position2d<s32>(originX, originY));
	});
}

QEL_API void QEL_CALL QelSetTileVertexColor(QEL_HANDLE tileNode, int alpha, int red, int green,
                                            int blue)
{
	qel::guard(__func__, [&] {
		// One colour for the tile, in place of the fixed one it was loaded with; QelSetTileColor
		// takes the colours from an image instead.
		qel::node<scene::CTerrainTileSceneNode>(tileNode)->setVertexColor(
		    qel::color(alpha, red, green, blue));
	});
}
}
