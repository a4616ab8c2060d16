// Empty scene nodes and the light manager's modes, seen on two lit cubes under OpenGL.
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "qeltest.h"

using namespace irr;

namespace
{
	class LightManager : public qeltest::OpenGLDeviceTest
	{
	protected:
		//! Two white cubes, left and right, and a red and a green light each just in front of
		//! one of them: the red one before the left cube. Parents as given (0: the root). The
		//! lights stand well in front: a cube's corner normals point half sideways.
		void build(QEL_HANDLE leftParent, QEL_HANDLE rightParent, QEL_HANDLE redParent,
		           QEL_HANDLE greenParent)
		{
			auto cube = [](QEL_HANDLE parent, float x) {
				const QEL_HANDLE c = QelAddCubeSceneNode(20);
				if (parent)
					QelSetNodeParent(c, parent);
				QelSetNodePosition(c, x, 0, 100);
			};
			cube(leftParent, -30);
			cube(rightParent, 30);
			auto light = [](QEL_HANDLE parent, float x, float r, float g) {
				const QEL_HANDLE l = QelAddLight(0, x, 0, 40, r, g, 0, 200);
				if (parent)
					QelSetNodeParent(l, parent);
			};
			light(redParent, -30, 1, 0);
			light(greenParent, 30, 0, 1);
			QelAddCamera(0, 0, 0, 0, 0, 100);
		}

		//! The colour in the middle of the left and the right cube's front.
		std::pair<uint32_t, uint32_t> cubes()
		{
			qeltest::frames(2, [] { QelDrawScene(); });
			const xwin::Image shot = qeltest::grabWindow("light_manager.png");
			int lx, ly, rx, ry;
			QelGetScreenCoordinatesFrom3DPosition(&lx, &ly, -30, 0, 90);
			QelGetScreenCoordinatesFrom3DPosition(&rx, &ry, 30, 0, 90);
			return {shot.at(lx, ly) & 0xffffff, shot.at(rx, ry) & 0xffffff};
		}

		static int red(uint32_t c) { return (c >> 16) & 0xff; }
		static int green(uint32_t c) { return (c >> 8) & 0xff; }
	};

	TEST_F(LightManager, WithoutAManagerEveryCubeGetsBothLights)
	{
		build(0, 0, 0, 0);
		ASSERT_EQ(1, QelSetLightManagerMode(QEL_LM_NONE, 0));
		const auto c = cubes();
		EXPECT_GT(red(c.first), 40) << std::hex << c.first;
		EXPECT_GT(green(c.first), 10) << std::hex << c.first;
		EXPECT_GT(green(c.second), 40) << std::hex << c.second;
		EXPECT_GT(red(c.second), 10) << std::hex << c.second;
		ASSERT_EQ(1, QelSetLightManagerMode(QEL_LM_ALL, 0));
		EXPECT_EQ(c, cubes()) << "all lights: the same picture";
	}

	TEST_F(LightManager, NearestGivesEachCubeItsOwnLight)
	{
		build(0, 0, 0, 0);
		ASSERT_EQ(1, QelSetLightManagerMode(QEL_LM_NEAREST, 1));
		const auto c = cubes();
		EXPECT_GT(red(c.first), 40) << std::hex << c.first;
		EXPECT_LT(green(c.first), 4) << std::hex << c.first;
		EXPECT_GT(green(c.second), 40) << std::hex << c.second;
		EXPECT_LT(red(c.second), 4) << std::hex << c.second;
		ASSERT_EQ(1, QelSetLightManagerMode(QEL_LM_NEAREST, 0));
		const auto dark = cubes();
		EXPECT_EQ(0u, dark.first) << "no lights at all";
	}

	TEST_F(LightManager, ZonesGoByEmptyNodesNotByDistance)
	{
		// Crosswise: the red light shares a zone with the right cube, the green with the left.
		const QEL_HANDLE a = QelAddEmptySceneNode(0, 1);
		const QEL_HANDLE b = QelAddEmptySceneNode(0, 2);
		ASSERT_NE(0u, a);
		EXPECT_EQ(scene::ESNT_EMPTY, qel::object<scene::ISceneNode>(a)->getType());
		build(b, a, a, b);
		ASSERT_EQ(1, QelSetLightManagerMode(QEL_LM_ZONE, 0));
		const auto c = cubes();
		EXPECT_LT(red(c.first), 4) << std::hex << c.first;
		EXPECT_GT(green(c.first), 5) << "the far green light, of its zone";
		EXPECT_LT(green(c.second), 4) << std::hex << c.second;
		EXPECT_GT(red(c.second), 5) << "the far red light, of its zone";
	}

	TEST_F(LightManager, UnknownModesAreRefusedAndChangeNothing)
	{
		build(0, 0, 0, 0);
		QelSetLightManagerMode(QEL_LM_NEAREST, 1);
		const auto before = cubes();
		for (const auto& m : {std::make_pair(4, 0), std::make_pair(-1, 0), std::make_pair(2, -3)})
		{
			const std::string out = qeltest::captureOutput(
			    [&] { EXPECT_EQ(0, QelSetLightManagerMode(m.first, m.second)); });
			EXPECT_NE(std::string::npos, out.find("QelSetLightManagerMode: ")) << out;
		}
		EXPECT_EQ(before, cubes()) << "still the nearest light only";
	}
} // namespace
