// 2D rectangles, tinted, clipped and scaled images and coloured text on the software and OpenGL
// drivers, checked on what the window shows.
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "qeltest.h"
#include "qeltexture.h"

#include <functional>

using namespace irr;
using qeltest::near;

namespace
{
	using qeltest::paintedTexture;

	// Each test runs once per driver: the int parameter is the driver type, which the constructor
	// hands to DeviceTest, and the helpers below derive the screenshot name, the colour tolerance
	// and the software branches from it.
	class Overlay2D : public qeltest::DeviceTest, public ::testing::WithParamInterface<int>
	{
	protected:
		Overlay2D() : DeviceTest(GetParam()) {}

		// The suffix keeps the two runs of one test from writing the same screenshot: "tinted"
		// becomes "tinted_opengl" or "tinted_software".
		std::string name(const std::string& what) const
		{
			return what + (GetParam() == QEL_EDT_OPENGL ? "_opengl" : "_software");
		}

		// The software driver keeps 5 bits per channel.
		int tolerance() const { return GetParam() == QEL_EDT_OPENGL ? 3 : 10; }

		// Anything but OpenGL counts as software, which holds while the suite is instantiated with
		// just these two drivers.
		bool software() const { return GetParam() != QEL_EDT_OPENGL; }
	};

	TEST_P(Overlay2D, FilledRectanglesCoverOrBlendByTheirAlpha)
	{
		// The last three arguments make the background blue, so both the uncovered pixels and the
		// blended rectangle have a known colour beneath them.
		qeltest::frames(
		    2,
		    [] {
			    // Two corners, then alpha, red, green and blue: an opaque red here, a half
			    // transparent white in the next call.
			    QelDraw2DRectangle(10, 20, 60, 50, 255, 255, 0, 0);
			    QelDraw2DRectangle(100, 20, 150, 50, 128, 255, 255, 255);
		    },
		    0, 0, 255);
		const xwin::Image shot = qeltest::grabWindow(name("rectangles") + ".png");
		// The second corner is exclusive: (59, 49) is the last red pixel, while (60, 20) and (10,
		// 50) already show the background.
		EXPECT_TRUE(near(shot.at(10, 20), 0xff0000, tolerance()));
		EXPECT_TRUE(near(shot.at(59, 49), 0xff0000, tolerance()));
		// One pixel beyond each side. The first element has to name its type, because the list's
		// element type is deduced from it and the braced pairs convert to it.
		for (auto p : {std::make_pair(9, 20), {60, 20}, {10, 19}, {10, 50}})
			EXPECT_TRUE(near(shot.at(p.first, p.second), 0x0000ff, tolerance()))
			    << p.first << "," << p.second;
		if (software())
			return; // the software driver draws rectangles without blending
		// White at alpha 128 over blue: red and green rise from 0 to 128 (0x80), blue stays 255.
		EXPECT_TRUE(near(shot.at(120, 30), 0x8080ff, 4)) << std::hex << shot.at(120, 30);
	}

	TEST_P(Overlay2D, GradientBlendsBetweenTheCornersAndOutlinesLeaveTheInside)
	{
		qeltest::frames(2, [] {
			// The corner colours go top left, top right, bottom left, bottom right, as the four
			// corner checks below confirm.
			QelDraw2DRectangleGradient(10, 10, 110, 110, 0xffff0000, 0xff00ff00, 0xff0000ff,
			                           0xffffffff);
			QelDraw2DRectangleOutline(150, 10, 200, 60, 255, 255, 255, 0);
		});
		const xwin::Image shot = qeltest::grabWindow(name("gradient_outline") + ".png");
		// The four corners and the middle of the top edge; as with filled rectangles, 199 and 59
		// are the last pixels drawn for an end corner of (200, 60).
		for (auto p : {std::make_pair(150, 10), {199, 10}, {150, 59}, {199, 59}, {175, 10}})
			EXPECT_TRUE(near(shot.at(p.first, p.second), 0xffff00, tolerance()))
			    << p.first << "," << p.second << " " << std::hex << shot.at(p.first, p.second);
		EXPECT_TRUE(near(shot.at(175, 35), 0)) << "the inside stays";
		EXPECT_TRUE(near(shot.at(200, 35), 0)) << "right of the border";
		EXPECT_TRUE(near(shot.at(175, 60), 0)) << "below the border";
		// Over 100 pixels a channel changes by about 2.6 per pixel, so 8 more than the driver's
		// own tolerance absorbs the offset.
		const int t = tolerance() + 8; // a corner pixel is a step inside its corner
		EXPECT_TRUE(near(shot.at(10, 10), 0xff0000, t)) << std::hex << shot.at(10, 10);
		if (software())
		{
			// The engine's software renderer fills with the top left colour.
			EXPECT_TRUE(near(shot.at(109, 109), 0xff0000, t)) << std::hex << shot.at(109, 109);
			return;
		}
		EXPECT_TRUE(near(shot.at(109, 10), 0x00ff00, t)) << std::hex << shot.at(109, 10);
		EXPECT_TRUE(near(shot.at(10, 109), 0x0000ff, t)) << std::hex << shot.at(10, 109);
		EXPECT_TRUE(near(shot.at(109, 109), 0xffffff, t)) << std::hex << shot.at(109, 109);
		// Half way down the left edge: red and blue in equal parts.
		EXPECT_TRUE(near(shot.at(10, 60), 0x800080, 16)) << std::hex << shot.at(10, 60);
	}

