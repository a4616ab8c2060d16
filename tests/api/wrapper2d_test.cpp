// 2D drawing, colour keys, bitmap fonts and screenshots, on the software and OpenGL drivers,
// checked on what the window shows.
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "qeltest.h"

#include <climits>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

using namespace irr;
using qeltest::near;

namespace
{
	std::string media(const std::string& name)
	{
		return qeltest::buildDir() + "/media/" + name;
	}

	u32 rgb(const video::SColor& c)
	{
		// Drops the alpha byte, so an ARGB colour compares with the 0xRRGGBB values the window
		// gives.
		return c.color & 0xffffff;
	}

	//! Writes every pixel of a texture through the flat lock, in whatever format the driver chose.
	void paint(QEL_HANDLE texture, const std::function<video::SColor(u32, u32)>& colour)
	{
		auto* t = qel::object<video::ITexture>(texture);
		u8* buffer = static_cast<u8*>(QelLockTexture(texture));
		// A failed ASSERT leaves only this function, which has to return void for it to compile;
		// the calling test runs on.
		ASSERT_NE(nullptr, buffer);
		const core::dimension2d<u32> size = t->getSize();
		for (u32 y = 0; y < size.Height; ++y)
			for (u32 x = 0; x < size.Width; ++x)
			{
				const video::SColor c = colour(x, y);
				// Rows are stepped by the pitch in bytes, because a driver may pad a row beyond
				// Width pixels. Only inside the row is the pointer cast to the pixel type.
				u8* row = buffer + y * t->getPitch();
				if (t->getColorFormat() == video::ECF_A8R8G8B8)
					reinterpret_cast<u32*>(row)[x] = c.color;
				else if (t->getColorFormat() == video::ECF_A1R5G5B5)
					reinterpret_cast<u16*>(row)[x] = video::A8R8G8B8toA1R5G5B5(c.color);
				else
					FAIL() << "unexpected format " << t->getColorFormat();
			}
		QelUnlockTexture(texture);
	}

	QEL_HANDLE texture(const char* name, int width, int height,
	                   const std::function<video::SColor(u32, u32)>& colour)
	{
		// The 32-bit format is only a request. A driver may hand back 16 bits, which paint()
		// converts to; a failed creation is recorded here and reaches the caller as 0.
		const QEL_HANDLE t = QelCreateTexture(name, width, height, ECF_A8R8G8B8);
		EXPECT_NE(0u, t);
		if (t)
			paint(t, colour);
		return t;
	}

	//! A texture whose pixels tell where they are: red 2x, green 4y, blue 200.
	video::SColor coordinates(u32 x, u32 y)
	{
		// Textures up to 128 x 64 keep each channel below 256: x = 127 gives red 254 and y = 63
		// gives green 252. Larger ones would run out of range and no longer tell their pixels
		// apart.
		return video::SColor(255, x * 2, y * 4, 200);
	}

	class Draw2D : public qeltest::DeviceTest, public ::testing::WithParamInterface<int>
	{
	protected:
		Draw2D() : DeviceTest(GetParam()) {}

		std::string name(const std::string& what) const
		{
			// Both drivers run the same test body, so the suffix keeps the second run from
			// overwriting the pictures of the first.
			return what + (GetParam() == QEL_EDT_OPENGL ? "_opengl" : "_software");
		}

		// The software driver keeps 5 bits per channel.
		int tolerance() const { return GetParam() == QEL_EDT_OPENGL ? 2 : 9; }
	};

	TEST_P(Draw2D, WholeImageAtItsOwnSizeWithoutAlpha)
	{
		// The right half is green with alpha 0. If the call blended, the blue background would
		// show there instead.
		const QEL_HANDLE t = texture("whole", 32, 16, [](u32 x, u32) {
			return x < 16 ? video::SColor(255, 255, 0, 0) : video::SColor(0, 0, 255, 0);
		});
		qeltest::frames(
		    2, [&] { QelDraw2DImage(t, 10, 20); }, 0, 0, 255);
		const xwin::Image shot = qeltest::grabWindow(name("draw_whole") + ".png");
		EXPECT_TRUE(near(shot.at(10, 20), 0xff0000));
		// The last pixel of the image: 10 + 32 - 1 = 41 and 20 + 16 - 1 = 35.
		EXPECT_TRUE(near(shot.at(41, 35), 0x00ff00)) << "alpha 0 still shows: no blending";
		// One pixel outside each edge must still be background: the first free column is 10 + 32 =
		// 42, the first free row 20 + 16 = 36.
		for (auto p : {std::make_pair(9, 20), {42, 20}, {10, 19}, {10, 36}})
			EXPECT_TRUE(near(shot.at(p.first, p.second), 0x0000ff)) << p.first << "," << p.second;
	}

