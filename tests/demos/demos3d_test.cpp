// The model and skybox demos, run as a user would: their windows, what they show, closing them.
#include "qeltest.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>
#include <dlfcn.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

using qeltest::near;

namespace
{
	//! Opaque pixels of the cursor that X shows at a point of a window (-1 when it cannot tell).
	//! XFixes is loaded at run time so the tests need no further link library.
	int cursorPixelsAt(unsigned long window, int x, int y)
	{
		using GetCursorImage = XFixesCursorImage* (*)(Display*);
		void* xfixes = dlopen("libXfixes.so.3", RTLD_NOW);
		if (!xfixes)
			return -1;
		auto getCursorImage =
		    reinterpret_cast<GetCursorImage>(dlsym(xfixes, "XFixesGetCursorImage"));
		// This connection is separate from the demo's. Window ids are valid across the whole X
		// server, so an id found elsewhere works here too.
		Display* display = XOpenDisplay(nullptr);
		int opaque = -1;
		// The result stays -1 if the display, the symbol or the image cannot be had. 0 means that
		// a cursor image was read and had nothing visible in it.
		if (display && getCursorImage)
		{
			XWarpPointer(display, None, window, 0, 0, 0, 0, x, y);
			// The warp is only queued until this call sends it and waits for the server to handle
			// it, so the pause below starts after the pointer has moved.
			XSync(display, False);
			std::this_thread::sleep_for(std::chrono::milliseconds(100));
			if (XFixesCursorImage* image = getCursorImage(display))
			{
				opaque = 0;
				// Each pixel is an unsigned long with ARGB in its low 32 bits, so the shift and
				// mask leave alpha. 0x80000000 gives 0x80 and counts, 0x00ffffff gives 0 and does
				// not; partly transparent pixels count as well.
				for (int i = 0; i < image->width * image->height; ++i)
					if ((image->pixels[i] >> 24) & 0xff)
						++opaque;
				XFree(image);
			}
		}
		if (display)
			XCloseDisplay(display);
		// Unloading comes last because getCursorImage points into this library.
		dlclose(xfixes);
		return opaque;
	}

	unsigned long rootWindow()
	{
		Display* display = XOpenDisplay(nullptr);
		if (!display)
			return 0;
		const unsigned long root = DefaultRootWindow(display);
		XCloseDisplay(display);
		// The id belongs to the server, so it outlives the connection that read it.
		return root;
	}

	//! Runs a demo from a folder without media; returns its exit code and output.
	int runElsewhere(const std::string& demo, std::string& output)
	{
		namespace fs = std::filesystem;
		const fs::path dir = qeltest::outputPath(demo + "-elsewhere");
		fs::create_directories(dir);
		const std::string log = (dir / "log.txt").string();
		// The shell changes folder before it finds the demo and opens the log, so both paths must
		// be absolute. A demo that hangs is ended after 30 seconds, and timeout then exits with
		// 124.
		const std::string command = "cd '" + dir.string() + "' && timeout 30 '" +
		                            qeltest::buildDir() + "/" + demo + "' > '" + log + "' 2>&1";
		const int status = std::system(command.c_str());
		std::ifstream in(log);
		std::stringstream text;
		text << in.rdbuf();
		output = text.str();
		// The status is in wait format: a demo that exits with 1 yields 256 here, which unpacks to
		// 1.
		return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
	}

