// The lessons as Windows programs under the frame clock, on the software renderer and OpenGL,
// beside the pictures the Linux build's own runs of the same lessons left (tests/examples): at the
// same engine time both platforms must show the same picture.
#include "qeltest.h"

#include <windows.h>
// windows.h defines near away, the support names a function so.
#undef near

#include <algorithm>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <tuple>

namespace fs = std::filesystem;

namespace
{
	std::wstring wide(const std::string& text)
	{
		return fs::u8path(text).wstring();
	}

	//! Loads the DLL into the suspended process, as the program's first act.
	bool loadInto(HANDLE process, const std::wstring& dll)
	{
		const SIZE_T bytes = (dll.size() + 1) * sizeof(wchar_t);
		void* remote =
		    VirtualAllocEx(process, nullptr, bytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
		if (!remote || !WriteProcessMemory(process, remote, dll.c_str(), bytes, nullptr))
			return false;
		// kernel32 lies at the same address in every process of a session.
		auto load = reinterpret_cast<LPTHREAD_START_ROUTINE>(reinterpret_cast<void*>(
		    GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "LoadLibraryW")));
		HANDLE thread = CreateRemoteThread(process, nullptr, 0, load, remote, 0, nullptr);
		DWORD loaded = 0;
		if (thread)
		{
			WaitForSingleObject(thread, 30000);
			GetExitCodeThread(thread, &loaded);
			CloseHandle(thread);
		}
		VirtualFreeEx(process, remote, 0, MEM_RELEASE);
		return loaded != 0;
	}

	//! Puts the pointer where the lesson's window will report it as the Linux one does. On
	//! Linux the window opens at the screen's corner, the pointer stands beyond its far corner
	//! and the engine reports it clamped to the window's size; the engine's Windows device
	//! centres its window on the screen and reports the pointer unclamped. Just past the client
	//! area's bottom right corner (on the window's border) both report the window's size, and
	//! the window gets no move event, as on Linux.
	void pointerAsOnLinux(int width, int height)
	{
		// The engine's own placement of a window that is not full-screen.
		RECT frame = {0, 0, width, height};
		AdjustWindowRect(
		    &frame, WS_SYSMENU | WS_BORDER | WS_CAPTION | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, FALSE);
		const int left =
		    (std::max)(0L, (GetSystemMetrics(SM_CXSCREEN) - (frame.right - frame.left)) / 2);
		const int top =
		    (std::max)(0L, (GetSystemMetrics(SM_CYSCREEN) - (frame.bottom - frame.top)) / 2);
		SetCursorPos(left - frame.left + width, top - frame.top + height);
	}

	struct ClockRun : qeltest::DemoRun
	{
		bool clockLoaded = false;
		bool settled = false;
	};