	TEST_P(Overlay2D, TintMultipliesTheTexturesColours)
	{
		// On a white texture the product of texel and tint is the tint itself, so the window shows
		// the tint directly.
		const QEL_HANDLE white = paintedTexture(
		    "white", 16, 16, [](int, int) { return video::SColor(255, 255, 255, 255); });
		const struct
		{
			int red, green, blue;
			uint32_t shows;
		} tints[] = {{255, 255, 255, 0xffffff}, {0, 255, 0, 0x00ff00}, {255, 128, 0, 0xff8000}};
		qeltest::frames(2, [&] {
			// The images start at x 20, 60 and 100 and are 16 wide; the checks read x 28, 68 and
			// 108, inside each image, and x 36, 76 and 116, the first column past it.
			for (int i = 0; i < 3; ++i)
				QelDraw2DImageTinted(white, 20 + 40 * i, 20, 0, 0, 16, 16, 255, tints[i].red,
				                     tints[i].green, tints[i].blue, 0);
		});
		const xwin::Image shot = qeltest::grabWindow(name("tinted") + ".png");
		for (int i = 0; i < 3; ++i)
		{
			// The engine's software renderer draws images untinted.
			EXPECT_TRUE(near(shot.at(28 + 40 * i, 28), software() ? 0xffffff : tints[i].shows,
			                 tolerance() + 2))
			    << i << " " << std::hex << shot.at(28 + 40 * i, 28);
			EXPECT_TRUE(near(shot.at(36 + 40 * i, 28), 0)) << "right of image " << i;
		}
	}

	TEST_P(Overlay2D, ClippedImagesShowOnlyInsideTheClipRectangle)
	{
		const QEL_HANDLE red =
		    paintedTexture("red", 32, 32, [](int, int) { return video::SColor(255, 255, 0, 0); });
		// The image covers x 10 to 41 and y 10 to 41, the clip rectangle x 20 to 99 and y 15 to
		// 29; what remains is x 20 to 41, y 15 to 29.
		qeltest::frames(
		    2, [&] { QelDraw2DImageClipped(red, 10, 10, 0, 0, 32, 32, 20, 15, 100, 30, 0); });
		const xwin::Image shot = qeltest::grabWindow(name("clipped") + ".png");
		EXPECT_TRUE(near(shot.at(20, 15), 0xff0000, tolerance()));
		EXPECT_TRUE(near(shot.at(41, 29), 0xff0000, tolerance()));
		// One pixel outside each side of that overlap: left, top and bottom are cut by the clip
		// rectangle, the right side by the image's own end at 42.
		for (auto p : {std::make_pair(19, 20), {20, 14}, {30, 30}, {42, 20}})
			EXPECT_TRUE(near(shot.at(p.first, p.second), 0)) << p.first << "," << p.second;
	}

