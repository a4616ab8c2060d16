// The engine's heightmap terrain.
#include "core/qelglobals.h"
#include "files/qelfileguard.h"
#include "core/qelbounds.h"
#include "core/qelglue.h"

using namespace irr;

extern "C" {
QEL_API QEL_HANDLE QEL_CALL QelAddTerrain(const char* heightmap, float posX, float posY, float posZ,
                                          float rotX, float rotY, float rotZ, float scaleX,
                                          float scaleY, float scaleZ, int alpha, int red, int green,
                                          int blue, int smoothing, int maxLOD, int patchSize)
{
	return qel::guard(__func__, [&]() -> QEL_HANDLE {
		// Checked before the file is opened, so a refused count leaves no open file behind.
		const s32 passes = static_cast<s32>(
		    qel::bounded(smoothing, qel::maxSmoothingPasses, "smoothing", "passes"));
		io::IReadFile* file = qel::openChecked(qel::engine.device->getFileSystem(),
		                                       qel::file(heightmap, "height map"));
		if (!file) // the engine's report of a missing file
			return qel::handle(qel::engine.smgr->addTerrainSceneNode(heightmap));
		// A null parent puts the terrain under the scene's root. The last false tells the engine
		// not to keep a node whose height map fails to load, so the result can be null.
		scene::ITerrainSceneNode* terrain = qel::engine.smgr->addTerrainSceneNode(
		    file, nullptr, -1, core::vector3df(posX, posY, posZ), core::vector3df(rotX, rotY, rotZ),
		    core::vector3df(scaleX, scaleY, scaleZ), qel::color(alpha, red, green, blue), maxLOD,
		    qel::patchSize(patchSize), passes, false);
		// The engine has read the heights by the time it returns, so the reference from opening
		// the file is given up here, whether a terrain came back or not.
		file->drop();
		return qel::handle(terrain);
	});
}

QEL_API void QEL_CALL QelScaleTexture(QEL_HANDLE node, float scale1, float scale2)
{
	// A scale2 of 0 gives the second texture layer the same coordinates as the first.
	qel::guard(__func__,
	           [&] { qel::node<scene::ITerrainSceneNode>(node)->scaleTexture(scale1, scale2); });
}

QEL_API float QEL_CALL QelGetTerrainHeight(QEL_HANDLE node, float x, float z)
{
	// x and z are scene coordinates; the terrain takes its own position and scale into account.
	return qel::guard(__func__,
	                  [&] { return qel::node<scene::ITerrainSceneNode>(node)->getHeight(x, z); });
}
}
