// The image and font demos, run as a user would: their windows, what they show, closing them.
#include "qeltest.h"

#include <algorithm>

using qeltest::near;

namespace
{
	struct Probe
	{
		int x, y;
		// Laid out as 0xRRGGBB, so 0xffff00 is yellow.
		uint32_t rgb;
		const char* what;
	};

	TEST(DemoImages2D, FiveImagesOnYellowWithTheKeyedOneShowingTheBackground)
	{
		const qeltest::DemoRun run =
		    qeltest::runDemo("demo_images_2d", "Example 02: 2D Images", 1.5);
		ASSERT_TRUE(run.windowSeen) << run.output;
		ASSERT_EQ(640, run.shot.width);
		ASSERT_EQ(480, run.shot.height);
		const uint32_t yellow = 0xffff00, white = 0xffffff;
		// Many probes come in pairs, one inside an image and one just past its edge, so a scaled
		// or shifted image fails: E is opaque at column 364 and gone at 367. The half transparent
		// probe is blue over yellow: with blue at 126 of 255, red and green keep 255 - 126 = 129,
		// which gives 0x81817e.
		const Probe probes[] = {
		    {320, 240, yellow, "background"},
		    {4, 4, 0x101040, "A: frame at its top left corner"},
		    {36, 16, white, "A: ring"},
		    {104, 36, white, "A: bar"},
		    {124, 14, 0x00a0d2, "A: gradient"},
		    {164, 10, yellow, "A: right of it, drawn at its own size"},
		    {10, 68, yellow, "A: below it"},
		    {578, 6, yellow, "B: keyed white shows the background"},
		    {591, 19, 0xdc0000, "B: red disc"},
		    {622, 20, 0x0000c8, "B: blue square"},
		    {580, 36, yellow, "B: below its 31 rows"},
		    {5, 445, white, "C: its own white background"},
		    {8, 460, 0x00a000, "C: green stripe"},
		    {315, 448, yellow, "E: transparent"},
		    {364, 460, 0x0000ff, "E: opaque"},
		    {314, 460, 0x81817e, "E: half transparent, blended"},
		    {367, 460, yellow, "E: right of its 100 columns"},
		    {527, 445, white, "D: its own white background"},
		    {542, 460, 0xc800c8, "D: magenta disc"},
		    {638, 460, yellow, "D: right of its 110 columns"},
		};
		// Each channel may differ a little, which leaves room for rounding in the driver's
		// blending.
		for (const Probe& p : probes)
			EXPECT_TRUE(near(run.shot.at(p.x, p.y), p.rgb, 10))
			    << p.what << " at " << p.x << "," << p.y << ": " << std::hex
			    << run.shot.at(p.x, p.y);
		EXPECT_TRUE(run.closedByUs);
		EXPECT_EQ(0, run.exitCode) << run.output;
		EXPECT_NE(std::string::npos, run.output.find("demo: using the OpenGL driver"))
		    << run.output;
	}

	TEST(DemoBitmapFonts, WhiteTextOnBlackFromItsCornerPastTheRectangle)
	{
		const qeltest::DemoRun run =
		    qeltest::runDemo("demo_bitmap_fonts", "Example 03: Bitmap Fonts", 1.5);
		ASSERT_TRUE(run.windowSeen) << run.output;
		ASSERT_EQ(640, run.shot.width);
		ASSERT_EQ(480, run.shot.height);
		// The bounds start inside out, so the first lit pixel sets all four. If no text is drawn
		// they stay that way, and the checks on minX and maxX fail.
		int minX = run.shot.width, minY = run.shot.height, maxX = -1, maxY = -1;
		int white = 0, other = 0;
		for (int y = 0; y < run.shot.height; ++y)
			for (int x = 0; x < run.shot.width; ++x)
			{
				const uint32_t pixel = run.shot.at(x, y);
				// The black background counts neither for the bounds nor for the colours.
				if (near(pixel, 0x000000, 8))
					continue;
				minX = std::min(minX, x);
				minY = std::min(minY, y);
				maxX = std::max(maxX, x);
				maxY = std::max(maxY, y);
				(near(pixel, 0xffffff, 8) ? white : other)++;
			}
		// The text has to begin within six pixels of the corner (120, 80), which leaves room for
		// empty columns and rows in the first glyphs.
		EXPECT_GE(minX, 120);
		EXPECT_LE(minX, 126);
		EXPECT_GE(minY, 80);
		EXPECT_LE(minY, 86);
		EXPECT_GT(maxX, 300) << "the whole text, past the rectangle's right edge 250";
		// A bottom edge above row 104 means a single line: the text ran on past the rectangle
		// instead of wrapping.
		EXPECT_LT(maxY, 104);
		EXPECT_GT(white, 300);
		EXPECT_EQ(0, other) << "a monochrome font";
		EXPECT_TRUE(run.closedByUs);
		EXPECT_EQ(0, run.exitCode) << run.output;
		EXPECT_NE(std::string::npos, run.output.find("demo: using the software driver"))
		    << run.output;
	}
} // namespace
