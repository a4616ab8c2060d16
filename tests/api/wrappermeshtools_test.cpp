// Generated meshes, drawn on the software and OpenGL drivers and read back.
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "qeltest.h"

using namespace irr;
using qeltest::near;

namespace
{
	class MeshTools : public qeltest::DeviceTest, public ::testing::WithParamInterface<int>
	{
	protected:
		MeshTools() : DeviceTest(GetParam()) {}
	};

	TEST_P(MeshTools, ArrowShowsItsShaftAndHeadInTheirColours)
	{
		const QEL_HANDLE arrow =
		    QelAddArrowMesh("arrow", 0xffff0000, 0xff00ff00, 16, 16, 2.f, 1.3f, 0.1f, 0.6f);
		ASSERT_NE(0u, arrow);
		EXPECT_EQ(arrow, QelAddArrowMesh("arrow", 0, 0, 3, 3, 1, 1, 1, 1)) << "cached by name";
		const QEL_HANDLE node = QelAddMeshToScene(arrow);
		QelSetNodeMaterialFlag(node, QEL_EMF_LIGHTING, 0);
		QelSetNodePosition(node, 0, -1, 0);
		QelAddCamera(0, 0, -3, 0, 0, 0);
		qeltest::frames(2, [] { QelDrawScene(); });
		const xwin::Image shot =
		    qeltest::grabWindow(std::string("arrow") +
		                        (GetParam() == QEL_EDT_OPENGL ? "_opengl" : "_software") + ".png");
		int red = 0, green = 0, redTop = Height, greenBottom = 0;
		for (int y = 0; y < Height; ++y)
			for (int x = 0; x < Width; ++x)
				if (near(shot.at(x, y), 0xff0000, 20))
					++red, redTop = std::min(redTop, y);
				else if (near(shot.at(x, y), 0x00ff00, 20))
					++green, greenBottom = std::max(greenBottom, y);
		EXPECT_GT(red, 50) << "no shaft";
		EXPECT_GT(green, 500) << "no head";
		EXPECT_LE(greenBottom, redTop + 2) << "the head sits above the shaft";
	}

	TEST_P(MeshTools, ArrowNeedsANameAndSensibleSegments)
	{
		for (int segments : {0, -3, 5000})
		{
			const std::string out = qeltest::captureOutput([&] {
				EXPECT_EQ(0u, QelAddArrowMesh("bad", 0, 0, segments, 8, 2, 1, 0.1f, 0.5f));
			});
			EXPECT_NE(std::string::npos, out.find("QelAddArrowMesh: ")) << out;
		}
		const std::string out = qeltest::captureOutput(
		    [] { EXPECT_EQ(0u, QelAddArrowMesh(nullptr, 0, 0, 8, 8, 2, 1, 0.1f, 0.5f)); });
		EXPECT_NE(std::string::npos, out.find("QelAddArrowMesh: mesh name is NULL")) << out;
	}

	INSTANTIATE_TEST_SUITE_P(Drivers, MeshTools,
	                         ::testing::Values(int(QEL_EDT_SOFTWARE), int(QEL_EDT_OPENGL)),
	                         [](const ::testing::TestParamInfo<int>& info) {
		                         return info.param == QEL_EDT_OPENGL ? "OpenGL" : "Software";
	                         });
} // namespace
