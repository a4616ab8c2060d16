// The zone manager node, which shows its children by camera distance and streams a tile.
#include "CTerrainTileSceneNode.h"
#include "CZoneSceneNode.h"
#include "qelglobals.h"
#include "qelglue.h"

using namespace irr;

//! Zone handles, like every node handle, are the ISceneNode address.
static scene::CZoneSceneNode* zoneNode(QEL_HANDLE zone)
{
	// The downcast is unchecked, so the handle must come from QelAddZoneManager.
	return static_cast<scene::CZoneSceneNode*>(qel::object<scene::ISceneNode>(zone));
}

extern "C" {
QEL_API QEL_HANDLE QEL_CALL QelAddZoneManager(float nearDistance, float farDistance)
{
	// The scene root takes a reference as parent, on top of the creation one. Unlike the sky dome,
	// whose creation reference is dropped at once, a zone taken out of the scene still exists
	// until QelStop, so its handle stays usable.
	scene::CZoneSceneNode* zone =
	    new scene::CZoneSceneNode(nearDistance, farDistance, smgr->getRootSceneNode(), smgr, -1);
	// The creation reference is the library's, released by QelStop.
	keepUntilStop(zone);
	return qel::handle<scene::ISceneNode>(zone);
}

QEL_API void QEL_CALL QelSetZoneManagerProperties(QEL_HANDLE zone, float nearDistance,
                                                  float farDistance, int growBox)
{
	zoneNode(zone)->SetDrawProperties(nearDistance, farDistance, qel::flag(growBox));
}

QEL_API void QEL_CALL QelSetZoneManagerBoundingBox(QEL_HANDLE zone, float x, float y, float z,
                                                   float width, float height, float depth)
{
	zoneNode(zone)->SetBoundingBox(x, y, z, width, height, depth);
}

QEL_API void QEL_CALL QelSetZoneManagerAttachTerrain(QEL_HANDLE zone, QEL_HANDLE tile,
                                                     const char* structureFile,
                                                     const char* textureFile1,
                                                     const char* textureFile2, int originX,
                                                     int originY, int step)
{
	// The tile handle is also an ISceneNode address and must name a terrain tile, since the cast
	// does not check. The file names are handed on as plain char strings, with no conversion such
	// as the window caption gets.
	zoneNode(zone)->attachTerrain(
	    static_cast<scene::CTerrainTileSceneNode*>(qel::object<scene::ISceneNode>(tile)),
	    structureFile, textureFile1, textureFile2, core::position2d<s32>(originX, originY), step);
}
}