	TEST_P(Draw2D, ElementDrawsExactlyTheSourceRectangle)
	{
		const QEL_HANDLE t = texture("element", 128, 64, coordinates);
		const struct
		{
			// Right and bottom are exclusive. The second case is 40 - 8 = 32 wide and 31 - 16 = 15
			// high, so its last window pixel (51, 164) shows texture pixel (39, 30).
			int x, y, left, top, right, bottom;
		} cases[] = {{100, 50, 0, 0, 60, 31}, {20, 150, 8, 16, 40, 31}};
		qeltest::frames(2, [&] {
			for (const auto& c : cases)
				QelDraw2DImageElement(t, c.x, c.y, c.left, c.top, c.right, c.bottom, 0);
		});
		const xwin::Image shot = qeltest::grabWindow(name("draw_element") + ".png");
		// The two rectangles lie apart in the window, so the black expected around one is never
		// covered by the other.
		for (const auto& c : cases)
		{
			const int w = c.right - c.left, h = c.bottom - c.top;
			EXPECT_TRUE(near(shot.at(c.x, c.y), rgb(coordinates(c.left, c.top)), tolerance()));
			EXPECT_TRUE(near(shot.at(c.x + w - 1, c.y + h - 1),
			                 rgb(coordinates(c.right - 1, c.bottom - 1)), tolerance()));
			EXPECT_TRUE(near(shot.at(c.x + w, c.y), 0)) << "right of the element";
			EXPECT_TRUE(near(shot.at(c.x, c.y + h), 0)) << "below the element";
			EXPECT_TRUE(near(shot.at(c.x - 1, c.y), 0)) << "left of the element";
		}
	}

	TEST_P(Draw2D, ColourKeyShowsTheBackgroundOnlyWithAlpha)
	{
		// White on the left, half of it half transparent already; red on the right.
		const QEL_HANDLE t = texture("keyed", 16, 16, [](u32 x, u32 y) {
			return x < 8 ? video::SColor(y < 8 ? 255 : 128, 255, 255, 255)
			             : video::SColor(255, 255, 0, 0);
		});
		// 255 + 256 is 511, whose low byte is 255, so the key is the white of the left half.
		QelColorKeyTexture(t, 255 + 256, 255, 255); // components read their low byte
		qeltest::frames(
		    2,
		    [&] {
			    // The same texture three times, 30 pixels apart, so that only the last argument
			    // differs between the copies.
			    QelDraw2DImageElement(t, 10, 10, 0, 0, 16, 16, 1);
			    QelDraw2DImageElement(t, 40, 10, 0, 0, 16, 16, 0);
			    QelDraw2DImageElement(t, 70, 10, 0, 0, 16, 16, 256); // low byte 0: no alpha
		    },
		    0, 0, 255);
		const xwin::Image shot = qeltest::grabWindow(name("colour_key") + ".png");
		// Window pixel (12, 12) is texture pixel (2, 2), opaque before keying, and (12, 22) is (2,
		// 12), which had alpha 128. Both must vanish, so the key compares colour and not alpha.
		EXPECT_TRUE(near(shot.at(12, 12), 0x0000ff));
		EXPECT_TRUE(near(shot.at(12, 22), 0x0000ff));
		EXPECT_TRUE(near(shot.at(20, 12), 0xff0000));
		for (int left : {40, 70})
		{
			// Keyed pixels keep their colour; only their alpha changes.
			EXPECT_TRUE(near(shot.at(left + 2, 12), 0xffffff)) << left;
			EXPECT_TRUE(near(shot.at(left + 2, 22), 0xffffff)) << left;
			EXPECT_TRUE(near(shot.at(left + 10, 12), 0xff0000)) << left;
		}
	}

	TEST_P(Draw2D, LockWriteUnlockChangesWhatIsDrawn)
	{
		const QEL_HANDLE t =
		    texture("changing", 8, 8, [](u32, u32) { return video::SColor(255, 255, 0, 0); });
		// Drawing before the second paint matters: a driver that keeps its own copy of the pixels
		// has the red ones by now and must refresh them on unlock.
		qeltest::frames(2, [&] { QelDraw2DImage(t, 0, 0); });
		EXPECT_TRUE(near(qeltest::grabWindow().at(4, 4), 0xff0000));
		paint(t, [](u32, u32) { return video::SColor(255, 0, 255, 0); });
		qeltest::frames(2, [&] { QelDraw2DImage(t, 0, 0); });
		EXPECT_TRUE(near(qeltest::grabWindow().at(4, 4), 0x00ff00));

		// An image edited through its lock becomes a texture with those pixels.
		const QEL_HANDLE image = QelCreateImage(8, 8, ECF_A8R8G8B8);
		u32* pixels = static_cast<u32*>(QelLockImage(image));
		ASSERT_NE(nullptr, pixels);
		// The image rows are taken to follow each other without padding, 8 * 4 = 32 bytes each, so
		// one index runs over all 64 pixels.
		for (int i = 0; i < 64; ++i)
			pixels[i] = 0xff0000ff;
		QelUnlockImage(image);
		video::ITexture* fromImage =
		    qel::engine.driver->addTexture("from image", qel::object<video::IImage>(image));
		ASSERT_NE(nullptr, fromImage);
		// The texture came straight from the engine, so it needs a handle before the Qel call can
		// take it.
		qeltest::frames(2, [&] { QelDraw2DImage(qel::handle(fromImage), 0, 0); });
		EXPECT_TRUE(near(qeltest::grabWindow().at(4, 4), 0x0000ff));
	}

