// Sprite banks drawn in 2D on the software and OpenGL drivers, and cursor icons made from their
// sprites, read back from the X server as the pointer shows them.
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "qeltest.h"
#include "qeltexture.h"

#include <functional>

using namespace irr;
using qeltest::near;

#if defined(__SANITIZE_ADDRESS__)
// The engine builds a cursor's X image in a new[] buffer that Xlib then frees with free(): a
// mismatch of the engine's own, which AddressSanitizer stops the program at.
constexpr bool EngineCursorsUnderSanitizer = true;
#else
// Defined in both branches, so the tests can use it in a plain if and the code behind that if is
// compiled in either build.
constexpr bool EngineCursorsUnderSanitizer = false;
#endif

namespace
{
	using qeltest::paintedTexture;

	//! A bank with one sprite of three 16 by 16 frames, 100 ms each: red and green cut from one
	//! texture, blue from a second.
	struct SBank
	{
		// 0 stands for no bank: threeFrames expects a handle other than 0.
		QEL_HANDLE Bank = 0;
		int Sprite = -1;
	};

	// Every add call must return the next index counted from 0, because the frames name textures
	// and rectangles by these numbers. The checks are EXPECT since gtest's ASSERT cannot be used
	// in a function that returns a value. The name must be new to the device: a second bank of the
	// same name is refused with 0.
	SBank threeFrames(const char* name)
	{
		SBank b;
		b.Bank = QelAddSpriteBank(name);
		EXPECT_NE(0u, b.Bank);
		const QEL_HANDLE halves = paintedTexture("halves", 32, 16, [](int x, int) {
			return x < 16 ? video::SColor(255, 255, 0, 0) : video::SColor(255, 0, 255, 0);
		});
		const QEL_HANDLE blue =
		    paintedTexture("blue", 16, 16, [](int, int) { return video::SColor(255, 0, 0, 255); });
		EXPECT_EQ(0, QelAddSpriteBankTexture(b.Bank, halves));
		EXPECT_EQ(1, QelAddSpriteBankTexture(b.Bank, blue));
		// Right and bottom edges are exclusive: 0 to 16 and 16 to 32 meet at the colour change of
		// the 32 pixel wide texture without sharing a column.
		EXPECT_EQ(0, QelAddSpriteBankRectangle(b.Bank, 0, 0, 16, 16));
		EXPECT_EQ(1, QelAddSpriteBankRectangle(b.Bank, 16, 0, 32, 16));
		b.Sprite = QelAddSprite(b.Bank, 100);
		EXPECT_EQ(0, b.Sprite);
		// The last two numbers are the texture and the rectangle. Red and green take rectangles 0
		// and 1 of texture 0; blue takes texture 1 with rectangle 0 again, so a rectangle is not
		// tied to one texture.
		EXPECT_EQ(0, QelAddSpriteFrame(b.Bank, b.Sprite, 0, 0));
		EXPECT_EQ(1, QelAddSpriteFrame(b.Bank, b.Sprite, 0, 1));
		EXPECT_EQ(2, QelAddSpriteFrame(b.Bank, b.Sprite, 1, 0));
		EXPECT_EQ(1, QelGetSpriteCount(b.Bank));
		return b;
	}

	// The test parameter is the driver type, handed on to the base class, so each test body runs
	// once per driver.
	class SpriteDrawing : public qeltest::DeviceTest, public ::testing::WithParamInterface<int>
	{
	protected:
		SpriteDrawing() : DeviceTest(GetParam()) {}
	};

