// Device start and stop, the frame loop, statistics, the clock, feature queries, GUI text.
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "qeltest.h"

#include <chrono>
#include <clocale>
#include <cmath>
#include <thread>
#if !defined(_WIN32)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

using namespace irr;
using qeltest::grabWindow;
using qeltest::near;

namespace
{
	// Holds both sides as string objects so the length stays available for the failure message and
	// `in.c_str()` gives the terminated UTF-16 pointer that `qel::wide` takes.
	struct WideCase
	{
		std::u16string in;
		std::wstring out;
	};

	TEST(Glue, Utf16BecomesEngineWideStrings)
	{
		// Some literals are split in two because a hex escape takes every hex digit after it:
		// "\xD800b" would be read as one escape, since b is a digit, while "\xDC00z" ends by
		// itself. A `wchar_t` literal of U+1F600 is one character or a pair depending on the
		// platform, so one table serves both widths.
		const WideCase cases[] = {
		    {u"", L""},
		    {u"Hello World", L"Hello World"},
		    {u"Gr\u00fc\u00dfe \u20ac", L"Gr\u00fc\u00dfe \u20ac"},
		    {u"\U0001F600!", L"\U0001F600!"}, // surrogate pair
		    {u"a\xD800"
		     u"b",
		     L"a\xFFFD"
		     L"b"},                   // lone high surrogate
		    {u"\xDC00z", L"\xFFFDz"}, // lone low surrogate
		    {u"x\xD83D", L"x\xFFFD"}, // high surrogate at the end
		};
		for (const WideCase& c : cases)
		{
			const core::stringw converted = qel::wide(c.in.c_str());
			EXPECT_EQ(c.out, std::wstring(converted.c_str())) << "case of length " << c.in.size();
		}
		// A null pointer must give an empty string, not a crash.
		EXPECT_EQ(0u, qel::wide(nullptr).size());
	}

	TEST(Glue, WideStringsPastTheStackBufferConvertWhole)
	{
		// Lengths around the short-string buffer, and a megabyte, with a surrogate pair near the
		// buffer's end and a lone surrogate last.
		for (const size_t length : {255u, 256u, 257u, 1u << 20})
		{
			std::u16string in(length, u'a');
			std::wstring out(length, L'a');
			// The pair sits at 250 and 251 so that it stays clear of the last unit even at length
			// 255, where the final index is 254.
			in[250] = 0xD83D, in[251] = 0xDE00;
			// One wide character where wchar_t is 32-bit, the same pair where it is UTF-16.
			out.replace(250, 2, L"\U0001F600");
			// Replacing the last unit on both sides proves the tail was converted, not cut off.
			// With a 32-bit `wchar_t` the result is one shorter than the input: 256 units give 255
			// characters.
			in[length - 1] = 0xD800, out.back() = 0xFFFD;
			const qel::Wide converted = qel::wide(in.c_str());
			ASSERT_EQ(out.size(), converted.size()) << length;
			EXPECT_EQ(out, std::wstring(converted.c_str())) << length;
			// The engine string is built from the converted object, and its size shows that this
			// second step keeps the full length too.
			const core::stringw engine = converted;
			EXPECT_EQ(out.size(), engine.size()) << length;
		}
	}

	TEST(Glue, FlagsAndColoursReadTheLowByte)
	{
		// Only bits 0 to 7 decide: 256 and -256 have a low byte of 0 and read as false, 257 has a
		// low byte of 1 and reads as true.
		const struct
		{
			int value;
			bool flag;
		} flags[] = {{0, false}, {1, true}, {255, true}, {256, false}, {257, true}, {-256, false}};
		for (const auto& f : flags)
			EXPECT_EQ(f.flag, qel::flag(f.value)) << f.value;
		// The arguments run alpha, red, green, blue. 256 becomes 00, 511 becomes ff, 0x1200
		// becomes 00 and 255 stays ff, which packs to 0x00ff00ff.
		EXPECT_EQ(0x00ff00ffu, qel::color(256, 511, 0x1200, 255).color);
	}

