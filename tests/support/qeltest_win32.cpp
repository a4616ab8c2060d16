// The Win32 side of qeltest.h (Windows, and Wine): the desktop is there already, the device's
// window is the engine's HWND, programs start with CreateProcessW and are closed as the title
// bar's close button does.
#include "qeltest.h"
#include "core/qelglobals.h"
#include "core/qelplatform.h"

#include <windows.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

namespace qeltest
{
	namespace
	{
		std::wstring wide(const std::string& text)
		{
			if (text.empty())
				return std::wstring();
			const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(),
			                                     static_cast<int>(text.size()), nullptr, 0);
			std::wstring out(static_cast<size_t>(size), L'\0');
			MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &out[0],
			                    size);
			return out;
		}

		//! One argument quoted as CommandLineToArgvW reads it back.
		std::wstring quoted(const std::wstring& arg)
		{
			std::wstring out = L"\"";
			size_t slashes = 0;
			for (wchar_t c : arg)
			{
				if (c == L'\\')
					++slashes;
				else
				{
					if (c == L'"')
						out.append(slashes + 1, L'\\');
					slashes = 0;
				}
				out += c;
			}
			out.append(slashes, L'\\');
			return out + L"\"";
		}

		BOOL CALLBACK findEngineWindow(HWND window, LPARAM found)
		{
			wchar_t name[64];
			if (GetClassNameW(window, name, 64) && !lstrcmpW(name, L"CIrrDeviceWin32"))
			{
				*reinterpret_cast<HWND*>(found) = window;
				return FALSE;
			}
			return TRUE;
		}

		//! The device's window: the OpenGL driver exposes it, otherwise the engine's window of
		//! this thread.
		unsigned long deviceWindow()
		{
			const irr::video::SExposedVideoData& data = qel::engine.driver->getExposedVideoData();
			HWND window = nullptr;
			if (qel::engine.driver->getDriverType() == irr::video::EDT_OPENGL)
				window = static_cast<HWND>(data.OpenGLWin32.HWnd);
			if (!window)
				EnumThreadWindows(GetCurrentThreadId(), findEngineWindow,
				                  reinterpret_cast<LPARAM>(&window));
			return static_cast<unsigned long>(reinterpret_cast<ULONG_PTR>(window) & 0xffffffffu);
		}
	} // namespace

	bool ensureDisplay()
	{
		// Windows has its desktop; under Wine tools/wine-run.sh gives the session its X server.
		return true;
	}

	xwin::Image grabWindow()
	{
		qel::engine.device->run();
		// Wine draws OpenGL into an X window of its own, which GDI does not read back: the
		// frame comes from the back buffer, as the library's screenshot takes it.
		if (qel::engine.driver->getDriverType() == irr::video::EDT_OPENGL)
		{
			xwin::Image image;
			irr::video::IImage* frame = qel::readBackBuffer(qel::engine.driver);
			if (!frame)
				return image;
			const irr::core::dimension2du size = frame->getDimension();
			image.width = static_cast<int>(size.Width);
			image.height = static_cast<int>(size.Height);
			image.pixels.resize(static_cast<size_t>(size.Width) * size.Height);
			for (irr::u32 y = 0; y < size.Height; ++y)
				for (irr::u32 x = 0; x < size.Width; ++x)
					image.pixels[static_cast<size_t>(y) * size.Width + x] =
					    frame->getPixel(x, y).color | 0xff000000u;
			frame->drop();
			return image;
		}
		const unsigned long window = deviceWindow();
		GdiFlush();
		std::this_thread::sleep_for(std::chrono::milliseconds(30));
		return xwin::capture(window);
	}

	std::string windowCaption()
	{
		qel::engine.device->run();
		return xwin::caption(deviceWindow());
	}

	DemoRun runProgram(const std::vector<std::string>& command, const std::string& name,
	                   const std::string& caption, double seconds, bool closeWindow,
	                   double waitSeconds)
	{
		DemoRun run;
		if (command.empty())
			return run;
		const std::string log = outputPath(name + ".log");
		SECURITY_ATTRIBUTES inherit = {sizeof(inherit), nullptr, TRUE};
		HANDLE out =
		    CreateFileW(wide(log).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
		                &inherit, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
		std::wstring line;
		for (const std::string& arg : command)
			line += (line.empty() ? L"" : L" ") + quoted(wide(arg));
		STARTUPINFOW startup = {};
		startup.cb = sizeof(startup);
		startup.dwFlags = STARTF_USESTDHANDLES;
		startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
		startup.hStdOutput = out;
		startup.hStdError = out;
		PROCESS_INFORMATION process = {};
		const BOOL started = CreateProcessW(nullptr, &line[0], nullptr, nullptr, TRUE, 0, nullptr,
		                                    wide(buildDir()).c_str(), &startup, &process);
		if (out != INVALID_HANDLE_VALUE)
			CloseHandle(out);
		if (!started)
			return run;
		CloseHandle(process.hThread);
		const unsigned long window = xwin::waitForWindow(caption, 15000);
		run.windowSeen = window != 0;
		if (window)
		{
			std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
			run.shot = xwin::capture(window);
			xwin::writePng(run.shot, outputPath(name + ".png"));
			if (closeWindow)
				run.closedByUs = xwin::requestClose(window);
		}
		CloseHandle(process.hProcess);
		finishRun(static_cast<int>(process.dwProcessId), waitSeconds, log, run);
		return run;
	}

	void finishRun(int pid, double waitSeconds, const std::string& log, DemoRun& run)
	{
		HANDLE process =
		    OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_TERMINATE, FALSE,
		                static_cast<DWORD>(pid));
		if (process)
		{
			if (WaitForSingleObject(process, static_cast<DWORD>(waitSeconds * 1000)) ==
			    WAIT_OBJECT_0)
			{
				DWORD code = 0;
				GetExitCodeProcess(process, &code);
				run.exitCode = static_cast<int>(code);
			}
			else
			{
				TerminateProcess(process, 1);
				WaitForSingleObject(process, INFINITE);
			}
			CloseHandle(process);
		}
		std::ifstream in(log);
		std::stringstream text;
		text << in.rdbuf();
		run.output = text.str();
	}
	namespace
	{
		//! xdotool's key names as virtual keys (the left-hand modifiers, as X reports them).
		WORD virtualKey(const std::string& name)
		{
			static const struct
			{
				const char* name;
				WORD key;
			} named[] = {{"Up", VK_UP},         {"Down", VK_DOWN},      {"Left", VK_LEFT},
			             {"Right", VK_RIGHT},   {"Return", VK_RETURN},  {"space", VK_SPACE},
			             {"shift", VK_LSHIFT},  {"ctrl", VK_LCONTROL},  {"alt", VK_LMENU},
			             {"Escape", VK_ESCAPE}, {"BackSpace", VK_BACK}, {"Tab", VK_TAB}};
			for (const auto& n : named)
				if (name == n.name)
					return n.key;
			if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F' &&
			    std::isdigit(static_cast<unsigned char>(name[1])))
			{
				const int number = std::atoi(name.c_str() + 1);
				if (number >= 1 && number <= 12)
					return static_cast<WORD>(VK_F1 + number - 1);
			}
			if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
				return static_cast<WORD>(std::toupper(static_cast<unsigned char>(name[0])));
			return 0;
		}

		bool send(INPUT input)
		{
			return SendInput(1, &input, sizeof(INPUT)) == 1;
		}

		bool key(WORD vk, bool down)
		{
			INPUT input = {};
			input.type = INPUT_KEYBOARD;
			input.ki.wVk = vk;
			input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
			input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
			if (vk >= VK_PRIOR && vk <= VK_DOWN)
				input.ki.dwFlags |= KEYEVENTF_EXTENDEDKEY;
			return send(input);
		}

		//! One UTF-16 unit as a typed character, as on-screen keyboards and input methods send
		//! text: no key of the layout.
		bool unicode(wchar_t unit, bool down)
		{
			INPUT input = {};
			input.type = INPUT_KEYBOARD;
			input.ki.wScan = static_cast<WORD>(unit);
			input.ki.dwFlags = KEYEVENTF_UNICODE | (down ? 0 : KEYEVENTF_KEYUP);
			return send(input);
		}

		//! Types one UTF-16 unit as xdotool does: with its key of the layout (and Shift) where
		//! it has one, else as a character.
		bool typed(wchar_t unit)
		{
			const SHORT scan = VkKeyScanW(unit);
			const int shifts = scan == -1 ? -1 : (scan >> 8) & 0xff;
			if (shifts != 0 && shifts != 1)
				return unicode(unit, true) && unicode(unit, false);
			const WORD vk = static_cast<WORD>(scan & 0xff);
			return (!shifts || key(VK_LSHIFT, true)) && key(vk, true) && key(vk, false) &&
			       (!shifts || key(VK_LSHIFT, false));
		}

		//! The words of a command line as the shell splits it for xdotool: blanks separate,
		//! single quotes keep a text (blanks and all) in one word.
		std::vector<std::string> shellWords(const std::string& line)
		{
			std::vector<std::string> words;
			std::string word;
			bool inWord = false, quoted = false;
			for (char c : line)
			{
				if (c == '\'')
				{
					quoted = !quoted;
					inWord = true;
				}
				else if (!quoted && std::isspace(static_cast<unsigned char>(c)))
				{
					if (inWord)
						words.push_back(word);
					word.clear();
					inWord = false;
				}
				else
				{
					word += c;
					inWord = true;
				}
			}
			if (inWord)
				words.push_back(word);
			return words;
		}

		//! Buttons 1 to 3 (left, middle, right); 4 and 5 are the wheel's steps up and down.
		bool button(int which, bool down)
		{
			INPUT input = {};
			input.type = INPUT_MOUSE;
			switch (which)
			{
			case 1:
				input.mi.dwFlags = down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
				break;
			case 2:
				input.mi.dwFlags = down ? MOUSEEVENTF_MIDDLEDOWN : MOUSEEVENTF_MIDDLEUP;
				break;
			case 3:
				input.mi.dwFlags = down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP;
				break;
			case 4:
			case 5:
				if (!down)
					return true;
				input.mi.dwFlags = MOUSEEVENTF_WHEEL;
				input.mi.mouseData = static_cast<DWORD>(which == 4 ? WHEEL_DELTA : -WHEEL_DELTA);
				break;
			default:
				return false;
			}
			return send(input);
		}

		//! The pointer to a point of the window's client area, in absolute screen units.
		bool moveTo(HWND window, int x, int y)
		{
			POINT point = {x, y};
			if (!ClientToScreen(window, &point))
				return false;
			INPUT input = {};
			input.type = INPUT_MOUSE;
			input.mi.dx = MulDiv(point.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
			input.mi.dy = MulDiv(point.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
			input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
			return send(input);
		}

		HWND handle(unsigned long window)
		{
			return reinterpret_cast<HWND>(static_cast<LONG_PTR>(static_cast<LONG>(window)));
		}

		bool isVerb(const std::string& word)
		{
			for (const char* verb :
			     {"key", "keydown", "keyup", "mousedown", "mouseup", "mousemove", "click", "type"})
				if (word == verb)
					return true;
			return false;
		}
	} // namespace

	bool sendInput(const std::string& commands)
	{
		const std::vector<std::string> words = shellWords(commands);
		// Keys go to the window in front, as a user's would.
		HWND window = handle(inputWindow());
		if (window)
			SetForegroundWindow(window);
		size_t i = 0;
		if (words.empty())
			return false;
		while (i < words.size())
		{
			const std::string verb = words[i++];
			if (!isVerb(verb))
				return false;
			HWND target = window;
			int repeat = 1, delay = 0;
			while (i < words.size() && words[i].rfind("--", 0) == 0)
			{
				const std::string option = words[i++];
				if (option == "--sync")
					continue;
				if (i == words.size())
					return false;
				const std::string value = words[i++];
				if (option == "--window")
					target = handle(std::stoul(value));
				else if (option == "--repeat")
					repeat = std::atoi(value.c_str());
				else if (option == "--delay")
					delay = std::atoi(value.c_str());
			}
			std::vector<std::string> args;
			while (i < words.size() && !isVerb(words[i]))
				args.push_back(words[i++]);
			bool ok = !args.empty();
			if (verb == "key" || verb == "keydown" || verb == "keyup")
				for (const std::string& name : args)
				{
					const WORD vk = virtualKey(name);
					ok = ok && vk;
					if (verb != "keyup")
						ok = ok && key(vk, true);
					if (verb != "keydown")
						ok = ok && key(vk, false);
				}
			else if (verb == "mousedown" || verb == "mouseup")
				ok = ok && args.size() == 1 &&
				     button(std::atoi(args[0].c_str()), verb == "mousedown");
			else if (verb == "click")
				for (int n = 0; ok && n < repeat; ++n)
				{
					if (n && delay)
						Sleep(static_cast<DWORD>(delay));
					const int which = std::atoi(args[0].c_str());
					ok = args.size() == 1 && button(which, true) && button(which, false);
				}
			else if (verb == "mousemove")
				ok = ok && args.size() == 2 && target &&
				     moveTo(target, std::atoi(args[0].c_str()), std::atoi(args[1].c_str()));
			else if (verb == "type")
				for (const std::string& text : args)
					for (wchar_t unit : wide(text))
					{
						ok = ok && typed(unit);
						if (delay)
							Sleep(static_cast<DWORD>(delay));
					}
			if (!ok)
				return false;
		}
		return true;
	}

	unsigned long inputWindow()
	{
		return deviceWindow();
	}
} // namespace qeltest