	TEST_P(Draw2D, FontTextStartsAtTheCornerAndIsNotClipped)
	{
		EXPECT_EQ(0u, QelGetFont("no/such/font.bmp"));
		const QEL_HANDLE font = QelGetFont(media("bitmapfont.bmp").c_str());
		ASSERT_NE(0u, font);
		// A second request for the same path must give the font already loaded, not another one.
		EXPECT_EQ(font, QelGetFont(media("bitmapfont.bmp").c_str()));
		const s32 width =
		    static_cast<s32>(qel::object<gui::IGUIFont>(font)->getDimension(L"HELLO").Width);
		// Makes sure the text is much wider than the 4 pixels of the rectangle below; otherwise
		// the clipping checks would prove nothing.
		ASSERT_GT(width, 40);

		// The rectangle is far narrower and lower than the text.
		qeltest::frames(2, [&] { Qel2DFontDraw(font, u"HELLO", 50, 40, 54, 44); });
		const xwin::Image shot = qeltest::grabWindow(name("font") + ".png");
		// The bounds start inside out, so the first lit pixel sets all four. If nothing is drawn,
		// minX stays at the window width and maxX at -1, and the checks fail.
		int minX = shot.width, minY = shot.height, maxX = -1, maxY = -1, white = 0;
		for (int y = 0; y < shot.height; ++y)
			for (int x = 0; x < shot.width; ++x)
				if (!near(shot.at(x, y), 0, 40))
				{
					minX = std::min(minX, x);
					minY = std::min(minY, y);
					maxX = std::max(maxX, x);
					maxY = std::max(maxY, y);
					// The comparison counts as 0 or 1. Pixels that are lit but not white still
					// widen the bounds.
					white += near(shot.at(x, y), 0xffffff, tolerance());
				}
		EXPECT_GE(minX, 50);
		EXPECT_LE(minX, 56);
		EXPECT_GE(minY, 40);
		EXPECT_LE(minY, 46);
		// The measured width may include empty space after the last letter, hence the slack of 10
		// pixels on this side and none on the other.
		EXPECT_GT(maxX, 50 + width - 10) << "the whole text, past the rectangle";
		EXPECT_LT(maxX, 50 + width);
		EXPECT_GT(maxY, 50) << "the whole height, below the rectangle";
		EXPECT_GT(white, 100) << "white text";
	}

	bool startsWith(const std::string& path, const std::string& magic)
	{
		std::ifstream in(path, std::ios::binary);
		std::string head(magic.size(), '\0');
		// A missing file, or one shorter than the magic, leaves the stream in a failed state, so
		// the result is false and not a comparison with zero bytes.
		in.read(&head[0], static_cast<std::streamsize>(head.size()));
		return in && head == magic;
	}

