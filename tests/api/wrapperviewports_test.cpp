// Viewports and render targets on the software and OpenGL drivers, checked on what the window
// shows.
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "qeltest.h"

using namespace irr;
using qeltest::near;

namespace
{
	// Each TEST_P below runs once per driver type: the parameter goes straight to DeviceTest, so
	// the device already uses that driver when the test body starts.
	class Viewports : public qeltest::DeviceTest, public ::testing::WithParamInterface<int>
	{
	protected:
		Viewports() : DeviceTest(GetParam()) {}

		// The driver suffix keeps the two runs of a test from sharing one screenshot name.
		std::string name(const std::string& what) const
		{
			return what + (GetParam() == QEL_EDT_OPENGL ? "_opengl" : "_software");
		}

		//! An unlit white cube in the middle of the camera's picture, whatever its viewport.
		void cubeInFront()
		{
			// With lighting off the cube needs no light to come out white, which the colour check
			// relies on.
			const QEL_HANDLE cube = QelAddCubeSceneNode(100);
			QelSetNodeMaterialFlag(cube, QEL_EMF_LIGHTING, 0);
			QelAddCamera(0, 0, -150, 0, 0, 0);
		}
	};

	TEST_P(Viewports, TheSceneFillsOnlyTheViewport)
	{
		cubeInFront();
		const struct
		{
			// Right and bottom are exclusive, as in the outside test below: {40, 30, 120, 90}
			// covers x 40 to 119 and y 30 to 89.
			int left, top, right, bottom;
		} cases[] = {{160, 0, 320, 240}, {0, 120, 160, 240}, {40, 30, 120, 90}};
		for (const auto& c : cases)
		{
			// The last three arguments are the blue background that the outside check expects as
			// 0x0000ff. A failed ASSERT in the lambda leaves only the lambda, not the test.
			qeltest::frames(
			    2,
			    [&] {
				    ASSERT_EQ(1, QelSetViewPort(c.left, c.top, c.right, c.bottom));
				    QelDrawScene();
				    // The viewport outlives the draw call, so the whole window is restored before
				    // the frame ends.
				    QelSetViewPort(0, 0, Width, Height);
			    },
			    0, 0, 255);
			const xwin::Image shot = qeltest::grabWindow(
			    name("viewport_" + std::to_string(c.left) + "_" + std::to_string(c.top)) + ".png");
			// For {40, 30, 120, 90} the sampled middle is (80, 60).
			EXPECT_TRUE(near(shot.at((c.left + c.right) / 2, (c.top + c.bottom) / 2), 0xffffff, 12))
			    << "no cube in the middle of (" << c.left << "," << c.top << ")";
			// Mismatches are counted so that a bad frame gives one failure, not one for each
			// pixel.
			int outside = 0;
			for (int y = 0; y < Height; ++y)
				for (int x = 0; x < Width; ++x)
					if (!(x >= c.left && x < c.right && y >= c.top && y < c.bottom))
						outside += !near(shot.at(x, y), 0x0000ff, 12);
			EXPECT_EQ(0, outside) << "drawn beside (" << c.left << "," << c.top << ")";
		}
	}

	TEST_P(Viewports, TheViewportReadsBackClippedToTheWindow)
	{
		// Zero is a valid answer, so -1 shows up a call that wrote nothing.
		int l = -1, t = -1, r = -1, b = -1;
		ASSERT_EQ(1, QelGetViewPort(&l, &t, &r, &b));
		EXPECT_EQ(0, l);
		EXPECT_EQ(0, t);
		EXPECT_EQ(Width, r);
		EXPECT_EQ(Height, b);
		ASSERT_EQ(1, QelSetViewPort(10, 20, 100, 200));
		QelGetViewPort(&l, &t, &r, &b);
		EXPECT_EQ(10, l);
		EXPECT_EQ(20, t);
		EXPECT_EQ(100, r);
		EXPECT_EQ(200, b);
		// Each edge is clipped on its own: -50 becomes 0, 5000 becomes Width, and 100 is kept.
		ASSERT_EQ(1, QelSetViewPort(-50, -50, 5000, 100));
		QelGetViewPort(&l, &t, &r, &b);
		EXPECT_EQ(0, l);
		EXPECT_EQ(0, t);
		EXPECT_EQ(Width, r);
		EXPECT_EQ(100, b);
		// The null pointer is the last argument, so an untouched l shows that the pointers are
		// checked before the first write.
		l = -1;
		const std::string out =
		    qeltest::captureOutput([&] { EXPECT_EQ(0, QelGetViewPort(&l, &t, &r, nullptr)); });
		EXPECT_NE(std::string::npos, out.find("QelGetViewPort: bottom is NULL")) << out;
		EXPECT_EQ(-1, l) << "nothing written";
	}

