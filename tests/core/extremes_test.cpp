// Near-limit values in the size and count parameters of the calls that take them: 2^31 - 1,
// 2^32 - 1 (as unsigned) and -1. None may crash, run for long or (in the sanitizer build)
// overflow a signed number (the sanitizer build ends the run on any report).
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "qeltest.h"

#include <climits>
#include <functional>
#include <string>
#include <vector>

using namespace irr;

namespace
{
	// Sweeps two tables of calls, one for signed and one for unsigned parameters, over a shared
	// scene that is built once at the top of the test. Each row is a lambda that puts the value
	// under test into one or more arguments and keeps the rest ordinary. The loops run a row with
	// a value, draw a frame, then remove the node if one came back. Refusal and success both pass,
	// since only the ground's creation is asserted; the rest is judged by the run reaching its
	// end.
	class Extremes : public qeltest::NullDeviceTest
	{
	};

	// INT_MAX overflows on adding 1, INT_MIN on negation, and -1 turns into 4294967295 when
	// converted to a 32-bit unsigned.
	const int signedValues[] = {INT_MAX, -1, INT_MIN};
	// 0x80000000 is the first value an int cannot hold, and doubling it wraps to 0 in 32 bits;
	// 2147483647 is the last that fits.
	const unsigned int unsignedValues[] = {UINT_MAX, 0x80000000u, 2147483647u};

