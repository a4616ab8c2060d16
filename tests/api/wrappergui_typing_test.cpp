// Typed characters reach an edit box as the user typed them, whatever the process's locale: X
// writes a key's text in the locale's encoding and the engine reads those bytes as one character;
// Windows sends text that is not on a key of the layout as VK_PACKET messages, whose character
// the engine does not read.
#include "core/qelglobals.h"
#include "qeltest.h"

#if !defined(_WIN32)
#include <X11/Xlib.h>
#include <X11/keysym.h>
#endif

#include <chrono>
#include <clocale>
#include <cstdlib>
#include <string>
#include <thread>
#include <tuple>

namespace
{
	void xdo(const std::string& args)
	{
		ASSERT_TRUE(qeltest::sendInput(args)) << args;
	}

	void settle(int rounds = 12)
	{
		for (int i = 0; i < rounds; ++i)
		{
			qeltest::frames(1, [] { QelDrawGUI(); });
			std::this_thread::sleep_for(std::chrono::milliseconds(5));
		}
	}

#if !defined(_WIN32)
	//! Puts the keysyms on free key codes before the device connects: xdotool would otherwise
	//! remap a key while typing, and the engine never rereads the keyboard mapping.
	void mapKeysyms(std::initializer_list<KeySym> wanted)
	{
		Display* display = XOpenDisplay(nullptr);
		ASSERT_NE(nullptr, display);
		int low = 0, high = 0, perCode = 0;
		XDisplayKeycodes(display, &low, &high);
		KeySym* map =
		    XGetKeyboardMapping(display, static_cast<KeyCode>(low), high - low + 1, &perCode);
		auto next = wanted.begin();
		for (int code = high; code >= low && next != wanted.end(); --code)
		{
			bool empty = true;
			for (int i = 0; i < perCode; ++i)
				empty = empty && map[(code - low) * perCode + i] == NoSymbol;
			if (!empty)
				continue;
			KeySym symbols[2] = {*next, *next};
			XChangeKeyboardMapping(display, code, 2, symbols, 1);
			++next;
		}
		XFree(map);
		XSync(display, False);
		XCloseDisplay(display);
		ASSERT_TRUE(next == wanted.end()) << "not enough free key codes";
	}

	//! A compiled Latin-1 locale under the test's own folder (the system has none installed).
	std::string latin1Locale()
	{
		const std::string folder = qeltest::scratchPath("locales");
		const std::string command = "mkdir -p " + folder + " && localedef -i en_US -f ISO-8859-1 " +
		                            folder + "/en_US.ISO-8859-1 2>/dev/null";
		if (std::system(command.c_str()) != 0)
			return "";
		setenv("LOCPATH", folder.c_str(), 1);
		return "en_US.ISO-8859-1";
	}
#endif

	//! Locale, capture mode, what is typed (UTF-8 for xdotool), what the box must read.
	struct SCase
	{
		const char* Name;
		const char* Locale; // "latin1" for the compiled one
		int Capture;
		const char* Typed;
		const wchar_t* Read;
	};

	class Typing : public qeltest::SoftwareDeviceTest, public ::testing::WithParamInterface<SCase>
	{
	protected:
		void SetUp() override
		{
			Capture = GetParam().Capture != 0;
#if !defined(_WIN32)
			std::string locale = GetParam().Locale;
			if (locale == "latin1")
				locale = latin1Locale();
			ASSERT_FALSE(locale.empty()) << "localedef could not compile a Latin-1 locale";
			// Before the device: X picks its text encoding from the locale when it connects.
			ASSERT_NE(nullptr, std::setlocale(LC_ALL, locale.c_str())) << locale;
			ASSERT_TRUE(qeltest::ensureDisplay());
			mapKeysyms({XK_eacute, XK_odiaeresis, XK_Cyrillic_zhe, XK_EuroSign});
#endif
			// Windows hands the window UTF-16 whatever the C runtime's locale (which knows
			// neither C.UTF-8 nor a compiled one): each case runs in the "C" locale there.
			qeltest::SoftwareDeviceTest::SetUp();
		}
		void TearDown() override
		{
			qeltest::SoftwareDeviceTest::TearDown();
			std::setlocale(LC_ALL, "C");
		}
	};

	TEST_P(Typing, TheEditBoxReadsWhatWasTyped)
	{
		const QEL_WCHAR empty[1] = {0};
		const QEL_HANDLE edit = QelAddGUIEditBox(empty, 10, 10, 300, 40, 1, 0, 1);
		settle(2);
		const std::string window = std::to_string(qeltest::inputWindow());
		xdo("mousemove --window " + window + " 100 25 click 1");
		settle();
		xdo(std::string("type --delay 40 '") + GetParam().Typed + "'");
		settle();
		std::wstring read;
		for (const QEL_WCHAR* p = QelGetGUIText(edit); *p; ++p)
			read += static_cast<wchar_t>(*p); // the cases stay in the basic plane
		EXPECT_EQ(std::wstring(GetParam().Read), read);
	}

	const SCase cases[] = {
	    {"Plain", "C.UTF-8", 0, "hello world", L"hello world"},
	    {"C", "C", 0, "h\xc3\xa9llo", L"h\u00e9llo"},
	    {"CCaptured", "C", 1, "h\xc3\xa9llo", L"h\u00e9llo"},
	    {"Utf8", "C.UTF-8", 0, "h\xc3\xa9llo \xd0\xb6\xe2\x82\xac", L"h\u00e9llo \u0436\u20ac"},
	    {"Utf8Captured", "C.UTF-8", 1, "h\xc3\xa9llo \xd0\xb6\xe2\x82\xac",
	     L"h\u00e9llo \u0436\u20ac"},
	    {"Latin1", "latin1", 0, "h\xc3\xa9ll\xc3\xb6", L"h\u00e9ll\u00f6"},
	    {"Latin1Captured", "latin1", 1, "h\xc3\xa9ll\xc3\xb6", L"h\u00e9ll\u00f6"},
	};

	std::string caseName(const ::testing::TestParamInfo<SCase>& info)
	{
		return info.param.Name;
	}

	INSTANTIATE_TEST_SUITE_P(Locales, Typing, ::testing::ValuesIn(cases), caseName);
} // namespace
