// A tile's vertex colour set through the flat interface, read from what OpenGL draws.
#include "qelbind/CTerrainTileSceneNode.h"
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "qeltest.h"

using namespace irr;
using qeltest::near;

namespace
{
	// Checks a terrain tile's colour in two places: the pixel OpenGL shows at the window's centre
	// and the values stored in the tile. One tile goes through its loaded colour, a colour map and
	// two set colours in turn, so each step must replace the one before.
	class TileVertexColour : public qeltest::OpenGLDeviceTest
	{
	protected:
		//! A flat unlit tile filling the view from above.
		QEL_HANDLE flatTile()
		{
			video::IImage* map =
			    qel::engine.driver->createImage(video::ECF_A8R8G8B8, core::dimension2du(17, 17));
			// Black samples give height 0 throughout, which keeps the tile flat.
			map->fill(video::SColor(255, 0, 0, 0));
			const QEL_HANDLE t = QelAddTerrainTile(qel::handle(map), 17, 0, 0, -80, 0, -80, 0, 0, 0,
			                                       10, 1, 10, 0, 3, ETPS_17);
			map->drop();
			// With lighting on, the pixel would depend on lights and normals as well as the vertex
			// colour.
			qel::object<scene::ISceneNode>(t)->getMaterial(0).Lighting = false;
			// The small z offset keeps the view direction from being parallel to the camera's up
			// vector.
			qel::engine.smgr->addCameraSceneNode(nullptr, {0, 60, -1}, {0, 0, 0});
			return t;
		}

		// Draws over a blue background, so a tile missing from the centre reads as blue. An empty
		// capture gives 0, which matches none of the expected colours either.
		uint32_t middle(const char* saveAs)
		{
			qeltest::frames(2, QelDrawScene, 0, 0, 255);
			const xwin::Image shot = qeltest::grabWindow(saveAs);
			return shot.empty() ? 0 : shot.at(Width / 2, Height / 2) & 0xffffff;
		}
	};

	TEST_F(TileVertexColour, EverySampleTakesTheColourAndItReplacesAColourMap)
	{
		const QEL_HANDLE t = flatTile();
		EXPECT_TRUE(near(middle("tile-colour-loaded.png"), 0xffff80, 6))
		    << "a tile loads pale yellow: " << std::hex << middle("tile-colour-loaded.png");

		video::IImage* green =
		    qel::engine.driver->createImage(video::ECF_A8R8G8B8, core::dimension2du(17, 17));
		green->fill(video::SColor(255, 0, 200, 0));
		QelSetTileColor(t, qel::handle(green), 0, 0);
		green->drop();
		EXPECT_TRUE(near(middle("tile-colour-map.png"), 0x00c800, 6));

		const struct
		{
			int a, r, g, b;
			uint32_t drawn;
			u32 stored;
		} cases[] = {
		    {255, 200, 40, 40, 0xc82828, 0xffc82828},
		    {511, 300, 256, 257, 0x2c0001, 0xff2c0001}, // low bytes: 255, 44, 0, 1
		};
		auto* tile = static_cast<scene::CTerrainTileSceneNode*>(qel::object<scene::ISceneNode>(t));
		for (const auto& c : cases)
		{
			QelSetTileVertexColor(t, c.a, c.r, c.g, c.b);
			// The stored value includes alpha: 511 keeps its low byte 255, hence the leading ff.
			EXPECT_EQ(c.stored, tile->getVertexColor().color);
			const uint32_t got = middle("tile-colour-set.png");
			EXPECT_TRUE(near(got, c.drawn, 6)) << std::hex << got;
			// The full-resolution samples, which the engine's terrain calls read, too.
			const auto* full = static_cast<const video::S3DVertex2TCoords*>(
			    tile->getMesh()->getMeshBuffer(0)->getVertices());
			// Index 288 is the last of the 17 × 17 samples, so the colour must have reached the
			// buffer's end.
			EXPECT_EQ(c.stored, full[17 * 17 - 1].Color.color);
		}

		// Another node is refused with a line and keeps its colours.
		const QEL_HANDLE cube = QelAddCubeSceneNode(1);
		const std::string out =
		    qeltest::captureOutput([&] { QelSetTileVertexColor(cube, 255, 1, 2, 3); });
		EXPECT_NE(std::string::npos, out.find("QelSetTileVertexColor: handle")) << out;
	}
} // namespace