	TEST(DemoMeshesNodes, ModelStandsTexturedAndUnlitWithTheCredit)
	{
		const qeltest::DemoRun run =
		    qeltest::runDemo("demo_meshes_nodes", "Example 04: 3D Models - Meshes and Nodes", 2.0);
		ASSERT_TRUE(run.windowSeen) << run.output;
		ASSERT_EQ(640, run.shot.width);
		ASSERT_EQ(480, run.shot.height);
		int text = 0, skin = 0, belly = 0, model = 0, modelOutside = 0;
		for (int y = 0; y < run.shot.height; ++y)
			for (int x = 0; x < run.shot.width; ++x)
			{
				const uint32_t p = run.shot.at(x, y);
				const bool background = near(p, 0xf0ffff, 12);
				const bool credit = x >= 4 && x < 200 && y < 16;
				if (credit && !background)
					++text;
				// The conditional picks which counter to increment. The box is exclusive on all
				// sides: x = 161 counts as model, x = 160 as outside, where a single pixel fails
				// the test.
				if (!credit && !background)
					++(x > 160 && x < 480 && y > 40 && y < 440 ? model : modelOutside);
				if (near(p, 0x5caa40, 24))
					++skin; // the skin's green as painted: unlit
				if (near(p, 0xd6e28c, 24))
					++belly;
			}
		EXPECT_GT(text, 30) << "no credit at the top left";
		EXPECT_GT(model, 15000) << "no model in the middle";
		EXPECT_EQ(0, modelOutside) << "the model stands in the middle only";
		EXPECT_GT(skin, 3000) << "the skin is not shown in its own colours";
		EXPECT_GT(belly, 2000) << "the model does not face the camera";
		EXPECT_TRUE(near(run.shot.at(5, 470), 0xf0ffff, 4)) << "the clear colour";
		EXPECT_TRUE(run.closedByUs);
		EXPECT_EQ(0, run.exitCode) << run.output;
		EXPECT_NE(std::string::npos, run.output.find("demo: using the OpenGL driver"))
		    << run.output;
	}

	TEST(DemoSkybox, SkySurroundsTheCameraWithTheCursorHidden)
	{
		ASSERT_TRUE(qeltest::ensureDisplay());
		const char* caption = "Example 09: Skybox";
		// While the demo runs: the cursor over its window shows nothing; over the bare root
		// window it shows the server's default cursor.
		std::atomic<int> inside{-2}, outside{-2};
		// The probe needs its own thread because runDemo occupies this one until the demo has
		// ended. If no window appears, both values stay at -2, which fails the checks below.
		std::thread probe([&] {
			const unsigned long window = xwin::waitForWindow(caption, 15000);
			if (!window)
				return;
			std::this_thread::sleep_for(std::chrono::milliseconds(1200));
			inside = cursorPixelsAt(window, 320, 240);
			outside = cursorPixelsAt(rootWindow(), 1000, 740);
		});
		const qeltest::DemoRun run = qeltest::runDemo("demo_skybox", caption, 2.5);
		// Joining must precede the assertions: a failed ASSERT returns from the test, and
		// destroying a thread that is still joinable terminates the process.
		probe.join();
		ASSERT_TRUE(run.windowSeen) << run.output;
		ASSERT_EQ(640, run.shot.width);
		ASSERT_EQ(480, run.shot.height);

		int clear = 0, skyAbove = 0, groundBelow = 0;
		for (int y = 0; y < run.shot.height; ++y)
			for (int x = 0; x < run.shot.width; ++x)
			{
				const int r = run.shot.red(x, y), g = run.shot.green(x, y), b = run.shot.blue(x, y);
				if (near(run.shot.at(x, y), 0xf0ffff, 6))
					++clear;
				if (y < 120 && b > r + 40 && b > g)
					++skyAbove;
				if (y > 400 && g > b + 20)
					++groundBelow;
			}
		EXPECT_EQ(0, clear) << "the clear colour shows through the skybox";
		// Nine tenths of the top 120 rows is 69120 of 76800 pixels.
		EXPECT_GT(skyAbove, 640 * 120 * 9 / 10) << "blue sky above";
		EXPECT_GT(groundBelow, 640 * 80 * 9 / 10) << "ground below";

		EXPECT_EQ(0, inside.load()) << "the cursor shows over the demo";
		// This guards the check above: a count of 0 over the demo proves something only if the
		// same probe finds a cursor elsewhere.
		EXPECT_GT(outside.load(), 0) << "the check cannot see a cursor at all";
		EXPECT_TRUE(run.closedByUs);
		EXPECT_EQ(0, run.exitCode) << run.output;
	}

	TEST(Demos3D, EndWithAMessageWhenTheMediaAreMissing)
	{
		ASSERT_TRUE(qeltest::ensureDisplay());
		for (const char* demo : {"demo_meshes_nodes", "demo_skybox"})
		{
			std::string output;
			// Exactly 1 is expected, so a timeout (124) or a shell that ended abnormally (-1)
			// fails too. EXPECT lets the second demo run even if the first fails.
			EXPECT_EQ(1, runElsewhere(demo, output)) << demo << ": " << output;
			EXPECT_NE(std::string::npos, output.find("missing")) << demo << ": " << output;
		}
	}
} // namespace
