/*
 * Makes height-map terrain, single terrain tiles and a six-faced spherical terrain usable through
 * plain C functions. Each function runs its work as a lambda inside qel::guard, where handles are
 * turned into engine objects and values into engine types before one node is called. The creating
 * functions return a handle, and the later calls need a handle from the matching section, because
 * each resolves it to its own node class. The globals device and smgr are the shared state, so
 * both must be set up before anything is created. Tiles and spheres are built with new and
 * registered with keepUntilStop, while the plain terrain comes from the scene manager.
 */
#include "CTerrainSphereNode.h"
#include "CTerrainTileSceneNode.h"
#include "qelglobals.h"
#include "qelfileguard.h"
#include "qelglue.h"

using namespace irr;

namespace
{
	//! The engine's patch sizes (QEL_TERRAIN_PATCH_SIZE); another number would make the terrain
	//! index past its patches.
	scene::E_TERRAIN_PATCH_SIZE patchSizeOf(int size)
	{
		// The cast is reached only for a number that equals one of the enumerators, so callers get
		// either a valid patch size or no value at all.
		switch (size)
		{
		case scene::ETPS_9:
		case scene::ETPS_17:
		case scene::ETPS_33:
		case scene::ETPS_65:
		case scene::ETPS_129:
			return static_cast<scene::E_TERRAIN_PATCH_SIZE>(size);
		default:
			// No return follows, so this relies on qel::refuse not coming back to the caller.
			qel::refuse("%d is not a patch size (9, 17, 33, 65 or 129)", size);
		}
	}
} // namespace

