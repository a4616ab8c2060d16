// Meshes made by the engine's geometry creator.
#include "core/qelglobals.h"
#include "core/qelglue.h"

using namespace irr;

extern "C" {
QEL_API QEL_HANDLE QEL_CALL QelAddArrowMesh(const char* name, unsigned int cylinderColor,
                                            unsigned int coneColor, int cylinderSegments,
                                            int coneSegments, float height, float cylinderHeight,
                                            float cylinderWidth, float coneWidth)
{
	return qel::guard(__func__, [&] {
		qel::need(name, "mesh name");
		// Each segment adds a few vertices to one buffer of 16-bit indices.
		for (int segments : {cylinderSegments, coneSegments})
			if (segments < 1 || segments > 4096)
				qel::refuse("%d segments is not 1 to 4096", segments);
		return qel::handle(qel::engine.smgr->addArrowMesh(
		    name, video::SColor(cylinderColor), video::SColor(coneColor),
		    static_cast<u32>(cylinderSegments), static_cast<u32>(coneSegments), height,
		    cylinderHeight, cylinderWidth, coneWidth));
	});
}
}