	//! As the Linux examples' test runs a lesson: from the examples' bin folder with the frame
	//! clock in it, captured once the clock has stopped and the last frames are shown (saved as
	//! <program>-<driver>.png), then closed as a window manager would.
	ClockRun runUnderFixedClock(const std::string& program, const std::string& caption,
	                            const std::string& driver, int width, int height)
	{
		ClockRun run;
		pointerAsOnLinux(width, height);
		const std::string name = program + "-" + driver;
		const std::string done = qeltest::scratchPath(name + ".done");
		const std::string log = qeltest::scratchPath(name + ".log");
		fs::remove(fs::u8path(done));
		SetEnvironmentVariableA("QEL_CLOCK_FRAMES", "50");
		SetEnvironmentVariableA("QEL_CLOCK_DONE", done.c_str());
		SECURITY_ATTRIBUTES inherit = {sizeof(inherit), nullptr, TRUE};
		HANDLE out =
		    CreateFileW(wide(log).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
		                &inherit, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
		std::wstring line =
		    L"\"" + wide(std::string(QEL_EXAMPLES_BIN) + "/" + program) + L".exe\" " + wide(driver);
		STARTUPINFOW startup = {};
		startup.cb = sizeof(startup);
		startup.dwFlags = STARTF_USESTDHANDLES;
		startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
		startup.hStdOutput = out;
		startup.hStdError = out;
		PROCESS_INFORMATION process = {};
		const BOOL started =
		    CreateProcessW(nullptr, &line[0], nullptr, nullptr, TRUE, CREATE_SUSPENDED, nullptr,
		                   wide(QEL_EXAMPLES_BIN).c_str(), &startup, &process);
		if (out != INVALID_HANDLE_VALUE)
			CloseHandle(out);
		SetEnvironmentVariableA("QEL_CLOCK_DONE", nullptr);
		if (!started)
			return run;
		run.clockLoaded = loadInto(process.hProcess, wide(QEL_FIXED_CLOCK));
		ResumeThread(process.hThread);
		CloseHandle(process.hThread);
		const unsigned long window = xwin::waitForWindow(caption, 20000);
		run.windowSeen = window != 0;
		if (window)
		{
			const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(90);
			while (!(run.settled = fs::exists(fs::u8path(done))) &&
			       std::chrono::steady_clock::now() < limit)
				std::this_thread::sleep_for(std::chrono::milliseconds(50));
			std::this_thread::sleep_for(std::chrono::milliseconds(200));
			run.shot = xwin::capture(window);
			xwin::writePng(run.shot, qeltest::outputPath(name + ".png"));
			run.closedByUs = xwin::requestClose(window);
		}
		CloseHandle(process.hProcess);
		qeltest::finishRun(static_cast<int>(process.dwProcessId), 15, log, run);
		return run;
	}

	//! A PNG the Linux build wrote, read by the engine.
	xwin::Image readPicture(irr::video::IVideoDriver* driver, const std::string& path)
	{
		xwin::Image image;
		irr::video::IImage* read = driver->createImageFromFile(path.c_str());
		if (!read)
			return image;
		const irr::core::dimension2du size = read->getDimension();
		image.width = static_cast<int>(size.Width);
		image.height = static_cast<int>(size.Height);
		for (irr::u32 y = 0; y < size.Height; ++y)
			for (irr::u32 x = 0; x < size.Width; ++x)
				image.pixels.push_back(read->getPixel(x, y).color | 0xff000000u);
		read->drop();
		return image;
	}

	//! Pixels where some channel differs by more than the tolerance (as the Linux examples'
	//! test counts them); every pixel when the sizes differ.
	size_t differingPixels(const xwin::Image& a, const xwin::Image& b, int tolerance = 16)
	{
		if (a.width != b.width || a.height != b.height || a.empty())
			return (std::max)(a.pixels.size(), b.pixels.size()) + 1;
		size_t differ = 0;
		for (size_t i = 0; i < a.pixels.size(); ++i)
			differ += !qeltest::near(a.pixels[i], b.pixels[i] & 0xffffff, tolerance);
		return differ;
	}

	void writeDifference(const xwin::Image& a, const xwin::Image& b, const std::string& name)
	{
		if (a.width != b.width || a.height != b.height)
			return;
		xwin::Image d = a;
		for (size_t i = 0; i < d.pixels.size(); ++i)
			d.pixels[i] =
			    qeltest::near(a.pixels[i], b.pixels[i] & 0xffffff, 16) ? 0xff000000 : 0xffffffff;
		xwin::writePng(d, qeltest::outputPath(name));
	}

	struct Lesson
	{
		const char* name;
		const char* caption;
		bool onSoftware = true; // pictured on the software renderer too
		int width = 640;
		int height = 480;
	};

	//! A lesson on one driver, by the name its programs take on the command line.
	using LessonOnDriver = std::tuple<Lesson, std::string>;

	class LessonPicture : public ::testing::TestWithParam<LessonOnDriver>
	{
	};

	//! As beside a lesson's twin: a few edge pixels.
	constexpr size_t allowedDifference = 20;

	TEST_P(LessonPicture, SameAsOnLinuxAtTheSameEngineTime)
	{
		const Lesson& lesson = std::get<0>(GetParam());
		const std::string& driver = std::get<1>(GetParam());
		if (driver == "software" && !lesson.onSoftware)
			GTEST_SKIP() << "the Linux suite pictures it on OpenGL only";
		const std::string linuxPicture =
		    std::string(QEL_LINUX_PICTURES) + "/" + lesson.name + "-" + driver + ".png";
		if (std::string(QEL_LINUX_PICTURES).empty())
			GTEST_SKIP() << "no Linux build's pictures configured (QEL_LINUX_PICTURES)";
		irr::IrrlichtDevice* reader = irr::createDevice(irr::video::EDT_NULL);
		ASSERT_NE(nullptr, reader);
		const xwin::Image expected = readPicture(reader->getVideoDriver(), "Z:" + linuxPicture);
		reader->drop();
		ASSERT_FALSE(expected.empty()) << "the Linux build left no picture: " << linuxPicture;

		const ClockRun run =
		    runUnderFixedClock(lesson.name, lesson.caption, driver, lesson.width, lesson.height);
		ASSERT_TRUE(run.clockLoaded) << "the frame clock did not load into the lesson";
		ASSERT_TRUE(run.windowSeen) << run.output;
		EXPECT_TRUE(run.settled) << "the lesson did not reach the final engine time";
		const size_t differ = differingPixels(run.shot, expected);
		if (differ > 0)
			writeDifference(run.shot, expected,
			                std::string(lesson.name) + "-" + driver + "-linux-diff.png");
		EXPECT_LE(differ, allowedDifference) << "pixels differing from the Linux picture";
		EXPECT_TRUE(run.closedByUs);
		EXPECT_EQ(0, run.exitCode) << run.output;
	}

	// The lessons the Linux examples' test pictures, there as here; on the software renderer
	// not those that draw transparency in an order that depends on allocation addresses, or
	// need shaders or render targets.
	// clang-format off
	const Lesson lessons[] = {
	    {"01_hello_world", "Lesson 01"},
	    {"02_quake3_map", "Lesson 02"},
	    {"03_movement", "Lesson 03"},
	    {"04_2d_graphics", "Lesson 04", true, 512, 384},
	    {"05_collision", "Lesson 05", false},
	    {"06_water_particles_shadows", "Lesson 06", false},
	    {"07_shaders", "Lesson 07", false},
	    {"08_per_pixel_lighting", "Lesson 08", false},
	    {"09_terrain", "Lesson 09"},
	    {"10_render_to_texture", "Lesson 10", false},
	    {"11_load_scene_file", "Lesson 11"},
	    {"12_mesh_handling", "Lesson 12", true, 800, 600},
	    {"13_split_screen", "Lesson 13", true, 800, 600},
	    {"14_occlusion_query", "Lesson 14"},
	    {"15_mouse_and_joystick", "Lesson 15"},
	    {"16_quake3_map_shader", "Lesson 16", true, 800, 600},
	    {"17_managed_lights", "Lesson 17", false},
	    {"18_quake3_explorer", "Lesson 18", true, 800, 600},
	    {"19_material_viewer", "Lesson 19"},
	    // Not 29: on Windows its window gets a mouse move at start that X does not send, and
	    // the lesson prints the last event it got.
	};
	// clang-format on

	std::string lessonName(const ::testing::TestParamInfo<LessonOnDriver>& info)
	{
		return std::string("L") + std::get<0>(info.param).name + "_" + std::get<1>(info.param);
	}

	// The cases run one at a time (the window is read from the screen): the 32-bit build, whose
	// OpenGL is the same host's Mesa as the 64-bit one's, is held to the software renderer's
	// pictures only, to keep the Windows run short.
#if defined(_WIN64)
	const std::string drivers[] = {"software", "opengl"};
#else
	const std::string drivers[] = {"software"};
#endif

	INSTANTIATE_TEST_SUITE_P(Lessons, LessonPicture,
	                         ::testing::Combine(::testing::ValuesIn(lessons),
	                                            ::testing::ValuesIn(drivers)),
	                         lessonName);
} // namespace