	// Starts no device by itself, because each test picks its own driver index. `started` records
	// whether a device is still running and has to be stopped at the end.
	class DeviceTable : public ::testing::Test
	{
	protected:
		// Runs after a failed ASSERT as well, so a device left by an aborted test does not reach
		// the next one. A test that calls `QelStop` itself must clear `started` or start again,
		// otherwise the device would be stopped twice.
		void TearDown() override
		{
			if (started)
				QelStop();
		}
		bool start(int index, int stencil = 0, int vsync = 0)
		{
			// The null driver opens no window, so it alone goes without a display. The check is an
			// EXPECT because ASSERT cannot be used in a function that returns a value.
			if (index != QEL_EDT_NULL)
			{
				EXPECT_TRUE(qeltest::ensureDisplay());
			}
			started = QelStart(index, 160, 120, 32, 0, stencil, 0, vsync) == 1;
			return started;
		}
		bool started = false;
	};

	TEST_F(DeviceTable, BothSoftwareIndicesStartTheSoftwareRenderer)
	{
		for (int index : {int(QEL_EDT_SOFTWARE), int(QEL_EDT_SOFTWARE2)})
		{
			ASSERT_TRUE(start(index)) << index;
			EXPECT_EQ(video::EDT_SOFTWARE, qel::engine.driver->getDriverType()) << index;
			// Burning's video would report hardware transform and lighting.
			EXPECT_EQ(0, QelQueryFeature(QEL_EVDF_HARDWARE_TL)) << index;
			// The next round needs the previous device gone, and the cleared flag keeps `TearDown`
			// from stopping it again if that round fails to start.
			QelStop();
			started = false;
		}
	}

	TEST_F(DeviceTable, IndexSixIsBurningsVideo)
	{
		ASSERT_TRUE(start(QEL_EDT_BURNINGSVIDEO));
		EXPECT_EQ(video::EDT_BURNINGSVIDEO, qel::engine.driver->getDriverType());
	}

	TEST_F(DeviceTable, IndexThreeIsOpenGL)
	{
		ASSERT_TRUE(start(QEL_EDT_OPENGL));
		EXPECT_EQ(video::EDT_OPENGL, qel::engine.driver->getDriverType());
	}

	TEST_F(DeviceTable, UnavailableAndUnknownIndicesCreateNothing)
	{
#if defined(_WIN32)
		// The Windows engine has its Direct3D 9 driver (tests/windows/direct3d9_test.cpp).
		for (int index : {int(QEL_EDT_DIRECT3D8), -1, 7, 1000})
#else
		for (int index : {int(QEL_EDT_DIRECT3D8), int(QEL_EDT_DIRECT3D9), -1, 7, 1000})
#endif
		{
			// Cleared first, so that the null check after the call speaks for this index and not
			// for an earlier state.
			qel::engine.device = nullptr;
			EXPECT_EQ(0, QelStart(index, 160, 120, 32, 0, 0, 0, 0)) << index;
			EXPECT_EQ(nullptr, qel::engine.device) << index;
		}
	}

	TEST_F(DeviceTable, StencilFlagReadsTheLowByte)
	{
		ASSERT_TRUE(start(QEL_EDT_OPENGL, 256));
		EXPECT_EQ(0, QelQueryFeature(QEL_EVDF_STENCIL_BUFFER));
		// `started` needs no reset here, since the next `start` overwrites it whether or not it
		// succeeds.
		QelStop();
		ASSERT_TRUE(start(QEL_EDT_OPENGL, 257));
		EXPECT_EQ(1, QelQueryFeature(QEL_EVDF_STENCIL_BUFFER));
	}

	TEST_F(DeviceTable, VerticalSyncIsAHintWhereTheServerCannotSwapControl)
	{
		ASSERT_TRUE(start(QEL_EDT_OPENGL, 0, 1));
		// Asks for vertical sync and then only requires that the start succeeds and that frames
		// arrive: the green clear colour must show at (80, 60), the middle of the 160 by 120
		// window.
		qeltest::frames(3, {}, 0, 255, 0);
		const xwin::Image shot = grabWindow();
		ASSERT_FALSE(shot.empty());
		EXPECT_TRUE(near(shot.at(80, 60), 0x00ff00));
	}

	TEST_F(DeviceTable, StartsAgainAfterStop)
	{
		for (int round = 0; round < 3; ++round)
		{
			ASSERT_TRUE(start(QEL_EDT_SOFTWARE)) << round;
			qeltest::frames(1);
			QelStop();
			started = false;
		}
		// Ends on a different driver to show that nothing from the software rounds stands in its
		// way; `TearDown` stops this one.
		ASSERT_TRUE(start(QEL_EDT_NULL));
	}