	TEST_P(SpriteDrawing, FrameFollowsTheTimeAndLoopsOrHoldsTheLast)
	{
		const SBank b = threeFrames("frames");
		// Three frames of 100 ms make a cycle of 300 ms. Looping, 320 ms wraps to 20 ms and shows
		// red again; without looping, 320 and 5000 ms both stay on the blue last frame. 99 ms is
		// still red, just before the change at 100.
		const struct
		{
			unsigned elapsed;
			int loop;
			uint32_t colour;
		} cases[] = {
		    {0, 1, 0xff0000},   {99, 1, 0xff0000},  {150, 1, 0x00ff00},  {250, 1, 0x0000ff},
		    {320, 1, 0xff0000}, {320, 0, 0x0000ff}, {5000, 0, 0x0000ff},
		};
		for (const auto& c : cases)
		{
			// Start times far from 0 must count as well: only the difference matters.
			qeltest::frames(1, [&] {
				// The final 0 turns centring off, so the point is the top left corner and the
				// sprite covers x 100 to 115 and y 60 to 75.
				QelDraw2DSprite(b.Bank, b.Sprite, 100, 60, 255, 255, 255, 255, 70000,
				                70000 + c.elapsed, c.loop, 0);
			});
			const xwin::Image shot = qeltest::grabWindow();
			ASSERT_FALSE(shot.empty());
			EXPECT_TRUE(near(shot.at(100, 60), c.colour, 10))
			    << c.elapsed << " ms: " << std::hex << shot.at(100, 60);
			// The last pixel inside, 100 + 16 - 1 and 60 + 16 - 1. With the first pixel above and
			// the two outside points below it fixes the sprite's place and its size.
			EXPECT_TRUE(near(shot.at(115, 75), c.colour, 10)) << c.elapsed;
			EXPECT_TRUE(near(shot.at(99, 60), 0, 4)) << "left of the sprite";
			EXPECT_TRUE(near(shot.at(116, 76), 0, 4)) << "past its bottom right corner";
		}
	}

	TEST_P(SpriteDrawing, CentredOnThePointAndTinted)
	{
		const SBank b = threeFrames("centred");
		qeltest::frames(
		    1,
		    [&] {
			    // Centring moves the corner back by half of 16 pixels: from (100, 60) the sprite
			    // covers x 92 to 107 and y 52 to 67, which the corner checks below rely on.
			    QelDraw2DSprite(b.Bank, b.Sprite, 100, 60, 255, 255, 255, 255, 0, 0, 1, 1);
			    // 150 ms picks the green frame. The tint is alpha 255, red 255, green 0, blue 255,
			    // and multiplying pure green by it leaves 0 in each colour channel.
			    QelDraw2DSprite(b.Bank, b.Sprite, 200, 60, 255, 255, 0, 255, 0, 150, 1, 0);
		    },
		    60, 60, 60);
		// Each driver has a picture name of its own, so the two runs do not share one file.
		const xwin::Image shot =
		    qeltest::grabWindow(GetParam() == QEL_EDT_OPENGL ? "sprite-centred_opengl.png"
		                                                     : "sprite-centred_software.png");
		ASSERT_FALSE(shot.empty());
		EXPECT_TRUE(near(shot.at(92, 52), 0xff0000, 10)) << std::hex << shot.at(92, 52);
		EXPECT_TRUE(near(shot.at(107, 67), 0xff0000, 10));
		EXPECT_TRUE(near(shot.at(108, 68), 0x3c3c3c, 4)) << "centred: it ends half its size past";
		// Black stands apart from the 60, 60, 60 background (0x3c3c3c), so this also proves that
		// the tinted sprite was drawn at all.
		EXPECT_TRUE(near(shot.at(205, 65), 0x000000, 10))
		    << "green through a magenta tint: " << std::hex << shot.at(205, 65);
		// One column left of the second sprite, which is not centred and so begins at x 200.
		EXPECT_TRUE(near(shot.at(199, 65), 0x3c3c3c, 4));
	}

	INSTANTIATE_TEST_SUITE_P(Drivers, SpriteDrawing,
	                         ::testing::Values(QEL_EDT_SOFTWARE, QEL_EDT_OPENGL),
	                         [](const ::testing::TestParamInfo<int>& info) {
		                         // gtest wants these names unique and made only of letters, digits
		                         // and underscores.
		                         return info.param == QEL_EDT_OPENGL ? "OpenGL" : "Software";
	                         });

	class SpriteBank : public qeltest::SoftwareDeviceTest
	{
	};

