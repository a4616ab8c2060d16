#include "CTerrainSphereNode.h"
#include "CTerrainTileSceneNode.h"
#include "qelglobals.h"
#include "qelfileguard.h"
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

	scene::CTerrainSphereNode* sphere(QEL_HANDLE handle)
	{
		return static_cast<scene::CTerrainSphereNode*>(qel::object<scene::ISceneNode>(handle));
	}

	//! Writes through the caller's addresses that are not null.
	void put(float* out, float value)
	{
		if (out)
			*out = value;
	}
} // namespace

extern "C" {
QEL_API QEL_HANDLE QEL_CALL QelAddTerrain(const char* heightmap, float posX, float posY, float posZ,
                                          float rotX, float rotY, float rotZ, float scaleX,
                                          float scaleY, float scaleZ, int alpha, int red, int green,
                                          int blue, int smoothing, int maxLOD, int patchSize)
{
	if (!qel::fileLoadable(device, heightmap, "QelAddTerrain"))
		return 0;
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
                                              float scaleY, float scaleZ, int reserved, int maxLOD,
                                              int patchSize)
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
	t->loadStructure(qel::object<video::IImage>(image), core::position2d<s32>(originX, originY), 0,
	                 t->getTileSize());
}

QEL_API void QEL_CALL QelSetTileColor(QEL_HANDLE tileNode, QEL_HANDLE image, int originX,
                                      int originY)
{
	if (image)
		tile(tileNode)->loadColor(qel::object<video::IImage>(image),
		                          core::position2d<s32>(originX, originY));
}

// ---- spherical terrain --------------------------------------------------------------

QEL_API QEL_HANDLE QEL_CALL QelAddSphericalTerrain(
    const char* face0, const char* face1, const char* face2, const char* face3, const char* face4,
    const char* face5, float posX, float posY, float posZ, float rotX, float rotY, float rotZ,
    float scaleX, float scaleY, float scaleZ, int reserved1, int reserved2, int reserved3,
    int reserved4, int reserved5, int reserved6, int maxLOD, int patchSize)
{
	(void)reserved1, (void)reserved2, (void)reserved3, (void)reserved4, (void)reserved5,
	    (void)reserved6;
	io::IFileSystem* fs = device->getFileSystem();
	const char* names[6] = {face0, face1, face2, face3, face4, face5};
	io::IReadFile* files[6];
	for (int i = 0; i < 6; ++i)
		files[i] = names[i] ? fs->createAndOpenFile(names[i]) : nullptr;
	scene::CTerrainSphereNode* node = new scene::CTerrainSphereNode(
	    nullptr, smgr, fs, 0, maxLOD, static_cast<scene::E_TERRAIN_PATCH_SIZE>(patchSize),
	    core::vector3df(posX, posY, posZ), core::vector3df(rotX, rotY, rotZ),
	    core::vector3df(scaleX, scaleY, scaleZ));
	keepUntilStop(node); // the creation reference stays beside the scene graph's
	node->loadHeightMap(files, video::SColor(255, 255, 255, 255), 0);
	for (io::IReadFile* file : files)
		if (file)
			file->drop();
	return qel::handle<scene::ISceneNode>(node);
}

QEL_API void QEL_CALL QelSetSphericalTerrainTexture(QEL_HANDLE terrain, QEL_HANDLE face0,
                                                    QEL_HANDLE face1, QEL_HANDLE face2,
                                                    QEL_HANDLE face3, QEL_HANDLE face4,
                                                    QEL_HANDLE face5, int layer)
{
	sphere(terrain)->setTextures(
	    qel::object<video::ITexture>(face0), qel::object<video::ITexture>(face1),
	    qel::object<video::ITexture>(face2), qel::object<video::ITexture>(face3),
	    qel::object<video::ITexture>(face4), qel::object<video::ITexture>(face5),
	    static_cast<u32>(layer)); // a negative layer reads as one past the last
}

QEL_API void QEL_CALL QelLoadSphericalTerrainVertexColor(QEL_HANDLE terrain, QEL_HANDLE face0,
                                                         QEL_HANDLE face1, QEL_HANDLE face2,
                                                         QEL_HANDLE face3, QEL_HANDLE face4,
                                                         QEL_HANDLE face5)
{
	video::IImage* images[6] = {
	    qel::object<video::IImage>(face0), qel::object<video::IImage>(face1),
	    qel::object<video::IImage>(face2), qel::object<video::IImage>(face3),
	    qel::object<video::IImage>(face4), qel::object<video::IImage>(face5)};
	sphere(terrain)->loadVertexColor(images);
}

QEL_API void QEL_CALL QelScaleSphericalTexture(QEL_HANDLE terrain, float scale1, float scale2)
{
	sphere(terrain)->scaleTexture(scale1, scale2);
}

QEL_API void QEL_CALL QelGetSphericalTerrainSurfacePosition(QEL_HANDLE terrain, int face, float x,
                                                            float z, float* outX, float* outY,
                                                            float* outZ)
{
	core::vector3df p(0, 0, 0);
	sphere(terrain)->getSurfacePosition(face, x, z, p);
	put(outX, p.X), put(outY, p.Y), put(outZ, p.Z);
}

QEL_API void QEL_CALL QelGetSphericalTerrainSurfacePositionAndAngle(QEL_HANDLE terrain, int face,
                                                                    float x, float z, float* outX,
                                                                    float* outY, float* outZ,
                                                                    float* angleX, float* angleY,
                                                                    float* angleZ)
{
	core::vector3df p(0, 0, 0), angles(0, 0, 0);
	sphere(terrain)->getSurfacePositionAndAngle(face, x, z, p, angles);
	put(outX, p.X), put(outY, p.Y), put(outZ, p.Z);
	put(angleX, angles.X), put(angleY, angles.Y), put(angleZ, angles.Z);
}

QEL_API void QEL_CALL QelGetSphericalTerrainLogicalSurfacePosition(QEL_HANDLE terrain, float x,
                                                                   float y, float z, int* face,
                                                                   float* u, float* v)
{
	s32 f = 0;
	f32 fu = 0, fv = 0;
	sphere(terrain)->getLogicalSurfacePosition(core::vector3df(x, y, z), f, fu, fv);
	if (face)
		*face = f;
	put(u, fu), put(v, fv);
}
}