	TEST_F(DeviceTable, FeaturesTranslateByName)
	{
		ASSERT_TRUE(start(QEL_EDT_OPENGL));
		const struct
		{
			int query;
			video::E_VIDEO_DRIVER_FEATURE engine;
		} features[] = {{QEL_EVDF_RENDER_TO_TARGET, video::EVDF_RENDER_TO_TARGET},
		                {QEL_EVDF_ARB_GLSL, video::EVDF_ARB_GLSL},
		                {QEL_EVDF_HLSL, video::EVDF_HLSL},
		                {QEL_EVDF_TEXTURE_NPOT, video::EVDF_TEXTURE_NPOT},
		                {QEL_EVDF_FRAMEBUFFER_OBJECT, video::EVDF_FRAMEBUFFER_OBJECT}};
		// Compares with the engine's own answer, not a fixed value, because most of these features
		// depend on the graphics driver of the machine.
		for (const auto& f : features)
			EXPECT_EQ(qel::engine.driver->queryFeature(f.engine) ? 1 : 0, QelQueryFeature(f.query))
			    << f.query;
		// One feature must really be present, or the loop above could pass with every answer being
		// 0.
		EXPECT_EQ(1, QelQueryFeature(QEL_EVDF_FRAMEBUFFER_OBJECT));
		EXPECT_EQ(0, QelQueryFeature(22));
		EXPECT_EQ(0, QelQueryFeature(-1));
	}

	class NullDevice : public qeltest::NullDeviceTest
	{
	};

	TEST_F(NullDevice, GlobalsAreSetAndTheDefaultMaterialIsUnlit)
	{
		// Must be an ASSERT, as the lines below dereference the device.
		ASSERT_NE(nullptr, qel::engine.device);
		EXPECT_EQ(qel::engine.device->getVideoDriver(), qel::engine.driver);
		EXPECT_EQ(qel::engine.device->getSceneManager(), qel::engine.smgr);
		EXPECT_EQ(qel::engine.device->getGUIEnvironment(), qel::engine.guienv);
		EXPECT_EQ(video::EDT_NULL, qel::engine.driver->getDriverType());
	}

	TEST_F(NullDevice, TimeIsTheEngineVirtualClock)
	{
		ITimer* timer = qel::engine.device->getTimer();
		// With the virtual clock stopped, time stays at the value set, so two reads in a row can
		// be compared exactly.
		timer->stop();
		timer->setTime(5000);
		EXPECT_EQ(5000u, QelGetTime());
		EXPECT_EQ(5000u, QelGetTime());
		timer->setTime(123456);
		EXPECT_EQ(123456u, QelGetTime());
	}

