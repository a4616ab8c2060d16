// The zone manager node, which shows its children by camera distance and streams a tile.
#include "qelbind/CTerrainTileSceneNode.h"
#include "qelbind/CZoneSceneNode.h"
#include "core/qelglobals.h"
#include "core/qelbounds.h"
#include "core/qelglue.h"

using namespace irr;

extern "C" {
QEL_API QEL_HANDLE QEL_CALL QelAddZoneManager(float nearDistance, float farDistance)
{
	return qel::guard(__func__, [&] {
		// The zone goes under the scene's root with the id -1. The two distances are not final:
		// QelSetZoneManagerProperties can replace them later.
		scene::CZoneSceneNode* zone = new scene::CZoneSceneNode(
		    nearDistance, farDistance, qel::engine.smgr->getRootSceneNode(), qel::engine.smgr, -1);
		// As with a tile, ownership is settled before the handle goes out.
		qel::ownedByScene(zone);
		return qel::handle(zone);
	});
}

QEL_API void QEL_CALL QelSetZoneManagerProperties(QEL_HANDLE zone, float nearDistance,
                                                  float farDistance, int growBox)
{
	qel::guard(__func__, [&] {
		// Both distances are set together, so a caller who wants to change one must pass the
		// other's present value again.
		qel::node<scene::CZoneSceneNode>(zone)->SetDrawProperties(nearDistance, farDistance,
		                                                          qel::flag(growBox));
	});
}

QEL_API void QEL_CALL QelSetZoneManagerBoundingBox(QEL_HANDLE zone, float x, float y, float z,
                                                   float width, float height, float depth)
{
	qel::guard(__func__, [&] {
		qel::node<scene::CZoneSceneNode>(zone)->SetBoundingBox(x, y, z, width, height, depth);
	});
}

// Attaches a tile with the files to stream into it, or with tile 0 detaches the present one.
QEL_API void QEL_CALL QelSetZoneManagerAttachTerrain(QEL_HANDLE zone, QEL_HANDLE tile,
                                                     const char* structureFile,
                                                     const char* textureFile1,
                                                     const char* textureFile2, int originX,
                                                     int originY, int step)
{
	qel::guard(__func__, [&] {
		scene::CZoneSceneNode* z = qel::node<scene::CZoneSceneNode>(zone);
		// Tile 0 detaches: the zone without a tile is a state of its own, and nothing is read.
		scene::CTerrainTileSceneNode* t =
		    qel::node<scene::CTerrainTileSceneNode>(tile, qel::OPTIONAL);
		if (!t)
		{
			// Leaves before the checks below, so a caller who detaches may pass 0 for the names
			// too; the origin and step are replaced by zeros.
			z->attachTerrain(nullptr, nullptr, nullptr, nullptr, core::position2d<s32>(0, 0), 0);
			return;
		}
		// The names and offsets are checked before attachTerrain is reached, so a refused value
		// leaves the zone with the tile it had. The structure map is required, unlike the
		// textures.
		qel::file(structureFile, "structure map");
		qel::pixelOffset(originX, "origin x");
		qel::pixelOffset(originY, "origin y");
		// Texture names are optional (0 for none).
		for (const char* name : {textureFile1, textureFile2})
			if (name)
				qel::file(name, "texture file");
		// The names go on as the caller gave them, a missing texture as null, and the zone gets
		// the origin as one position.
		z->attachTerrain(t, structureFile, textureFile1, textureFile2,
		                 core::position2d<s32>(originX, originY), step);
	});
}
}