	// Each row pairs a call with its failure value and a part of the line it must print.
	// QelAddSpriteBank returns a handle, so it fails with 0; the other calls return an index,
	// where 0 is valid, and fail with -1.
	TEST_F(SpriteBank, WhatCannotBeDrawnIsRefusedWithALine)
	{
		const SBank b = threeFrames("refusals");
		const QEL_HANDLE list = QelAddGUIListBox(10, 10, 100, 100, 0, -1, 1);
		const struct
		{
			// std::function gives the lambdas one common type. Some capture b and list by
			// reference, which holds because the table is run inside the same test.
			std::function<int()> call;
			int failure;
			const char* says;
		} cases[] = {
		    {[] { return QelAddSpriteBank("refusals") ? 1 : 0; }, 0,
		     "QelAddSpriteBank: a sprite bank named \"refusals\" exists"},
		    {[] { return QelAddSpriteBank(nullptr) ? 1 : 0; }, 0, "QelAddSpriteBank: name is NULL"},
		    {[] { return QelAddSpriteBankTexture(0, 0); }, -1,
		     "QelAddSpriteBankTexture: sprite bank handle 0"},
		    {[&] { return QelAddSpriteBankTexture(b.Bank, 0); }, -1,
		     "QelAddSpriteBankTexture: texture handle 0"},
		    {[&] { return QelAddSpriteBankRectangle(b.Bank, 5, 0, 5, 16); }, -1, "is empty"},
		    {[&] { return QelAddSprite(b.Bank, -1); }, -1, "frame time -1 ms is below 0"},
		    {[&] { return QelAddSpriteFrame(b.Bank, 1, 0, 0); }, -1,
		     "sprite 1 is out of range (0 to 0)"},
		    {[&] { return QelAddSpriteFrame(b.Bank, 0, 2, 0); }, -1,
		     "texture 2 is out of range (0 to 1)"},
		    {[&] { return QelAddSpriteFrame(b.Bank, 0, 0, -1); }, -1,
		     "rectangle -1 is out of range"},
		    {[&] {
			     // The drawing call has no result, so the lambda returns the expected -1 itself
			     // and only the printed line decides this row.
			     QelDraw2DSprite(b.Bank, 3, 0, 0, 255, 255, 255, 255, 0, 0, 1, 0);
			     return -1;
		     },
		     -1, "QelDraw2DSprite: sprite 3 is out of range"},
		    {[&] { return QelAddGUIIconItem(list, u"x", -2); }, -1,
		     "icon -2 is neither a sprite nor -1"},
		    {[] { return QelAddGUIIconItem(0, u"x", 0); }, -1,
		     "QelAddGUIIconItem: GUI element handle 0"},
		};
		for (const auto& c : cases)
		{
			// Neither 0 nor -1, so a call that did not run cannot pass for one that was refused.
			int got = 12345;
			const std::string out = qeltest::captureOutput([&] { got = c.call(); });
			EXPECT_EQ(c.failure, got) << c.says;
			EXPECT_NE(std::string::npos, out.find(c.says)) << out;
		}
		// Two of the refused rows aim at sprite 0 itself, with texture 2 and with rectangle -1;
		// its count must still be the three frames from threeFrames.
		EXPECT_EQ(3u, qel::object<gui::IGUISpriteBank>(b.Bank)->getSprites()[0].Frames.size())
		    << "refused frames are not added";
	}

