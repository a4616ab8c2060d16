// Text scene nodes and billboard text on the software and OpenGL drivers, found where the camera
// shows their place.
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "qeltest.h"

using namespace irr;
using qeltest::near;

namespace
{
	class TextNodes : public qeltest::DeviceTest, public ::testing::WithParamInterface<int>
	{
	protected:
		TextNodes() : DeviceTest(GetParam()) {}

		std::string name(const std::string& what) const
		{
			return what + (GetParam() == QEL_EDT_OPENGL ? "_opengl" : "_software");
		}

		//! The box around the pixels for which the test holds; left > right when none.
		struct Box
		{
			int left, top, right, bottom, count;
		};
		Box find(const xwin::Image& shot, const std::function<bool(uint32_t)>& test)
		{
			Box b = {shot.width, shot.height, -1, -1, 0};
			for (int y = 0; y < shot.height; ++y)
				for (int x = 0; x < shot.width; ++x)
					if (test(shot.at(x, y)))
					{
						b.left = std::min(b.left, x), b.right = std::max(b.right, x);
						b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
						++b.count;
					}
			return b;
		}
	};

	TEST_P(TextNodes, ALabelIsDrawnCentredOnItsPlace)
	{
		// Right of the view's centre: at x 20 of a camera 100 away.
		const QEL_HANDLE label = QelAddTextSceneNode(0, u"LABEL", 255, 255, 0, 0, 0, 20, 0, 100, 7);
		ASSERT_NE(0u, label);
		EXPECT_EQ(7, qel::object<scene::ISceneNode>(label)->getID());
		QelAddCamera(0, 0, 0, 0, 0, 100);
		int px = 0, py = 0;
		qeltest::frames(2, [&] {
			QelDrawScene();
			QelGetScreenCoordinatesFrom3DPosition(&px, &py, 20, 0, 100);
		});
		const Box b = find(qeltest::grabWindow(name("text_node") + ".png"),
		                   [](uint32_t p) { return near(p, 0xff0000, 40); });
		ASSERT_GT(b.count, 20) << "no red label";
		EXPECT_NEAR((b.left + b.right) / 2, px, 3);
		EXPECT_NEAR((b.top + b.bottom) / 2, py, 3);
		EXPECT_GT(px, Width / 2 + 10) << "right of the centre";
	}

	TEST_P(TextNodes, BillboardTextSpansItsSizeInItsColours)
	{
		const QEL_HANDLE board = QelAddBillboardTextSceneNode(0, u"WIDE", 0, 40, 10, 0, 0, 50, -1,
		                                                      0xffff0000, 0xff0000ff);
		ASSERT_NE(0u, board);
		QelAddCamera(0, 0, 0, 0, 0, 100);
		qeltest::frames(2, [] { QelDrawScene(); });
		const xwin::Image shot = qeltest::grabWindow(name("billboard_text") + ".png");
		const Box b = find(shot, [](uint32_t p) { return (p & 0xffffff) != 0; });
		ASSERT_GT(b.count, 100) << "no text";
		// The view is 2 x 50 x tan(36 degrees) x 4 / 3 = 96.9 units wide at 50 away: 40 units
		// are 132 of its 320 pixels, less the glyphs' own margins.
		EXPECT_NEAR(b.right - b.left, 132, 16);
		if (GetParam() != QEL_EDT_OPENGL)
			return; // the engine's software renderer draws the text in one colour
		const Box red = find(shot, [](uint32_t p) { return near(p, 0xff0000, 90); });
		const Box blue = find(shot, [](uint32_t p) { return near(p, 0x0000ff, 90); });
		ASSERT_GT(red.count, 10);
		ASSERT_GT(blue.count, 10);
		EXPECT_LT(red.top, blue.top) << "red above blue";
	}

	TEST_P(TextNodes, TextIsNeededAndBillboardsNeedASize)
	{
		std::string out = qeltest::captureOutput(
		    [] { EXPECT_EQ(0u, QelAddTextSceneNode(0, nullptr, 255, 0, 0, 0, 0, 0, 0, 0, -1)); });
		EXPECT_NE(std::string::npos, out.find("QelAddTextSceneNode: text is NULL")) << out;
		out = qeltest::captureOutput([] {
			EXPECT_EQ(0u, QelAddBillboardTextSceneNode(0, u"x", 0, 0, 10, 0, 0, 0, -1, 0, 0));
		});
		EXPECT_NE(std::string::npos, out.find("QelAddBillboardTextSceneNode: ")) << out;
	}

	INSTANTIATE_TEST_SUITE_P(Drivers, TextNodes,
	                         ::testing::Values(int(QEL_EDT_SOFTWARE), int(QEL_EDT_OPENGL)),
	                         [](const ::testing::TestParamInfo<int>& info) {
		                         return info.param == QEL_EDT_OPENGL ? "OpenGL" : "Software";
	                         });
} // namespace