	TEST_F(NullDevice, RealTimeIsTheSystemsAndSleepWaitsForIt)
	{
		const unsigned before = QelGetRealTime();
#if !defined(_WIN32)
		// The engine's Windows timer counts from the system's start, not the epoch.
		const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
		                     std::chrono::system_clock::now().time_since_epoch())
		                     .count();
		// Adding 50 before the unsigned comparison accepts a difference from -50 to 50 ms. A clock
		// 10 ms later gives 60 and passes; one 60 ms behind gives -10, which wraps to a huge
		// number and fails.
		EXPECT_LE(static_cast<unsigned>(now) - before + 50u, 100u)
		    << "the wall clock's milliseconds, wrapped to 32 bits";
#endif
		ITimer* timer = qel::engine.device->getTimer();
		// Stopping the virtual clock first shows that the sleep and the real time do not depend on
		// it. The unsigned subtraction below stays right even if the counter wraps in between.
		timer->stop();
		QelSleep(40);
		EXPECT_GE(QelGetRealTime() - before, 40u);
		EXPECT_EQ(qel::engine.device->getTimer()->getRealTime() / 1000, QelGetRealTime() / 1000);
		// One value is below the accepted range and one above it. Each must print a message and
		// return within a second, so neither -1 taken as a huge unsigned wait nor a full minute of
		// sleep can pass.
		for (int refused : {-1, 60001})
		{
			const unsigned start = QelGetRealTime();
			const std::string out = qeltest::captureOutput([&] { QelSleep(refused); });
			EXPECT_NE(std::string::npos, out.find("QelSleep: sleep")) << out;
			EXPECT_LT(QelGetRealTime() - start, 1000u) << "refused at once";
		}
	}

	TEST_F(NullDevice, TransparentZWriteSetsTheSceneParameter)
	{
		io::IAttributes* parameters = qel::engine.smgr->getParameters();
		// Checked before the call, so that the later true is known to come from it.
		EXPECT_FALSE(parameters->getAttributeAsBool(scene::ALLOW_ZWRITE_ON_TRANSPARENT));
		QelTransparentZWrite();
		EXPECT_TRUE(parameters->getAttributeAsBool(scene::ALLOW_ZWRITE_ON_TRANSPARENT));
		EXPECT_STREQ("Allow_ZWrite_On_Transparent", scene::ALLOW_ZWRITE_ON_TRANSPARENT);
	}

	TEST_F(NullDevice, StatisticsAndCaptionForwardToTheEngine)
	{
		// Without a window the caption has nowhere to go, and setting one must not fail.
		QelSetWindowCaption(u"Caption \U0001F600");
		qeltest::frames(2);
		EXPECT_EQ(0u, QelGetPrimitivesDrawn());
	}

	TEST_F(NullDevice, FramesPerSecondCountFramesOverTheEnginesPeriod)
	{
		// The engine counts frames on the wall clock in periods of at least 1.5 s and reports
		// 60 until its first frame; that first frame closes a period begun at time 0, so the
		// count reads 1 until the first real period ends.
		using Clock = std::chrono::system_clock;
		const auto ms = [](Clock::time_point t) {
			return std::chrono::duration<double, std::milli>(t.time_since_epoch()).count();
		};
		// Must be read before any frame is drawn, because the first frame already changes the
		// value.
		EXPECT_EQ(60, QelGetFPS());
		// The engine's own timestamps cannot be seen, so clock reads on both sides of a frame
		// enclose them. The first frame opens the measured period and the last one closes it.
		const double firstBefore = ms(Clock::now());
		qeltest::frames(1);
		const double firstAfter = ms(Clock::now());
		ASSERT_EQ(1, QelGetFPS());

		int counted = 0;
		double lastBefore = firstAfter, lastAfter = firstAfter;
		// The value leaves 1 when the first real period ends. The limit of 5000 ms keeps the loop
		// from running forever if it never does.
		while (QelGetFPS() == 1 && lastAfter - firstBefore < 5000)
		{
			std::this_thread::sleep_for(std::chrono::milliseconds(5));
			lastBefore = ms(Clock::now());
			qeltest::frames(1);
			lastAfter = ms(Clock::now());
			// The first frame is not counted here, since it belongs to the period it closed.
			++counted;
		}
		// The engine's clock reads whole milliseconds: its period lies within these bounds.
		const double shortest = lastBefore - firstAfter - 1, longest = lastAfter - firstBefore + 1;
		ASSERT_GE(longest, 1500.0);
		ASSERT_GT(counted, 10);
		// The longest possible period gives the lowest rate and the shortest the highest, both
		// rounded up. For example, 290 frames in 1501 to 1506 ms allow 194 at most and 193 at
		// least.
		const int low = static_cast<int>(std::ceil(1000.0 * counted / longest));
		const int high = static_cast<int>(std::ceil(1000.0 * counted / shortest));
		EXPECT_GE(QelGetFPS(), low) << counted << " frames in " << shortest << " to " << longest;
		EXPECT_LE(QelGetFPS(), high) << counted << " frames in " << shortest << " to " << longest;
	}

	class SoftwareWindow : public qeltest::SoftwareDeviceTest
	{
	};

	TEST_F(SoftwareWindow, CaptionReachesTheWindowInFullUnicode)
	{
		const struct
		{
			std::u16string caption;
			std::string utf8;
		} cases[] = {
		    {u"Hello World", "Hello World"},
		    {u"Gr\u00fc\u00dfe", "Gr\xc3\xbc\xc3\x9f"
		                         "e"},                           // Latin-1
		    {u"\u20ac 5", "\xe2\x82\xac 5"},                     // beyond Latin-1
		    {u"Caption \U0001F600", "Caption \xf0\x9f\x98\x80"}, // a surrogate pair
		    {u"", ""},
		};
		// The captions go to the same window one after another, so the empty one at the end also
		// shows that an old caption is removed.
		for (const auto& c : cases)
		{
			QelSetWindowCaption(c.caption.c_str());
			EXPECT_EQ(c.utf8, qeltest::windowCaption()) << c.utf8;
		}
		// The program's own locale is left as it was.
		EXPECT_STREQ("C", std::setlocale(LC_CTYPE, nullptr));
	}