	TEST_F(SpriteBank, ListBoxShowsItsItemsIcons)
	{
		const SBank b = threeFrames("list");
		const QEL_HANDLE list = QelAddGUIListBox(10, 10, 150, 120, 0, -1, 1);
		QelSetGUIListBoxSpriteBank(list, b.Bank);
		// The icon number is a sprite index in the list's bank. -1 asks for no icon and still adds
		// the item, so both calls return the next item index.
		EXPECT_EQ(0, QelAddGUIIconItem(list, u"with icon", b.Sprite));
		EXPECT_EQ(1, QelAddGUIIconItem(list, u"without", -1));
		EXPECT_EQ(2, QelGetGUIItemCount(list));
		// Counts red pixels in columns 10 to 149, the width of the list box, and in rows top up to
		// but not including bottom. Each match adds 1, as a bool turns into 0 or 1.
		auto redIn = [](const xwin::Image& shot, int top, int bottom) {
			int n = 0;
			for (int y = top; y < bottom; ++y)
				for (int x = 10; x < 150; ++x)
					n += near(shot.at(x, y), 0xff0000, 10);
			return n;
		};
		qeltest::frames(
		    2, [] { QelDrawGUI(); }, 200, 200, 200);
		const xwin::Image shot = qeltest::grabWindow("sprite-listbox.png");
		ASSERT_FALSE(shot.empty());
		// A whole frame has 16 * 16 = 256 pixels. The bound of 100 keeps the test independent of
		// the icon's exact place in the row.
		EXPECT_GT(redIn(shot, 10, 120), 100) << "the first item's icon, its red first frame";
		// Handle 0 takes the bank away from the list. Finding no red afterwards also proves that
		// the first count came from the icon and not from the list box itself.
		QelSetGUIListBoxSpriteBank(list, 0);
		qeltest::frames(
		    2, [] { QelDrawGUI(); }, 200, 200, 200);
		EXPECT_EQ(0, redIn(qeltest::grabWindow(), 10, 120)) << "no bank, no icons";
	}

	//! The cursor icons: the pointer is parked in the window, whose cursor the X server then
	//! shows and XFIXES reads back.
	class CursorIcons : public qeltest::SoftwareDeviceTest
	{
	protected:
		//! A bank whose sprites 0 and 1 are 16 by 16: opaque white on the left or the right
		//! half, transparent on the other.
		QEL_HANDLE halves()
		{
			const QEL_HANDLE bank = QelAddSpriteBank("cursors");
			// White lies in columns 0 to 7 and 24 to 31. Cut at 16, the first rectangle has its
			// white on the left, and the second, from 16 to 32, has it in its own columns 8 to 15,
			// on the right.
			const QEL_HANDLE t = paintedTexture("cursor-halves", 32, 16, [](int x, int) {
				return x < 8 || x >= 24 ? video::SColor(255, 255, 255, 255)
				                        : video::SColor(0, 0, 0, 0);
			});
			QelAddSpriteBankTexture(bank, t);
			for (int half : {0, 1})
			{
				QelAddSpriteBankRectangle(bank, 16 * half, 0, 16 * half + 16, 16);
				// The index returned by QelAddSprite is used at once as the frame's sprite. half
				// is also the rectangle's index, because the bank starts empty and each turn adds
				// one rectangle.
				QelAddSpriteFrame(bank, QelAddSprite(bank, 0), 0, half);
			}
			return bank;
		}

		//! The white pixels of the pointer's cursor on the left and on the right of its middle.
		static std::pair<int, int> whiteSides()
		{
			QelSetCursorPosition(160, 120);
			qeltest::frames(2);
			const xwin::Image c = xwin::cursorImage();
			int left = 0, right = 0;
			// Only opaque white is counted, so transparent pixels add nothing. In an image 16
			// pixels wide the split falls between columns 7 and 8.
			for (int y = 0; y < c.height; ++y)
				for (int x = 0; x < c.width; ++x)
					if (c.at(x, y) == 0xffffffffu)
						(x < c.width / 2 ? left : right) += 1;
			return {left, right};
		}
	};

