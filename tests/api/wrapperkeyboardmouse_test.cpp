// Polled key and mouse input: the rings through the receiver itself, and real input sent to the
// window under the private X server.
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "qeltest.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <X11/Xlib.h>
#endif

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace
{
	// Checks polled key and mouse input at two levels. The ring tests hand made-up events straight
	// to the receiver's OnEvent and compare the records and the ring indices; the other tests send
	// real input to the window, pump the engine so that it dispatches it, and then drain the
	// rings. Both levels copy the library's records into small comparable structs, so whole
	// sequences can be compared in arrival order. The rings are shared global state, so a test has
	// to drain what it caused before it checks the next step.
	struct Key
	{
		uint32_t key, direction, flags;
		bool operator==(const Key& o) const
		{
			return key == o.key && direction == o.direction && flags == o.flags;
		}
	};

	struct Mouse
	{
		uint32_t action;
		float delta;
		int x, y;
		// The exact comparison of delta works because the wheel values used here, such as -2.5 and
		// 1, have exact float forms.
		bool operator==(const Mouse& o) const
		{
			return action == o.action && delta == o.delta && x == o.x && y == o.y;
		}
	};

	// GoogleTest prints mismatching records through this operator. The stream keeps its number
	// base, so it is set back to decimal after the key code.
	std::ostream& operator<<(std::ostream& out, const Key& k)
	{
		return out << "{key 0x" << std::hex << k.key << std::dec << " dir " << k.direction
		           << " flags " << k.flags << "}";
	}

	std::ostream& operator<<(std::ostream& out, const Mouse& m)
	{
		return out << "{action " << m.action << " delta " << m.delta << " at " << m.x << "," << m.y
		           << "}";
	}

	// Drains the key ring, oldest record first. The loop asks for availability before each read,
	// because reading an empty ring yields a blank record that would otherwise end up in the
	// result.
	std::vector<Key> readKeys()
	{
		std::vector<Key> keys;
		while (QelKeyEventAvailable())
		{
			const QEL_KEY_EVENT* k = QelReadKeyEvent();
			// The fields are copied at once, so the result does not depend on how long the
			// returned record stays valid.
			keys.push_back({k->key, k->direction, k->flags});
		}
		return keys;
	}

	std::vector<Mouse> readMice()
	{
		std::vector<Mouse> mice;
		while (QelMouseEventAvailable())
		{
			const QEL_MOUSE_EVENT* m = QelReadMouseEvent();
			mice.push_back({m->action, m->delta, m->x, m->y});
		}
		return mice;
	}

	irr::SEvent keyEvent(irr::EKEY_CODE code, bool down, bool shift = false, bool control = false)
	{
		irr::SEvent event;
		event.EventType = irr::EET_KEY_INPUT_EVENT;
		event.KeyInput.Char = 0;
		event.KeyInput.Key = code;
		event.KeyInput.PressedDown = down;
		event.KeyInput.Shift = shift;
		event.KeyInput.Control = control;
		return event;
	}

	// Builds a mouse event with no modifiers and no buttons held. A wheel value can be given for
	// any kind, which lets a test plant a stale one on a press or a move.
	irr::SEvent mouseEvent(irr::EMOUSE_INPUT_EVENT kind, int x, int y, float wheel = 0.0f)
	{
		irr::SEvent event;
		event.EventType = irr::EET_MOUSE_INPUT_EVENT;
		event.MouseInput.Event = kind;
		event.MouseInput.X = x;
		event.MouseInput.Y = y;
		event.MouseInput.Wheel = wheel;
		event.MouseInput.Shift = false;
		event.MouseInput.Control = false;
		event.MouseInput.ButtonStates = 0;
		return event;
	}

	// ---------------------------------------------------------------- rings, through the receiver

	class Rings : public qeltest::NullDeviceTest
	{
	};

	TEST_F(Rings, EmptyRingsGiveTheAllZeroBlankRecords)
	{
		// The second round shows that reading an empty ring changes neither its state nor the
		// blank record.
		for (int round = 0; round < 2; ++round)
		{
			EXPECT_EQ(0, QelKeyEventAvailable());
			const QEL_KEY_EVENT* key = QelReadKeyEvent();
			// The address is compared as well as the content: an empty ring hands out the shared
			// blank record, not a null pointer.
			EXPECT_EQ(&keyblank, key);
			EXPECT_EQ((Key{0, 0, 0}), (Key{key->key, key->direction, key->flags}));

			EXPECT_EQ(0, QelMouseEventAvailable());
			const QEL_MOUSE_EVENT* mouse = QelReadMouseEvent();
			EXPECT_EQ(&mouseblank, mouse);
			EXPECT_EQ((Mouse{0, 0.0f, 0, 0}),
			          (Mouse{mouse->action, mouse->delta, mouse->x, mouse->y}));
		}
		EXPECT_EQ(uiReadKeyEvent, uiWriteKeyEvent);
		EXPECT_EQ(uiReadMouseEvent, uiWriteMouseEvent);
	}

	TEST_F(Rings, KeyRecordsCarryCodeDirectionAndModifierBits)
	{
		// Direction is 1 for a press and 0 for a release. Shift adds 1 to the flags and control
		// adds 2, so a release with both held gives flags 3.
		const struct
		{
			irr::SEvent event;
			Key record;
		} cases[] = {
		    {keyEvent(irr::KEY_KEY_A, true), {0x41, 1, 0}},
		    {keyEvent(irr::KEY_KEY_A, false, true), {0x41, 0, 1}},
		    {keyEvent(irr::KEY_F12, true, false, true), {0x7B, 1, 2}},
		    {keyEvent(irr::KEY_OEM_CLEAR, false, true, true), {0xFE, 0, 3}},
		};
		for (const auto& c : cases)
			EXPECT_TRUE(qel::engine.receiver.OnEvent(c.event));
		const std::vector<Key> keys = readKeys();
		// Has to stop the test on a mismatch, since the loop below uses the same index for cases,
		// which has four entries.
		ASSERT_EQ(4u, keys.size());
		for (size_t i = 0; i < keys.size(); ++i)
			EXPECT_EQ(cases[i].record, keys[i]) << i;
		EXPECT_EQ(0, QelMouseEventAvailable());
	}

	TEST_F(Rings, MouseRecordsCarryKindWheelAndPosition)
	{
		EXPECT_TRUE(qel::engine.receiver.OnEvent(mouseEvent(irr::EMIE_MOUSE_WHEEL, 3, 4, -2.5f)));
		// The engine leaves the wheel value stale on other kinds: it must not show up as delta.
		EXPECT_TRUE(qel::engine.receiver.OnEvent(
		    mouseEvent(irr::EMIE_RMOUSE_PRESSED_DOWN, -7, 900, -1.0f)));
		EXPECT_TRUE(qel::engine.receiver.OnEvent(mouseEvent(irr::EMIE_MOUSE_MOVED, 10, 20, 5.0f)));
		const std::vector<Mouse> expected = {{QEL_EMIE_MOUSE_WHEEL, -2.5f, 3, 4},
		                                     {QEL_EMIE_RMOUSE_PRESSED_DOWN, 0.0f, -7, 900},
		                                     {QEL_EMIE_MOUSE_MOVED, 0.0f, 10, 20}};
		EXPECT_EQ(expected, readMice());
		EXPECT_EQ(0, QelKeyEventAvailable());
	}

	TEST_F(Rings, ClickCountKindsAndOtherEventsAreHandledButNotQueued)
	{
		// Runs from the first double-click kind to the end of the enumeration. The receiver
		// reports each one as handled, yet the checks at the end find nothing in the mouse ring.
		for (int kind = irr::EMIE_LMOUSE_DOUBLE_CLICK; kind < irr::EMIE_COUNT; ++kind)
			EXPECT_TRUE(qel::engine.receiver.OnEvent(
			    mouseEvent(static_cast<irr::EMOUSE_INPUT_EVENT>(kind), 1, 1)))
			    << kind;

		irr::SEvent log;
		log.EventType = irr::EET_LOG_TEXT_EVENT;
		log.LogEvent.Text = "swallowed";
		log.LogEvent.Level = irr::ELL_INFORMATION;
		EXPECT_TRUE(qel::engine.receiver.OnEvent(log));

		// GUI events are never absorbed (a window would not close), and one without an element
		// is not queued.
		irr::SEvent gui;
		gui.EventType = irr::EET_GUI_EVENT;
		gui.GUIEvent.Caller = nullptr;
		gui.GUIEvent.Element = nullptr;
		gui.GUIEvent.EventType = irr::gui::EGET_BUTTON_CLICKED;
		EXPECT_FALSE(qel::engine.receiver.OnEvent(gui));
		EXPECT_EQ(0, QelGUIEventAvailable());

		irr::SEvent user;
		user.EventType = irr::EET_USER_EVENT;
		user.UserEvent.UserData1 = 1;
		user.UserEvent.UserData2 = 2;
		EXPECT_TRUE(qel::engine.receiver.OnEvent(user));

		EXPECT_EQ(0, QelMouseEventAvailable());
		EXPECT_EQ(0, QelKeyEventAvailable());
	}

	TEST_F(Rings, ThreeHundredEventsLeaveTheNewest255InArrivalOrder)
	{
		const int total = 300;
		for (int i = 0; i < total; ++i)
		{
			// The codes stay within 1 to 200 and the direction alternates, so neighbouring records
			// differ and a lost or swapped one shows up.
			qel::engine.receiver.OnEvent(
			    keyEvent(static_cast<irr::EKEY_CODE>(i % 200 + 1), i % 2 == 0));
			qel::engine.receiver.OnEvent(mouseEvent(irr::EMIE_MOUSE_MOVED, i, -i));
		}
		// Both write indices went round once; each read index sits just past it.
		EXPECT_EQ(44u, uiWriteKeyEvent);
		// The indices run over 256 slots: 300 writes leave the write index at 300 - 256 = 44. The
		// slot after it, 45, holds the oldest record still kept, because one slot stays unused.
		EXPECT_EQ(45u, uiReadKeyEvent);
		EXPECT_EQ(44u, uiWriteMouseEvent);
		EXPECT_EQ(45u, uiReadMouseEvent);

		const std::vector<Key> keys = readKeys();
		const std::vector<Mouse> mice = readMice();
		ASSERT_EQ(255u, keys.size());
		ASSERT_EQ(255u, mice.size());
		for (int j = 0; j < 255; ++j)
		{
			// The first 45 events, 0 to 44, were overwritten. For j = 0 this gives event 45: key
			// 46, a release, and a mouse position of 45, -45.
			const int i = total - 255 + j;
			EXPECT_EQ((Key{uint32_t(i % 200 + 1), i % 2 == 0 ? 1u : 0u, 0}), keys[j]) << j;
			EXPECT_EQ((Mouse{QEL_EMIE_MOUSE_MOVED, 0.0f, i, -i}), mice[j]) << j;
		}
		EXPECT_EQ(44u, uiReadKeyEvent);
		EXPECT_EQ(44u, uiReadMouseEvent);

		// Reading goes on across the end of the array.
		for (int i = 0; i < 250; ++i)
			qel::engine.receiver.OnEvent(keyEvent(irr::KEY_KEY_Z, true));
		qel::engine.receiver.OnEvent(keyEvent(irr::KEY_KEY_Y, false));
		// 251 more writes from index 44 reach 295, which wraps to 39. That is fewer than 255
		// unread records, so this time nothing is dropped.
		EXPECT_EQ(39u, uiWriteKeyEvent);
		const std::vector<Key> more = readKeys();
		ASSERT_EQ(251u, more.size());
		EXPECT_EQ((Key{0x59, 0, 0}), more.back());
		EXPECT_EQ(&keyblank, QelReadKeyEvent());
	}

	TEST_F(Rings, AFullRingKeepsExactly255)
	{
		// Equal indices mean an empty ring, so 255 records are the most it can hold. The 256th
		// write wraps the write index to 0, where the read index still stands, and pushes that on
		// to 1.
		for (int i = 0; i < 255; ++i)
			qel::engine.receiver.OnEvent(mouseEvent(irr::EMIE_MOUSE_MOVED, i, 0));
		EXPECT_EQ(0u, uiReadMouseEvent); // nothing dropped yet
		qel::engine.receiver.OnEvent(mouseEvent(irr::EMIE_MOUSE_MOVED, 255, 0));
		EXPECT_EQ(1u, uiReadMouseEvent); // the oldest (x 0) gave way
		const std::vector<Mouse> mice = readMice();
		ASSERT_EQ(255u, mice.size());
		EXPECT_EQ(1, mice.front().x);
		EXPECT_EQ(255, mice.back().x);
	}

	// ---------------------------------------------------------------- real input under X

	//! Real input in xdotool's words (xdotool on X11, SendInput on Windows).
	void xdo(const std::string& args)
	{
		// A failed ASSERT returns from this helper only: the calling test is marked as failed but
		// runs on.
		ASSERT_TRUE(qeltest::sendInput(args)) << args;
	}

	//! Lets the engine dispatch what the X server holds for the window.
	void pump(int rounds = 20)
	{
		// With the default of 20 rounds this takes at least 100 ms, which gives input from outside
		// the process time to arrive.
		for (int i = 0; i < rounds; ++i)
		{
			QelRunning();
			std::this_thread::sleep_for(std::chrono::milliseconds(5));
		}
	}

	// Returns the window's number as decimal text, ready to be put into an input command. The
	// position test turns it back into a number for the system calls.
	std::string window()
	{
		const unsigned long id = qeltest::inputWindow();
		EXPECT_NE(0u, id);
		return std::to_string(id);
	}

	class RealInput : public qeltest::SoftwareDeviceTest
	{
	protected:
		// Capture is set in the constructor because that runs before SetUp, which starts the
		// device.
		RealInput() { Capture = true; }
		void SetUp() override
		{
			qeltest::SoftwareDeviceTest::SetUp();
			qeltest::frames(2);
			Window = window();
			// Without a window manager the keyboard follows the pointer: put it inside.
			xdo("mousemove --window " + Window + " 5 5");
			pump();
			// Throws away whatever the pointer move above has queued, so each test begins with
			// empty rings.
			readKeys();
			readMice();
		}
		std::string Window;
	};

	TEST_F(RealInput, ModifierChordsFromTheKeyboard)
	{
		const uint32_t shift = 0xA0, control = 0xA2; // X reports the left-hand keys
		// The flags listed are the modifiers held before each event. Control pressed under shift
		// therefore shows 1, its own release 3, and the release of shift after that 1.
		const struct
		{
			const char* keys;
			std::vector<Key> records;
		} chords[] = {
		    {"keydown shift keydown a keyup a keyup shift",
		     {{shift, 1, 0}, {0x41, 1, 1}, {0x41, 0, 1}, {shift, 0, 1}}},
		    {"keydown ctrl keydown b keyup b keyup ctrl",
		     {{control, 1, 0}, {0x42, 1, 2}, {0x42, 0, 2}, {control, 0, 2}}},
		    {"keydown shift keydown ctrl keydown c keyup c keyup ctrl keyup shift",
		     {{shift, 1, 0},
		      {control, 1, 1},
		      {0x43, 1, 3},
		      {0x43, 0, 3},
		      {control, 0, 3},
		      {shift, 0, 1}}},
		    {"key Up key Return key F1",
		     {{0x26, 1, 0}, {0x26, 0, 0}, {0x0D, 1, 0}, {0x0D, 0, 0}, {0x70, 1, 0}, {0x70, 0, 0}}},
		};
		// Each chord releases every key it presses, so no modifier is carried over into the next
		// one.
		for (const auto& chord : chords)
		{
			xdo(chord.keys);
			pump();
			std::vector<Key> expected = chord.records;
#if defined(_WIN32)
			// The engine's Win32 device reads the modifiers' state when the message arrives, X
			// reports it from before the event: a modifier's own press already carries its
			// bit, its release no longer does.
			for (Key& k : expected)
			{
				// Adds a modifier's own bit on its press and removes it on its release. Shift
				// alone goes from 0 and 1 to 1 and 0; control released under shift goes from 3 to
				// 1.
				const uint32_t own = k.key == shift ? 1 : k.key == control ? 2 : 0;
				k.flags = k.direction ? (k.flags | own) : (k.flags & ~own);
			}
#endif
			EXPECT_EQ(expected, readKeys()) << chord.keys;
		}
		EXPECT_TRUE(readMice().empty());
	}

	TEST_F(RealInput, MouseMovesClicksAndWheel)
	{
		xdo("mousemove --window " + Window + " 100 50");
		pump();
		xdo("mousemove --window " + Window + " 30 200");
		pump();
		EXPECT_EQ((std::vector<Mouse>{{QEL_EMIE_MOUSE_MOVED, 0, 100, 50},
		                              {QEL_EMIE_MOUSE_MOVED, 0, 30, 200}}),
		          readMice());

		// All records are expected at 30,200, where the second move above left the pointer. Adding
		// a case that moves it would shift the positions of those after it.
		const struct
		{
			const char* buttons;
			std::vector<Mouse> records;
		} cases[] = {
		    {"click 4", {{QEL_EMIE_MOUSE_WHEEL, 1.0f, 30, 200}}},
		    {"click 5", {{QEL_EMIE_MOUSE_WHEEL, -1.0f, 30, 200}}},
		    {"click 1",
		     {{QEL_EMIE_LMOUSE_PRESSED_DOWN, 0, 30, 200}, {QEL_EMIE_LMOUSE_LEFT_UP, 0, 30, 200}}},
		    {"click 3",
		     {{QEL_EMIE_RMOUSE_PRESSED_DOWN, 0, 30, 200}, {QEL_EMIE_RMOUSE_LEFT_UP, 0, 30, 200}}},
		    {"click 2",
		     {{QEL_EMIE_MMOUSE_PRESSED_DOWN, 0, 30, 200}, {QEL_EMIE_MMOUSE_LEFT_UP, 0, 30, 200}}},
		    // The engine's extra double- and triple-click events stay out of the ring.
		    {"click --repeat 3 --delay 40 1",
		     {{QEL_EMIE_LMOUSE_PRESSED_DOWN, 0, 30, 200},
		      {QEL_EMIE_LMOUSE_LEFT_UP, 0, 30, 200},
		      {QEL_EMIE_LMOUSE_PRESSED_DOWN, 0, 30, 200},
		      {QEL_EMIE_LMOUSE_LEFT_UP, 0, 30, 200},
		      {QEL_EMIE_LMOUSE_PRESSED_DOWN, 0, 30, 200},
		      {QEL_EMIE_LMOUSE_LEFT_UP, 0, 30, 200}}},
		};
		for (const auto& c : cases)
		{
			xdo(c.buttons);
			pump();
			EXPECT_EQ(c.records, readMice()) << c.buttons;
		}
		EXPECT_TRUE(readKeys().empty());
	}

	TEST_F(RealInput, SetMousePositionCentresTheCursorAndReturnsThePrevious)
	{
		xdo("mousemove --window " + Window + " 80 180"); // a quarter across, three down
		pump();
		float x = 0.5f, y = 0.5f;
		// Both arguments go in as the target and come back as the previous position, in fractions
		// of the window: 80 of 320 is 0.25 and 180 of 240 is 0.75.
		QelSetMousePosition(&x, &y);
		EXPECT_NEAR(0.25f, x, 0.01f);
		EXPECT_NEAR(0.75f, y, 0.01f);

#if defined(_WIN32)
		// Where Windows now has the pointer, relative to the window.
		POINT pointer = {-1, -1};
		ASSERT_TRUE(GetCursorPos(&pointer));
		ScreenToClient(reinterpret_cast<HWND>(static_cast<LONG_PTR>(std::stol(Window))), &pointer);
		EXPECT_NEAR(Width / 2, pointer.x, 1);
		EXPECT_NEAR(Height / 2, pointer.y, 1);
#else
		// Where the X server now has the pointer, relative to the window.
		Display* display = XOpenDisplay(nullptr);
		ASSERT_NE(nullptr, display);
		::Window root, child;
		int rootX, rootY, winX = -1, winY = -1;
		unsigned int mask;
		XQueryPointer(display, std::stoul(Window), &root, &child, &rootX, &rootY, &winX, &winY,
		              &mask);
		XCloseDisplay(display);
		EXPECT_NEAR(Width / 2, winX, 1);
		EXPECT_NEAR(Height / 2, winY, 1);
#endif

		// The target is now the top left corner, but the values that come back are the centre set
		// by the first call.
		x = 0.0f;
		y = 0.0f;
		QelSetMousePosition(&x, &y);
		EXPECT_NEAR(0.5f, x, 0.01f);
		EXPECT_NEAR(0.5f, y, 0.01f);
	}

	TEST_F(RealInput, PointerVisibilityAndTheHeaderConveniences)
	{
		irr::gui::ICursorControl* cursor = qel::engine.device->getCursorControl();
		EXPECT_TRUE(cursor->isVisible());
		QelHideMouse();
		EXPECT_FALSE(cursor->isVisible());
		QelShowMouse();
		EXPECT_TRUE(cursor->isVisible());
		QelDisplayMouse(256); // only the low byte counts
		EXPECT_FALSE(cursor->isVisible());
		// 256 has a low byte of 0 and hides the pointer; 257 has a low byte of 1 and shows it.
		QelDisplayMouse(257);
		EXPECT_TRUE(cursor->isVisible());
	}

	TEST_F(RealInput, FirstPersonCameraStillWalksWithTheCursorKeys)
	{
		// A rotation speed of 0 keeps pointer movement from turning the camera, so walking forward
		// changes Z alone. At 0.05 units per millisecond, 10 units take about 200 ms.
		irr::scene::ICameraSceneNode* camera =
		    qel::engine.smgr->addCameraSceneNodeFPS(nullptr, 0.0f, 0.05f);
		camera->setPosition(irr::core::vector3df(0, 0, 0));
		camera->setTarget(irr::core::vector3df(0, 0, 100));
		qeltest::frames(2, [] { QelDrawScene(); });
		const irr::core::vector3df start = camera->getPosition();

		xdo("keydown Up");
		// Stops as soon as the camera has gone 10 units. The limit of 300 rounds ends the loop if
		// it never moves, and the check on moved.Z then reports it.
		for (int i = 0; i < 300 && camera->getPosition().Z < start.Z + 10; ++i)
		{
			qeltest::frames(1, [] { QelDrawScene(); });
			std::this_thread::sleep_for(std::chrono::milliseconds(5));
		}
		std::vector<Key> keys = readKeys();
		xdo("keyup Up");
		// A loaded machine may deliver the release a few frames late: wait for it.
		for (int i = 0; i < 300 && (keys.empty() || keys.back().direction != 0); ++i)
		{
			qeltest::frames(1, [] { QelDrawScene(); });
			const std::vector<Key> more = readKeys();
			// Appending keeps the arrival order across the separate reads, so the press and the
			// release can be compared as one sequence.
			keys.insert(keys.end(), more.begin(), more.end());
			std::this_thread::sleep_for(std::chrono::milliseconds(5));
		}
		// One more frame after the release was seen, so the end position is taken once the camera
		// has had a chance to stop.
		qeltest::frames(1, [] { QelDrawScene(); });

		const irr::core::vector3df moved = camera->getPosition();
		EXPECT_GT(moved.Z, start.Z + 10) << "the camera did not walk forward";
		EXPECT_NEAR(start.X, moved.X, 0.5f);
		EXPECT_NEAR(start.Y, moved.Y, 0.5f);
		// And the caller saw the keys too.
		EXPECT_EQ((std::vector<Key>{{0x26, 1, 0}, {0x26, 0, 0}}), keys);

		// Released: it stands still.
		qeltest::frames(10, [] { QelDrawScene(); });
		EXPECT_FLOAT_EQ(moved.Z, camera->getPosition().Z);
	}

	// ---------------------------------------------------------------- capture on or off, the GUI

	//! Clicks into an edit box and types: returns what the box holds.
	std::wstring typeIntoEditBox()
	{
		irr::gui::IGUIEditBox* box =
		    qel::engine.guienv->addEditBox(L"", irr::core::rect<irr::s32>(20, 20, 200, 50), true);
		qeltest::frames(2, [] { QelDrawGUI(); });
		const std::string w = window();
		// 60,35 lies inside the box's rectangle of 20,20 to 200,50, so the click gives it the
		// focus before the typing starts.
		xdo("mousemove --window " + w + " 60 35 click 1");
		pump();
		xdo("type --delay 20 abc");
		pump();
		qeltest::frames(2, [] { QelDrawGUI(); });
		return box->getText();
	}

	class CaptureOff : public qeltest::SoftwareDeviceTest
	{
	};

	TEST_F(CaptureOff, TheRingsStayEmptyAndTheGUIGetsTheInput)
	{
		EXPECT_EQ(L"abc", typeIntoEditBox());
		EXPECT_EQ(0, QelKeyEventAvailable());
		EXPECT_EQ(0, QelMouseEventAvailable());
		// An empty ring could also be one that was filled and read. A write index still at 0 shows
		// that nothing was queued at all.
		EXPECT_EQ(0u, uiWriteKeyEvent);
		EXPECT_EQ(0u, uiWriteMouseEvent);
	}

	class CaptureOn : public qeltest::SoftwareDeviceTest
	{
	protected:
		CaptureOn() { Capture = true; }
	};

	TEST_F(CaptureOn, TheGUIGetsTheInputAndTheRingsWhatItLeaves)
	{
		EXPECT_EQ(L"abc", typeIntoEditBox());
		// The focused edit box takes the presses; the releases are left for the caller.
		EXPECT_EQ((std::vector<Key>{{0x41, 0, 0}, {0x42, 0, 0}, {0x43, 0, 0}}), readKeys());
		// It takes the click too; the move onto it is the caller's.
		const std::vector<Mouse> mice = readMice();
		// Must stop the test when nothing arrived, because back() on an empty vector is undefined.
		ASSERT_FALSE(mice.empty());
		// The number of moves is left open; only their kind and the final position are fixed.
		for (const Mouse& m : mice)
			EXPECT_EQ(QEL_EMIE_MOUSE_MOVED, m.action) << m;
		EXPECT_EQ((Mouse{QEL_EMIE_MOUSE_MOVED, 0, 60, 35}), mice.back());
	}
} // namespace
