// The cursor's position, visibility and icon, on a window of the software driver.
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "qeltest.h"

using namespace irr;

namespace
{
	class Cursor : public qeltest::SoftwareDeviceTest
	{
	};

	TEST_F(Cursor, PositionRoundTripsInWindowPixels)
	{
		const struct
		{
			int x, y;
		} places[] = {{100, 50}, {0, 0}, {319, 239}, {7, 200}};
		for (const auto& p : places)
		{
			QelSetCursorPosition(p.x, p.y);
			// A frame runs between the move and the reading, so the device can take in what the
			// window system reports.
			qeltest::frames(1);
			// -1 is not among the places, so a position that was not written cannot pass.
			int x = -1, y = -1;
			ASSERT_EQ(1, QelGetCursorPosition(&x, &y));
			EXPECT_EQ(p.x, x);
			EXPECT_EQ(p.y, y);
			// The engine's own reading agrees.
			EXPECT_EQ(core::position2d<s32>(p.x, p.y),
			          qel::engine.device->getCursorControl()->getPosition());
		}
		// Both pointers must be checked before either is written: x is valid here, and a write
		// made before y was checked would replace the -1.
		int x = -1;
		const std::string out =
		    qeltest::captureOutput([&] { EXPECT_EQ(0, QelGetCursorPosition(&x, nullptr)); });
		EXPECT_NE(std::string::npos, out.find("QelGetCursorPosition: y is NULL")) << out;
		EXPECT_EQ(-1, x) << "nothing written";
	}

	TEST_F(Cursor, VisibilityFollowsHideAndShow)
	{
		EXPECT_EQ(1, QelIsCursorVisible());
		QelHideMouse();
		EXPECT_EQ(0, QelIsCursorVisible());
		QelShowMouse();
		EXPECT_EQ(1, QelIsCursorVisible());
	}

	TEST_F(Cursor, EveryEngineIconCanBeMadeActiveAndOthersAreRefused)
	{
		EXPECT_EQ(QEL_ECI_NORMAL, QelGetActiveCursorIcon());
		for (int icon = QEL_ECI_NORMAL; icon <= QEL_ECI_UP; ++icon)
		{
			QelSetActiveCursorIcon(icon);
			EXPECT_EQ(icon, QelGetActiveCursorIcon());
			EXPECT_EQ(icon, int(qel::engine.device->getCursorControl()->getActiveIcon()));
		}
		// Neither the normal icon nor the last one of the loop, so a refused call that reset the
		// icon or changed it would show.
		QelSetActiveCursorIcon(QEL_ECI_HAND);
		// 13 is the first number after QEL_ECI_UP; the others lie below the range and far above
		// it.
		for (int icon : {-1, 13, 1000})
		{
			const std::string out = qeltest::captureOutput([&] { QelSetActiveCursorIcon(icon); });
			EXPECT_NE(std::string::npos, out.find("QelSetActiveCursorIcon: ")) << out;
			EXPECT_EQ(QEL_ECI_HAND, QelGetActiveCursorIcon());
		}
	}
} // namespace