	TEST_P(Draw2D, ScreenshotHoldsWhatTheWindowShows)
	{
		const QEL_HANDLE t = texture("shot", 128, 64, coordinates);
		const auto draw = [&] {
			QelDraw2DImage(t, 30, 40);
			QelDraw2DImageElement(t, 200, 150, 10, 10, 60, 40, 0);
		};
		const std::string after = qeltest::scratchPath(name("screenshot") + ".bmp");
		const std::string before = qeltest::scratchPath(name("screenshot_in_frame") + ".bmp");
		const std::string png = qeltest::scratchPath(name("screenshot") + ".png");
		// A file left by an earlier run could pass the checks below even if nothing were written
		// now.
		for (const std::string& file : {after, before, png})
			std::filesystem::remove(file);
		qeltest::frames(1, draw, 30, 60, 90);
		// The frame is written out by hand because the first screenshot has to fall between begin
		// and end, where frames() gives no access after the drawing.
		QelRunning();
		QelBeginScene(30, 60, 90);
		draw();
		QelSaveScreenShot(before.c_str()); // inside the frame, everything drawn
		QelEndScene();
		QelSaveScreenShot(after.c_str());
		QelSaveScreenShot(png.c_str());
		// Grabbed after the saves with no frame drawn in between, so window and files show the
		// same picture.
		const xwin::Image shot = qeltest::grabWindow(name("screenshot_window") + ".png");

		EXPECT_TRUE(startsWith(after, "BM"));
		EXPECT_TRUE(startsWith(png, "\x89PNG")) << "the writer follows the extension";
		for (const std::string& file : {after, before, png})
		{
			video::IImage* saved = qel::engine.driver->createImageFromFile(file.c_str());
			ASSERT_NE(nullptr, saved) << file;
			ASSERT_EQ(core::dimension2d<u32>(Width, Height), saved->getDimension()) << file;
			// Differences are counted and checked once per file, so a wrong picture gives one
			// message and not one for each pixel.
			int differing = 0, transparent = 0;
			for (int y = 0; y < shot.height; ++y)
				for (int x = 0; x < shot.width; ++x)
				{
					differing += !near(rgb(saved->getPixel(x, y)), shot.at(x, y), tolerance());
					transparent += saved->getPixel(x, y).getAlpha() != 255;
				}
			EXPECT_EQ(0, differing) << file;
			EXPECT_EQ(0, transparent) << file << ": a file holds opaque pixels, as the window";
			// createImageFromFile hands its reference to the caller, so each image is dropped
			// here.
			saved->drop();
		}
	}

	TEST_P(Draw2D, ImagesPartlyOrFarOffTheTargetAreClippedToIt)
	{
		const QEL_HANDLE t = texture("clipped", 64, 32, coordinates);
		// Adding the image size to these positions can leave the range of int: INT_MAX - 10 + 64
		// does. Clipping has to cope with that.
		const int far[] = {INT_MAX, INT_MAX - 10, INT_MIN, INT_MIN + 10, -1000000000, 1000000000};
		qeltest::frames(2, [&] {
			// Far off, at the limits of 32 bits: nothing lands, nothing is written past the
			// drivers' buffers.
			for (int a : far)
				for (int b : {0, 100, a})
				{
					// With b at 0, at 100 and equal to a, the image is far off on one axis or on
					// both.
					QelDraw2DImage(t, a, b);
					QelDraw2DImage(t, b, a);
					QelDraw2DImageElement(t, a, b, 0, 0, 64, 32, 0);
					// Here the source rectangle is far off and empty, while the target position is
					// an ordinary one.
					QelDraw2DImageElement(t, 100, 100, a, b, a, b, 1);
					// The width of this source rectangle, INT_MAX - INT_MIN, is 2^32 - 1 and does
					// not fit an int.
					QelDraw2DImageElement(t, 100, 100, INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0);
				}
			// Over the top left and the bottom right corners: the part on the target shows.
			QelDraw2DImage(t, -10, -8);
			QelDraw2DImageElement(t, Width - 20, Height - 10, 0, 0, 64, 32, 0);
		});
		const xwin::Image shot = qeltest::grabWindow(name("draw_clipped") + ".png");
		EXPECT_TRUE(near(shot.at(0, 0), rgb(coordinates(10, 8)), tolerance()));
		// The last visible pixel of the image drawn at (-10, -8): 64 - 10 - 1 = 53 and 32 - 8 - 1
		// = 23.
		EXPECT_TRUE(near(shot.at(53, 23), rgb(coordinates(63, 31)), tolerance()));
		EXPECT_TRUE(near(shot.at(54, 24), 0x000000)) << "past the image";
		EXPECT_TRUE(near(shot.at(Width - 20, Height - 10), rgb(coordinates(0, 0)), tolerance()));
		// Only 20 x 10 pixels of the image fit into this corner, so the window's last pixel shows
		// texture pixel (19, 9).
		EXPECT_TRUE(near(shot.at(Width - 1, Height - 1), rgb(coordinates(19, 9)), tolerance()));
	}

	// Each Draw2D test runs once per value, and the function at the end turns the driver number
	// into a readable test name.
	INSTANTIATE_TEST_SUITE_P(Drivers, Draw2D,
	                         ::testing::Values(int(QEL_EDT_SOFTWARE), int(QEL_EDT_OPENGL)),
	                         [](const ::testing::TestParamInfo<int>& info) {
		                         return info.param == QEL_EDT_OPENGL ? "OpenGL" : "Software";
	                         });

	class NullDevice : public qeltest::NullDeviceTest
	{
	};

	TEST_F(NullDevice, NoScreenshotWithoutAScreen)
	{
		const std::string file = qeltest::scratchPath("screenshot_null.bmp");
		// The check is that no file appears, so one left from before has to go first.
		std::filesystem::remove(file);
		qeltest::frames(1);
		QelSaveScreenShot(file.c_str());
		EXPECT_FALSE(std::filesystem::exists(file));
	}
} // namespace