#if !defined(_WIN32)
	TEST_F(SoftwareWindow, ResizableWindowDropsItsFixedSizeHints)
	{
		// The window manager reads the size hints: equal minimum and maximum keep the size.
		auto fixed = [] {
			// A separate connection reads the hints held by the X server, not any state kept
			// inside the engine. That is why a frame is run after each change before asking.
			Display* display = XOpenDisplay(nullptr);
			XSizeHints hints{};
			long supplied = 0;
			const Status got =
			    XGetWMNormalHints(display, qeltest::inputWindow(), &hints, &supplied);
			XCloseDisplay(display);
			return got && (hints.flags & PMinSize) && (hints.flags & PMaxSize) &&
			       hints.min_width == hints.max_width && hints.min_height == hints.max_height;
		};
		QelSetWindowResizable(0);
		qeltest::frames(1);
		EXPECT_TRUE(fixed());
		QelSetWindowResizable(1);
		qeltest::frames(1);
		EXPECT_FALSE(fixed());
		QelSetWindowResizable(256); // the low byte: 0
		qeltest::frames(1);
		EXPECT_TRUE(fixed());
	}
#endif

	TEST_F(SoftwareWindow, ClearColourWrapsComponentsToTheirLowByte)
	{
		// 255 + 256 and 511 both wrap to 255 and 0x300 wraps to 0, so the window must be magenta.
		// Two opposite corners are sampled to show that the clear covers all of it.
		qeltest::frames(2, {}, 255 + 256, 0x300, 511);
		const xwin::Image shot = grabWindow("clear_colour.png");
		ASSERT_EQ(Width, shot.width);
		EXPECT_TRUE(near(shot.at(10, 10), 0xff00ff)) << std::hex << shot.at(10, 10);
		EXPECT_TRUE(near(shot.at(Width - 5, Height - 5), 0xff00ff));
	}

	TEST_F(SoftwareWindow, StaticTextShowsOneLineAtTheTopLeft)
	{
		// The four numbers are the left, top, right and bottom edges, not a position and a size:
		// the element is 196 wide and 16 high.
		const QEL_HANDLE text = QelAddStaticText(u"Hello World", 4, 0, 200, 16, 0, 0);
		ASSERT_NE(0u, text);
		auto* element = qel::object<gui::IGUIStaticText>(text);
		EXPECT_EQ(core::rect<s32>(4, 0, 200, 16), element->getAbsolutePosition());
		EXPECT_FALSE(element->isWordWrapEnabled());
		EXPECT_STREQ(L"Hello World", element->getText());
		qeltest::frames(
		    2, [] { QelDrawGUI(); }, 255, 255, 255);
		const xwin::Image shot = grabWindow("static_text.png");
		int inside = 0, outside = 0;
		// Counts each pixel that clearly differs from the white background, with a tolerance of 60
		// for faint edges. Some must lie inside the rectangle, and a single one outside means the
		// text wrapped or was misplaced.
		for (int y = 0; y < shot.height; ++y)
			for (int x = 0; x < shot.width; ++x)
				if (!near(shot.at(x, y), 0xffffff, 60))
					(x >= 4 && x < 200 && y < 16 ? inside : outside)++;
		EXPECT_GT(inside, 20);
		EXPECT_EQ(0, outside);
	}

	class OpenGLWindow : public qeltest::OpenGLDeviceTest
	{
	};

	TEST_F(OpenGLWindow, SceneToTextureLeavesTheScreenClearedToBlack)
	{
		video::ITexture* target =
		    qel::engine.driver->addRenderTargetTexture(core::dimension2d<u32>(64, 64), "rt");
		ASSERT_NE(nullptr, target);
		// The frame is cleared to white, so black in the middle of the window must come from the
		// call in the callback.
		qeltest::frames(
		    2, [&] { QelDrawSceneToTexture(qel::handle(target)); }, 255, 255, 255);
		const xwin::Image shot = grabWindow("scene_to_texture.png");
		EXPECT_TRUE(near(shot.at(Width / 2, Height / 2), 0x000000))
		    << std::hex << shot.at(Width / 2, Height / 2);
	}
} // namespace