	TEST_F(CursorIcons, AddedIconIsNumberedAfterTheEnginesAndShowsItsSprite)
	{
		// Both skips stand before the first call that makes a cursor. GTEST_SKIP returns from the
		// test, so nothing below runs where the result could not be read or the program would be
		// stopped.
		if (xwin::cursorImage().empty())
			GTEST_SKIP() << "the window system's cursor cannot be read back here";
		if (EngineCursorsUnderSanitizer)
			GTEST_SKIP() << "the engine's cursor images free new[] memory with free()";
		const QEL_HANDLE bank = halves();
		const int icon = QelAddCursorIcon(bank, 0, 7, 7);
		// Added icons continue the engine's numbering: QEL_ECI_UP is its last icon, so the first
		// added one is 13 and the second 14.
		EXPECT_EQ(QEL_ECI_UP + 1, icon);
		EXPECT_EQ(QEL_ECI_UP + 2, QelAddCursorIcon(bank, 1, 0, 0));
		EXPECT_EQ(QEL_ECI_NORMAL, QelGetActiveCursorIcon()) << "adding does not show it";
		QelSetActiveCursorIcon(icon);
		EXPECT_EQ(icon, QelGetActiveCursorIcon());
		const std::pair<int, int> left = whiteSides();
		// Half of a 16 by 16 sprite is 8 columns of 16 rows, 128 pixels.
		EXPECT_EQ(8 * 16, left.first) << "the sprite's white half";
		EXPECT_EQ(0, left.second) << "its transparent half";

		// The icon changed to the other sprite shows once made active again.
		QelChangeCursorIcon(icon, bank, 1, 7, 7);
		QelSetActiveCursorIcon(icon);
		const std::pair<int, int> right = whiteSides();
		EXPECT_EQ(0, right.first);
		EXPECT_EQ(8 * 16, right.second);

		// An engine icon can take a sprite too.
		QelChangeCursorIcon(QEL_ECI_HAND, bank, 0, 0, 0);
		QelSetActiveCursorIcon(QEL_ECI_HAND);
		EXPECT_EQ(QEL_ECI_HAND, QelGetActiveCursorIcon());
		// Sprite 0 again, compared with the counts taken for the added icon. The last two
		// arguments are 0, 0 here and were 7, 7 there, which must not alter the picture.
		EXPECT_EQ(left, whiteSides());
	}

	TEST_F(CursorIcons, SpritesTheWindowSystemCannotTakeAreRefused)
	{
		const QEL_HANDLE bank = halves();
		// A frame cut past its texture's edge, and a sprite without frames.
		QelAddSpriteBankRectangle(bank, 20, 0, 40, 16);
		// halves() took rectangles 0 and 1 and sprites 0 and 1, so the rectangle above is number
		// 2, wide is sprite 2 and empty is sprite 3. The rectangle call names no texture; that 40
		// lies past a width of 32 is known only once a frame joins the two.
		const int wide = QelAddSprite(bank, 0);
		QelAddSpriteFrame(bank, wide, 0, 2);
		const int empty = QelAddSprite(bank, 0);
		const struct
		{
			std::function<int()> call;
			const char* says;
		} cases[] = {
		    {[&] { return QelAddCursorIcon(bank, wide, 0, 0); },
		     "rectangle (20, 0)-(40, 16) leaves its 32x16 texture"},
		    {[&] { return QelAddCursorIcon(bank, empty, 0, 0); }, "sprite 3 has no frames"},
		    {[&] { return QelAddCursorIcon(bank, 9, 0, 0); }, "sprite 9 is out of range (0 to 3)"},
		    {[&] {
			     // No icon has been added in this test, so the first number after the engine's own
			     // is still free and must be refused.
			     QelChangeCursorIcon(QEL_ECI_UP + 1, bank, 0, 0, 0);
			     return -1;
		     },
		     "13 is not a cursor icon"},
		    {[&] {
			     QelChangeCursorIcon(-1, bank, 0, 0, 0);
			     return -1;
		     },
		     "-1 is not a cursor icon"},
		    {[&] {
			     QelSetActiveCursorIcon(QEL_ECI_UP + 1);
			     return -1;
		     },
		     "13 is not a cursor icon"},
		};
		for (const auto& c : cases)
		{
			// Starts at 0 so that the rows that pass on a call's result must really deliver -1.
			int got = 0;
			const std::string out = qeltest::captureOutput([&] { got = c.call(); });
			EXPECT_EQ(-1, got) << c.says;
			EXPECT_NE(std::string::npos, out.find(c.says)) << out;
		}
		EXPECT_EQ(QEL_ECI_NORMAL, QelGetActiveCursorIcon()) << "the refusals changed nothing";
		// This check makes a real cursor, so it is left out under the sanitizer, while the
		// refusals above run in every build. Had a refused call added an icon, the number here
		// would be higher than QEL_ECI_UP + 1.
		if (!EngineCursorsUnderSanitizer)
		{
			EXPECT_EQ(QEL_ECI_UP + 1, QelAddCursorIcon(bank, 0, 0, 0)) << "nothing was added";
		}
	}
} // namespace