extern "C" {
QEL_API QEL_HANDLE QEL_CALL QelAddTerrain(const char* heightmap, float posX, float posY, float posZ,
                                          float rotX, float rotY, float rotZ, float scaleX,
                                          float scaleY, float scaleZ, int alpha, int red, int green,
                                          int blue, int smoothing, int maxLOD, int patchSize)
{
	// The return type is spelled out because the body returns both a literal 0 and a handle, and a
	// lambda cannot deduce one type from two different ones.
	return qel::guard(__func__, [&]() -> QEL_HANDLE {
		// The name is checked by qel::file first, as an argument, and then the file itself. A file
		// that does not pass gives handle 0 before the scene manager is involved.
		if (!qel::fileLoadable(device, qel::file(heightmap, "height map"), "QelAddTerrain"))
			return 0;
		// With no parent given the scene manager hangs the terrain under the root node and owns
		// it, so there is no creation reference to keep here. patchSizeOf runs while the arguments
		// are built, so a refused size leaves no node behind. The last argument, false, asks for
		// no node when the height map cannot be loaded.
		return qel::handle(smgr->addTerrainSceneNode(
		    heightmap, nullptr, -1, core::vector3df(posX, posY, posZ),
		    core::vector3df(rotX, rotY, rotZ), core::vector3df(scaleX, scaleY, scaleZ),
		    qel::color(alpha, red, green, blue), maxLOD, patchSizeOf(patchSize), smoothing, false));
	});
}

QEL_API void QEL_CALL QelScaleTexture(QEL_HANDLE node, float scale1, float scale2)
{
	qel::guard(__func__,
	           [&] { qel::node<scene::ITerrainSceneNode>(node)->scaleTexture(scale1, scale2); });
}

QEL_API float QEL_CALL QelGetTerrainHeight(QEL_HANDLE node, float x, float z)
{
	return qel::guard(__func__,
	                  [&] { return qel::node<scene::ITerrainSceneNode>(node)->getHeight(x, z); });
}

// ---- tiled terrain ------------------------------------------------------------------

QEL_API QEL_HANDLE QEL_CALL QelAddTerrainTile(QEL_HANDLE image, int tileSize, int originX,
                                              int originY, float posX, float posY, float posZ,
                                              float rotX, float rotY, float rotZ, float scaleX,
                                              float scaleY, float scaleZ, int reserved, int maxLOD,
                                              int patchSize)
{
	(void)reserved; // the tile always loads with smoothing 0 and its fixed vertex colour
	// Reserved is accepted only to keep the signature, and the handle returned here is the one
	// that the tile functions below expect.
	return qel::guard(__func__, [&] {
		// 0: a tile without a map yet, to be shaped later.
		video::IImage* map = qel::image(image, qel::OPTIONAL);
		// Checked before the new below, so that a refused size leaves no half-built node without
		// an owner.
		const scene::E_TERRAIN_PATCH_SIZE patches = patchSizeOf(patchSize);
		scene::CTerrainTileSceneNode* node = new scene::CTerrainTileSceneNode(
		    smgr->getRootSceneNode(), smgr, device->getFileSystem(), 0, maxLOD, patches,
		    core::vector3df(posX, posY, posZ), core::vector3df(rotX, rotY, rotZ),
		    core::vector3df(scaleX, scaleY, scaleZ));
		// Registered before the map is loaded, so the creation reference is accounted for whatever
		// the load does.
		keepUntilStop(node); // the creation reference stays beside the scene graph's
		// Without a map nothing is loaded, and originX, originY and tileSize have no effect.
		if (map)
			node->loadHeightMap(map, core::position2d<s32>(originX, originY), tileSize,
			                    video::SColor(255, 255, 255, 128), 0);
		return qel::handle(node);
	});
}

QEL_API float QEL_CALL QelGetTerrainTileHeight(QEL_HANDLE tileNode, float x, float z)
{
	return qel::guard(__func__, [&] {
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
		// Both handles are resolved as tiles, but the call goes to tileNode alone, with the
		// neighbour as its argument. The cast makes a negative side a very large number: -1
		// arrives as 4294967295.
		qel::node<scene::CTerrainTileSceneNode>(tileNode)->attachTile(
		    qel::node<scene::CTerrainTileSceneNode>(neighbour), static_cast<u32>(side));
	});
}

QEL_API void QEL_CALL QelSetTileStructure(QEL_HANDLE tileNode, QEL_HANDLE image, int originX,
                                          int originY)
{
	qel::guard(__func__, [&] {
		scene::CTerrainTileSceneNode* t = qel::node<scene::CTerrainTileSceneNode>(tileNode);
		// The size is read back from the tile, so the part of the image that is used follows the
		// tile and not the caller. Unlike the map in QelAddTerrainTile, the image is not marked as
		// optional.
		t->loadStructure(qel::image(image), core::position2d<s32>(originX, originY), 0,
		                 t->getTileSize());
	});
}

QEL_API void QEL_CALL QelSetTileColor(QEL_HANDLE tileNode, QEL_HANDLE image, int originX,
                                      int originY)
{
	qel::guard(__func__, [&] {
		scene::CTerrainTileSceneNode* t = qel::node<scene::CTerrainTileSceneNode>(tileNode);
		t->loadColor(qel::image(image), core::position2d<s32>(originX, originY));
	});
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
	return qel::guard(__func__, [&] {
		io::IFileSystem* fs = device->getFileSystem();
		const char* names[6] = {face0, face1, face2, face3, face4, face5};
		// All names and the patch size are checked before the first file is opened, so a refusal
		// leaves no open file behind. A null name is let through and stands for a face without a
		// map.
		for (const char* name : names)
			if (name)
				qel::file(name, "face map");
		const scene::E_TERRAIN_PATCH_SIZE patches = patchSizeOf(patchSize);
		io::IReadFile* files[6];
		// The index is the face number, so a face without a name keeps its place as a null entry
		// instead of moving the later ones up.
		for (int i = 0; i < 6; ++i)
			files[i] = names[i] ? fs->createAndOpenFile(names[i]) : nullptr;
		scene::CTerrainSphereNode* node = new scene::CTerrainSphereNode(
		    nullptr, smgr, fs, 0, maxLOD, patches, core::vector3df(posX, posY, posZ),
		    core::vector3df(rotX, rotY, rotZ), core::vector3df(scaleX, scaleY, scaleZ));
		keepUntilStop(node); // the creation reference stays beside the scene graph's
		node->loadHeightMap(files, video::SColor(255, 255, 255, 255), 0);
		// createAndOpenFile hands over a reference, which is given back here. It has to wait until
		// loadHeightMap has returned, because the files are its input. Null entries are faces that
		// were not named or could not be opened.
		for (io::IReadFile* file : files)
			if (file)
				file->drop();
		return qel::handle(node);
	});
}

QEL_API void QEL_CALL QelSetSphericalTerrainTexture(QEL_HANDLE terrain, QEL_HANDLE face0,
                                                    QEL_HANDLE face1, QEL_HANDLE face2,
                                                    QEL_HANDLE face3, QEL_HANDLE face4,
                                                    QEL_HANDLE face5, int layer)
{
	qel::guard(__func__, [&] {
		const qel::ENeed optional = qel::OPTIONAL; // a face without a texture stays untextured
		qel::node<scene::CTerrainSphereNode>(terrain)->setTextures(
		    qel::texture(face0, optional), qel::texture(face1, optional),
		    qel::texture(face2, optional), qel::texture(face3, optional),
		    qel::texture(face4, optional), qel::texture(face5, optional),
		    static_cast<u32>(layer)); // a negative layer reads as one past the last
	});
}

QEL_API void QEL_CALL QelLoadSphericalTerrainVertexColor(QEL_HANDLE terrain, QEL_HANDLE face0,
                                                         QEL_HANDLE face1, QEL_HANDLE face2,
                                                         QEL_HANDLE face3, QEL_HANDLE face4,
                                                         QEL_HANDLE face5)
{
	qel::guard(__func__, [&] {
		const qel::ENeed optional = qel::OPTIONAL; // a face without an image keeps its colours
		// The position in the array is the face number, so an absent image must stay as a null
		// entry.
		video::IImage* images[6] = {qel::image(face0, optional), qel::image(face1, optional),
		                            qel::image(face2, optional), qel::image(face3, optional),
		                            qel::image(face4, optional), qel::image(face5, optional)};
		qel::node<scene::CTerrainSphereNode>(terrain)->loadVertexColor(images);
	});
}

QEL_API void QEL_CALL QelScaleSphericalTexture(QEL_HANDLE terrain, float scale1, float scale2)
{
	qel::guard(__func__, [&] {
		qel::node<scene::CTerrainSphereNode>(terrain)->scaleTexture(scale1, scale2);
	});
}

QEL_API void QEL_CALL QelGetSphericalTerrainSurfacePosition(QEL_HANDLE terrain, int face, float x,
                                                            float z, float* outX, float* outY,
                                                            float* outZ)
{
	qel::guard(__func__, [&] {
		// Starts at zero, so the caller gets defined numbers even if the node leaves the point
		// unset.
		core::vector3df p(0, 0, 0);
		qel::node<scene::CTerrainSphereNode>(terrain)->getSurfacePosition(face, x, z, p);
		// The caller's variables are written only after the query has returned. If the lambda is
		// left earlier, they keep their old values.
		qel::store(outX, p.X), qel::store(outY, p.Y), qel::store(outZ, p.Z);
	});
}

QEL_API void QEL_CALL QelGetSphericalTerrainSurfacePositionAndAngle(QEL_HANDLE terrain, int face,
                                                                    float x, float z, float* outX,
                                                                    float* outY, float* outZ,
                                                                    float* angleX, float* angleY,
                                                                    float* angleZ)
{
	qel::guard(__func__, [&] {
		// Both vectors start at zero for the same reason as in
		// QelGetSphericalTerrainSurfacePosition, and all six results are stored only after the
		// query.
		core::vector3df p(0, 0, 0), angles(0, 0, 0);
		qel::node<scene::CTerrainSphereNode>(terrain)->getSurfacePositionAndAngle(face, x, z, p,
		                                                                          angles);
		qel::store(outX, p.X), qel::store(outY, p.Y), qel::store(outZ, p.Z);
		qel::store(angleX, angles.X), qel::store(angleY, angles.Y), qel::store(angleZ, angles.Z);
	});
}

QEL_API void QEL_CALL QelGetSphericalTerrainLogicalSurfacePosition(QEL_HANDLE terrain, float x,
                                                                   float y, float z, int* face,
                                                                   float* u, float* v)
{
	qel::guard(__func__, [&] {
		// The opposite direction to QelGetSphericalTerrainSurfacePosition: a point goes in, and a
		// face number with two coordinates on that face comes out. The locals have the engine's
		// own types, since the node fills them by reference, and are then copied to the caller's
		// int and floats.
		s32 f = 0;
		f32 fu = 0, fv = 0;
		qel::node<scene::CTerrainSphereNode>(terrain)->getLogicalSurfacePosition(
		    core::vector3df(x, y, z), f, fu, fv);
		qel::store(face, f), qel::store(u, fu), qel::store(v, fv);
	});
}
}