	TEST_F(Extremes, SizesAndCountsAtTheirLimits)
	{
		// The lambdas pass this image's handle on every call, so the test keeps its own reference
		// until both loops are done.
		video::IImage* map =
		    qel::engine.driver->createImage(video::ECF_A8R8G8B8, core::dimension2du(33, 33));
		map->fill(video::SColor(255, 0, 200, 0));
		const QEL_HANDLE image = qel::handle(map);
		const QEL_HANDLE ground =
		    QelAddTerrainTile(image, 33, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 3, ETPS_17);
		ASSERT_NE(0u, ground);
		// The target is one unit off in z, so that the view is not exactly parallel to the up
		// vector.
		qel::engine.smgr->addCameraSceneNode(0, {16, 40, 16}, {16, 0, 17});
		const QEL_HANDLE dome = QelAddSkyDomeToScene(0, 8, 4, 1, 1, 100);
		const QEL_HANDLE group = QelAddBillboardGroup(0, -1, 0, 0, 0, 0, 0, 0, 1, 1, 1);
		QelAddBillboardToGroup(group, 0, 0, 0, 1, 1, 0, 255, 255, 255, 255);
		using Call = std::function<QEL_HANDLE(int)>;
		const struct
		{
			const char* function;
			Call call;
		} signedCases[] = {
		    {"QelAddGrass",
		     [&](int v) {
			     // One argument is extreme per row: with several at once, a refusal of the first
			     // could keep the others from being reached.
			     return QelAddGrass(ground, v, 0, 16, 0.1f, 20, 0, 0, image, image, image, 0);
		     }},
		    {"QelAddGrass",
		     [&](int v) {
			     return QelAddGrass(ground, 0, v, 16, 0.1f, 20, 0, 0, image, image, image, 0);
		     }},
		    {"QelAddGrass",
		     [&](int v) {
			     return QelAddGrass(ground, 0, 0, v, 0.1f, 20, 0, 0, image, image, image, 0);
		     }},
		    {"QelAddGrass",
		     [&](int v) {
			     return QelAddGrass(ground, 0, 0, 16, 0.1f, 20, v, 0, image, image, image, 0);
		     }},
		    {"QelAddGrass",
		     [&](int v) {
			     return QelAddGrass(ground, 0, 0, 16, 0.1f, 20, 0, v, image, image, image, 0);
		     }},
		    {"QelAddTerrainTile",
		     [&](int v) {
			     return QelAddTerrainTile(image, v, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 3, ETPS_17);
		     }},
		    {"QelAddTerrainTile",
		     [&](int v) {
			     return QelAddTerrainTile(image, 33, v, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 3,
			                              ETPS_17);
		     }},
		    {"QelAddTerrainTile",
		     [&](int v) {
			     return QelAddTerrainTile(image, 33, 0, v, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 3,
			                              ETPS_17);
		     }},
		    {"QelAddTerrainTile",
		     [&](int v) {
			     return QelAddTerrainTile(image, 33, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, v,
			                              ETPS_17);
		     }},
		    {"QelSetTileStructure",
		     [&](int v) {
			     // The call returns nothing, so the row hands back 0, which tells the loop there
			     // is no node to remove.
			     QelSetTileStructure(ground, image, v, v);
			     return QEL_HANDLE(0);
		     }},
		    {"QelSetTileColor",
		     [&](int v) {
			     QelSetTileColor(ground, image, v, 0);
			     return QEL_HANDLE(0);
		     }},
		    {"QelAddClouds", [&](int v) { return QelAddClouds(0, 1, v, 3); }},
		    {"QelAddClouds", [&](int v) { return QelAddClouds(0, 1, 2, v); }},
		    {"QelAddHillPlaneMesh",
		     [&](int v) {
			     // Both counts are extreme because their product misleads: -1 times -1 is 1, and
			     // INT_MAX squared also leaves 1 in the low 32 bits.
			     return QelAddHillPlaneMesh("extremes-hill", 1, 1, v, v, 0, 0, 1, 1, 1, 1);
		     }},
		    {"QelCreateTexture",
		     [&](int v) { return QelCreateTexture("extremes-texture", v, v, ECF_A8R8G8B8); }},
		    {"QelSetSkyDomeColorBand",
		     [&](int v) {
			     QelSetSkyDomeColorBand(dome, 255, 0, 0, v, 1.f, v);
			     return QEL_HANDLE(0);
		     }},
		    {"QelSetSkyDomeColorBand",
		     [&](int v) {
			     QelSetSkyDomeColorBand(dome, v, v, v, 1, 1.f, 0);
			     return QEL_HANDLE(0);
		     }},
		    {"QelRemoveBillboardFromGroup",
		     [&](int v) {
			     QelRemoveBillboardFromGroup(group, v);
			     return QEL_HANDLE(0);
		     }},
		    {"QelSetBillboardGroupColor",
		     [&](int v) {
			     QelSetBillboardGroupColor(group, v, v, v, v, v);
			     return QEL_HANDLE(0);
		     }},
		    {"QelAddTerrain",
		     [&](int v) {
			     return QelAddTerrain("none.bmp", 0, 0, 0, 0, 0, 0, 1, 1, 1, 255, 255, 255, 255, 0,
			                          v, ETPS_17);
		     }},
		};
		const struct
		{
			const char* function;
			std::function<QEL_HANDLE(unsigned int)> call;
		} unsignedCases[] = {
		    {"QelAddSkyDomeToScene",
		     [](unsigned int v) { return QelAddSkyDomeToScene(0, v, v, 1, 1, 10); }},
		    {"QelAddSkyDomeToScene",
		     [](unsigned int v) { return QelAddSkyDomeToScene(0, 8, v, 1, 1, 10); }},
		    {"QelAddGrass",
		     [&](unsigned int v) {
			     return QelAddGrass(ground, 0, 0, 16, 0.1f, v, 0, 0, image, image, image, 0);
		     }},
		    {"QelAddClouds", [&](unsigned int v) { return QelAddClouds(0, v, 2, 3); }},
		};
		for (const auto& c : signedCases)
			for (int v : signedValues)
			{
				SCOPED_TRACE(std::string(c.function) + " " + std::to_string(v));
				// Not captured: a sanitizer report must reach the test's log before it ends the
				// run.
				const QEL_HANDLE h = c.call(v);
				// A node may only store the value at creation, so a frame is drawn before removal
				// to let it be used.
				qeltest::frames(1, [] { QelDrawScene(); });
				// These two return a mesh and a texture, which are not scene nodes and must not
				// reach QelRemoveNode. A new row returning anything but a node needs the same
				// exception.
				if (h && std::string(c.function) != "QelAddHillPlaneMesh" &&
				    std::string(c.function) != "QelCreateTexture")
					QelRemoveNode(h);
			}
		for (const auto& c : unsignedCases)
			for (unsigned int v : unsignedValues)
			{
				SCOPED_TRACE(std::string(c.function) + " " + std::to_string(v));
				const QEL_HANDLE h = c.call(v);
				qeltest::frames(1, [] { QelDrawScene(); });
				// Every row of this table returns a node or 0, so no exception by name is needed.
				if (h)
					QelRemoveNode(h);
			}
		map->drop();
	}
} // namespace