	TEST_P(Overlay2D, ScaledImagesFillTheDestinationFilteredOnRequest)
	{
		if (software())
			GTEST_SKIP() << "the engine's software renderer does not scale images";
		// Four texels: red, green / blue, white.
		const QEL_HANDLE four = paintedTexture("four", 2, 2, [](int x, int y) {
			// Indexed row by row: x 1, y 0 gives entry 1, green; x 0, y 1 gives entry 2, blue.
			const u32 c[4] = {0xffff0000, 0xff00ff00, 0xff0000ff, 0xffffffff};
			return video::SColor(c[y * 2 + x]);
		});
		qeltest::frames(2, [&] {
			// Both calls stretch the 2 x 2 texels over 64 x 64 pixels; only the last argument
			// differs, 0 for unfiltered and 1 for filtered.
			QelDraw2DImageScaled(four, 10, 10, 74, 74, 0, 0, 2, 2, 255, 255, 255, 255, 0, 0);
			QelDraw2DImageScaled(four, 100, 10, 164, 74, 0, 0, 2, 2, 255, 255, 255, 255, 0, 1);
		});
		const xwin::Image shot = qeltest::grabWindow(name("scaled") + ".png");
		// Unfiltered: each texel a 32-pixel block; the centre of the top edge is a hard step.
		EXPECT_TRUE(near(shot.at(12, 12), 0xff0000, tolerance()));
		EXPECT_TRUE(near(shot.at(72, 12), 0x00ff00, tolerance()));
		EXPECT_TRUE(near(shot.at(12, 72), 0x0000ff, tolerance()));
		EXPECT_TRUE(near(shot.at(72, 72), 0xffffff, tolerance()));
		EXPECT_TRUE(near(shot.at(40, 20), 0xff0000, tolerance()) ||
		            near(shot.at(40, 20), 0x00ff00, tolerance()));
		EXPECT_TRUE(near(shot.at(75, 40), 0)) << "right of the destination";
		// Filtered: between the red and the green texel the colours mix.
		const uint32_t mixed = shot.at(132, 26);
		// x 132 is the middle of 100 to 164, where red and green meet, and y 26 the centre of the
		// upper texel row, so blue and white hardly take part. An unfiltered step would leave one
		// of the two channels near 0.
		EXPECT_GT((mixed >> 16) & 0xff, 40u) << std::hex << mixed;
		EXPECT_GT((mixed >> 8) & 0xff, 40u) << std::hex << mixed;
	}

	TEST_P(Overlay2D, ColouredTextTakesTheColour)
	{
		const QEL_HANDLE font = QelGetFont((qeltest::buildDir() + "/media/bitmapfont.bmp").c_str());
		ASSERT_NE(0u, font);
		qeltest::frames(
		    2, [&] { Qel2DFontDrawColored(font, u"HELLO", 20, 20, 200, 60, 255, 0, 255, 0); });
		const xwin::Image shot = qeltest::grabWindow(name("coloured_text") + ".png");
		int green = 0, other = 0;
		// Pixels within 40 of black are background; each other pixel raises exactly one counter,
		// since the conditional picks the variable that is incremented.
		for (int y = 0; y < shot.height; ++y)
			for (int x = 0; x < shot.width; ++x)
				if (!near(shot.at(x, y), 0, 40))
					(near(shot.at(x, y), 0x00ff00, tolerance() + 4) ? green : other) += 1;
		EXPECT_GT(green, 100);
		EXPECT_LT(other, green / 4) << "only the glyphs' edges may be in between";
	}

	TEST_P(Overlay2D, TheBuiltInFontDrawsWithoutAFile)
	{
		const QEL_HANDLE font = QelGetBuiltInFont();
		ASSERT_NE(0u, font);
		// The handle stands for the GUI environment's own font object, not for a second one.
		EXPECT_EQ(qel::engine.guienv->getBuiltInFont(), qel::object<gui::IGUIFont>(font));
		qeltest::frames(2, [&] { Qel2DFontDraw(font, u"HELLO", 20, 20, 200, 60); });
		const xwin::Image shot = qeltest::grabWindow(name("builtin_font") + ".png");
		// Starting top at the height and bottom at 0 lets the first lit pixel set both. With
		// nothing lit, the check on drawn fails.
		int drawn = 0, top = shot.height, bottom = 0;
		for (int y = 0; y < shot.height; ++y)
			for (int x = 0; x < shot.width; ++x)
				if (near(shot.at(x, y), 0xffffff, 40))
				{
					++drawn;
					top = std::min(top, y);
					bottom = std::max(bottom, y);
				}
		EXPECT_GT(drawn, 30);
		EXPECT_GE(top, 20);
		EXPECT_LT(bottom, 40) << "a small font";
	}

	// The lambda's names end up in the test names, so they must be unique and hold only letters,
	// digits and underscores.
	INSTANTIATE_TEST_SUITE_P(Drivers, Overlay2D,
	                         ::testing::Values(int(QEL_EDT_SOFTWARE), int(QEL_EDT_OPENGL)),
	                         [](const ::testing::TestParamInfo<int>& info) {
		                         return info.param == QEL_EDT_OPENGL ? "OpenGL" : "Software";
	                         });
} // namespace