	TEST_P(Viewports, AnEmptyRectangleIsRefusedAndChangesNothing)
	{
		QelSetViewPort(10, 20, 100, 200);
		// The pairs are left and right. The first gives (100, 20, 100, 100) with no width, the
		// second (50, 20, 10, 150) with its sides swapped; the height is valid in both, so only
		// the width can cause the refusal.
		for (const auto& c : {std::make_pair(100, 100), std::make_pair(50, 10)})
		{
			const std::string out = qeltest::captureOutput(
			    [&] { EXPECT_EQ(0, QelSetViewPort(c.first, 20, c.second, 200 - c.first)); });
			EXPECT_NE(std::string::npos, out.find("QelSetViewPort: ")) << out;
		}
		int l, t, r, b;
		QelGetViewPort(&l, &t, &r, &b);
		EXPECT_EQ(10, l);
		EXPECT_EQ(20, t);
		EXPECT_EQ(100, r);
		EXPECT_EQ(200, b);
	}

	// The lambda's result ends each test's name, so it must be unique per driver and hold no
	// punctuation.
	INSTANTIATE_TEST_SUITE_P(Drivers, Viewports,
	                         ::testing::Values(int(QEL_EDT_SOFTWARE), int(QEL_EDT_OPENGL)),
	                         [](const ::testing::TestParamInfo<int>& info) {
		                         return info.param == QEL_EDT_OPENGL ? "OpenGL" : "Software";
	                         });

	class RenderTargets : public qeltest::OpenGLDeviceTest
	{
	};

	TEST_F(RenderTargets, TheTargetIsClearedToTheCallersColour)
	{
		const QEL_HANDLE target = QelCreateRenderTargetTexture(64, 64);
		ASSERT_NE(0u, target);
		const struct
		{
			int red, green, blue;
		} colours[] = {{255, 0, 0}, {0, 200, 0}, {30, 60, 90}};
		for (const auto& c : colours)
		{
			qeltest::frames(2, [&] {
				// Nothing is drawn into the target, so its colour can come only from this clear.
				ASSERT_EQ(1, QelSetRenderTarget(target, 1, 1, 255, c.red, c.green, c.blue));
				// Handle 0 selects the window again; without it the image would not be drawn where
				// the screenshot looks.
				ASSERT_EQ(1, QelSetRenderTarget(0, 0, 0, 0, 0, 0, 0));
				QelDraw2DImage(target, 100, 50);
			});
			const xwin::Image shot = qeltest::grabWindow("render_target_opengl.png");
			const uint32_t rgb = (uint32_t(c.red) << 16) | (uint32_t(c.green) << 8) | c.blue;
			EXPECT_TRUE(near(shot.at(100, 50), rgb)) << std::hex << shot.at(100, 50);
			// At (100, 50) the 64 by 64 image ends at pixel (163, 113), so x = 164 is the first
			// column beside it.
			EXPECT_TRUE(near(shot.at(163, 113), rgb));
			EXPECT_TRUE(near(shot.at(164, 113), 0)) << "beside the texture, the window's black";
		}
	}

	// The engine keeps the viewport it was given across render targets: a caller sets it anew.
	TEST_F(RenderTargets, ChoosingATargetKeepsTheViewport)
	{
		const QEL_HANDLE target = QelCreateRenderTargetTexture(64, 32);
		ASSERT_NE(0u, target);
		int l, t, r, b;
		qeltest::frames(1, [&] {
			// The bottom edge, 50, lies below the 32-row target, so reading 50 back also shows
			// that the viewport is not clipped to the target.
			QelSetViewPort(10, 10, 50, 50);
			QelSetRenderTarget(target, 1, 1, 255, 0, 0, 0);
			QelGetViewPort(&l, &t, &r, &b);
			EXPECT_EQ(10, l);
			EXPECT_EQ(50, b);
			QelSetRenderTarget(0, 0, 0, 0, 0, 0, 0);
			QelGetViewPort(&l, &t, &r, &b);
			EXPECT_EQ(10, t);
			EXPECT_EQ(50, r);
			QelSetViewPort(0, 0, Width, Height);
		});
	}

	TEST_F(RenderTargets, OnlyRenderTargetsAreTaken)
	{
		// The handle is a valid texture, so the refusal is about its kind and not about a bad
		// handle.
		const QEL_HANDLE plain = QelCreateTexture("plain", 16, 16, ECF_A8R8G8B8);
		ASSERT_NE(0u, plain);
		qeltest::frames(1, [&] {
			const std::string out = qeltest::captureOutput(
			    [&] { EXPECT_EQ(0, QelSetRenderTarget(plain, 1, 1, 255, 255, 0, 0)); });
			EXPECT_NE(std::string::npos, out.find("QelSetRenderTarget: ")) << out;
		});
	}
} // namespace
