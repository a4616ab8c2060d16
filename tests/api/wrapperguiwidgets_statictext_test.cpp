// Static texts under any parent: their background, their text's place, and elements that draw
// beyond their parent, read back from the software renderer's window.
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "qeltest.h"

#include <IGUIStaticText.h>

#include <functional>

using namespace irr;
using qeltest::near;

namespace
{
	class StaticText : public qeltest::SoftwareDeviceTest
	{
	protected:
		//! The window after two frames of the GUI on black.
		xwin::Image drawn(const std::string& name)
		{
			qeltest::frames(2, [] { QelDrawGUI(); });
			return qeltest::grabWindow(name);
		}

		//! Pixels of the rectangle [x0, x1) x [y0, y1) near the colour.
		static int count(const xwin::Image& s, int x0, int y0, int x1, int y1, uint32_t rgb)
		{
			int n = 0;
			for (int y = y0; y < y1; ++y)
				for (int x = x0; x < x1; ++x)
					n += near(s.at(x, y), rgb, 12);
			return n;
		}
	};

	TEST_F(StaticText, UnderItsParentWithItsIdAndTheBackgroundItIsGiven)
	{
		const QEL_HANDLE holder = QelAddGUIStaticText(u"", 100, 50, 200, 150, 0, 0, 0, 7, 0);
		ASSERT_NE(0u, holder);
		const QEL_HANDLE swatch = QelAddGUIStaticText(nullptr, 10, 10, 50, 40, 0, 0, holder, 8, 1);
		ASSERT_NE(0u, swatch);
		EXPECT_EQ(holder, QelGetGUIParent(swatch));
		EXPECT_EQ(8, QelGetGUIId(swatch));
		QelSetGUIStaticTextBackground(swatch, 255, 0, 200, 0);
		const xwin::Image s = drawn("static_text_background.png");
		// The swatch fills (110, 60) to (150, 90) in the window, in its colour; the empty holder
		// draws nothing of its own.
		EXPECT_EQ(40 * 30, count(s, 110, 60, 150, 90, 0x00c800));
		EXPECT_EQ(0, count(s, 160, 100, 200, 150, 0x00c800));
		EXPECT_EQ(100 * 100 - 40 * 30, count(s, 100, 50, 200, 150, 0x000000));
		const std::string out =
		    qeltest::captureOutput([&] { QelSetGUIStaticTextBackground(holder, 1, 2, 3, 4); });
		EXPECT_EQ("", out) << "any static text takes a background";
		const QEL_HANDLE button = QelAddGUIButton(0, 0, 10, 10, 0, -1, u"b", nullptr);
		const std::string refused =
		    qeltest::captureOutput([&] { QelSetGUIStaticTextBackground(button, 255, 1, 2, 3); });
		EXPECT_NE(std::string::npos, refused.find("is not a static text")) << refused;
	}

	TEST_F(StaticText, AlignmentPlacesTheText)
	{
		struct Case
		{
			int horizontal, vertical;
			// Where the text's ink must be: the left or right half, the top or bottom half.
			bool right, bottom;
		} cases[] = {{EGUIA_UPPERLEFT, EGUIA_UPPERLEFT, false, false},
		             {EGUIA_LOWERRIGHT, EGUIA_LOWERRIGHT, true, true},
		             {EGUIA_LOWERRIGHT, EGUIA_UPPERLEFT, true, false}};
		const QEL_HANDLE text = QelAddGUIStaticText(u"on", 20, 20, 220, 120, 0, 0, 0, -1, 0);
		QelSetGUIOverrideColor(text, 255, 255, 255, 255);
		for (const Case& c : cases)
		{
			QelSetGUIStaticTextAlignment(text, c.horizontal, c.vertical);
			const xwin::Image s = drawn("static_text_alignment.png");
			const int left = count(s, 20, 20, 120, 120, 0xffffff);
			const int right = count(s, 120, 20, 220, 120, 0xffffff);
			const int top = count(s, 20, 20, 220, 70, 0xffffff);
			const int bottom = count(s, 20, 70, 220, 120, 0xffffff);
			EXPECT_GT(c.right ? right : left, 10) << c.horizontal << " " << c.vertical;
			EXPECT_EQ(0, c.right ? left : right) << c.horizontal << " " << c.vertical;
			EXPECT_GT(c.bottom ? bottom : top, 10) << c.horizontal << " " << c.vertical;
			EXPECT_EQ(0, c.bottom ? top : bottom) << c.horizontal << " " << c.vertical;
		}
		// Centred text has ink on both sides of the middle.
		QelSetGUIStaticTextAlignment(text, EGUIA_CENTER, EGUIA_CENTER);
		const xwin::Image s = drawn("static_text_centred.png");
		EXPECT_GT(count(s, 20, 20, 120, 120, 0xffffff), 5);
		EXPECT_GT(count(s, 120, 20, 220, 120, 0xffffff), 5);
		const std::string out = qeltest::captureOutput(
		    [&] { QelSetGUIStaticTextAlignment(text, EGUIA_SCALE, EGUIA_CENTER); });
		EXPECT_NE(std::string::npos, out.find("QelSetGUIStaticTextAlignment: ")) << out;
	}

	TEST_F(StaticText, NotClippedItDrawsBeyondItsParent)
	{
		// A 20 by 20 holder with a 60 by 60 filled child: clipped, only the holder's square shows.
		const QEL_HANDLE holder = QelAddGUIStaticText(u"", 40, 40, 60, 60, 0, 0, 0, -1, 0);
		const QEL_HANDLE big = QelAddGUIStaticText(u"", 0, 0, 60, 60, 0, 0, holder, -1, 1);
		QelSetGUIStaticTextBackground(big, 255, 200, 0, 0);
		const int clipped = count(drawn("clipped.png"), 0, 0, 320, 240, 0xc80000);
		EXPECT_EQ(20 * 20, clipped);
		QelSetGUINotClipped(big, 1);
		EXPECT_EQ(60 * 60, count(drawn("not_clipped.png"), 0, 0, 320, 240, 0xc80000));
		QelSetGUINotClipped(big, 256); // the low byte: clipped again
		EXPECT_EQ(20 * 20, count(drawn("clipped_again.png"), 0, 0, 320, 240, 0xc80000));
	}
} // namespace
