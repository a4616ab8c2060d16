// The lessons in examples/, run as a user would under the frame clock, each beside its twin
// written against the engine alone: both windows must show the same picture.
#include "qeltest.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <signal.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <tuple>
#include <vector>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
	//! A rectangle [left, right) x [top, bottom) of window pixels.
	struct Box
	{
		int left = 0, top = 0, right = 0, bottom = 0;
	};

	//! One program's run: its window at the final engine time, how it ended, what it printed.
	//! A demo run that also tells whether the frame clock reached its last frame.
	struct ProgramRun : qeltest::DemoRun
	{
		bool settled = false;
	};

	//! Runs a program from the examples' bin folder with the frame clock preloaded, waits until
	//! the clock has stopped and the last frames are shown, captures the window (saved as
	//! <program>.png), closes it as a window manager would and waits for the exit.
	//! The arguments go to the program (a lesson's driver, a twin's control picture); the files
	//! it leaves are named after the program and its arguments.
	ProgramRun runUnderFixedClock(const std::string& program, const std::string& caption,
	                              int frames = 50, const std::vector<std::string>& arguments = {},
	                              const std::function<void(unsigned long window)>& script = {})
	{
		ProgramRun run;
		if (!qeltest::ensureDisplay())
			return run;
		std::string name = program;
		for (const std::string& argument : arguments)
			name += "-" + argument;
		const std::string done = qeltest::scratchPath(name + ".done");
		const std::string log = qeltest::scratchPath(name + ".log");
		fs::remove(done);
		const pid_t pid = fork();
		if (pid == 0)
		{
			if (chdir(QEL_EXAMPLES_BIN) != 0)
				_exit(126);
			FILE* out = std::fopen(log.c_str(), "w");
			if (out)
			{
				dup2(fileno(out), 1);
				dup2(fileno(out), 2);
			}
			std::string preload = QEL_FIXED_CLOCK;
			if (const char* before = std::getenv("LD_PRELOAD"))
				preload += std::string(":") + before;
			setenv("LD_PRELOAD", preload.c_str(), 1);
			// The sanitizers' runtime then no longer comes first; it does not need to here. The
			// engine frees the X images of cursor icons (new[]) with free() (lesson 29).
			setenv("ASAN_OPTIONS",
			       "verify_asan_link_order=0:detect_leaks=0:alloc_dealloc_mismatch=0", 1);
			setenv("QEL_CLOCK_FRAMES", std::to_string(frames).c_str(), 1);
			setenv("QEL_CLOCK_DONE", done.c_str(), 1);
			if (script)
				setenv("QEL_CLOCK_KEEP_SWAPPING", "1", 1);
			const std::string path = std::string(QEL_EXAMPLES_BIN) + "/" + program;
			std::vector<char*> argv{const_cast<char*>(path.c_str())};
			for (const std::string& argument : arguments)
				argv.push_back(const_cast<char*>(argument.c_str()));
			argv.push_back(nullptr);
			execv(path.c_str(), argv.data());
			_exit(127);
		}
		const unsigned long window = xwin::waitForWindow(caption, 20000);
		run.windowSeen = window != 0;
		if (window)
		{
			const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(90);
			while (!(run.settled = fs::exists(done)) && std::chrono::steady_clock::now() < limit)
				std::this_thread::sleep_for(std::chrono::milliseconds(50));
			// What a user does once the program stands at its final engine time.
			if (script && run.settled)
				script(window);
			run.shot = xwin::capture(window);
			xwin::writePng(run.shot, qeltest::outputPath(name + ".png"));
			run.closedByUs = xwin::requestClose(window);
		}
		qeltest::finishRun(pid, 15, log, run);
		return run;
	}

	//! The same, driven by clicks once the clock stands (the GUI lessons).
	ProgramRun runUnderFixedClock(const std::string& program, const std::string& caption,
	                              int frames,
	                              const std::function<void(unsigned long window)>& script)
	{
		return runUnderFixedClock(program, caption, frames, {}, script);
	}

	//! Pixels where some channel differs by more than the tolerance; every pixel when the
	//! pictures differ in size.
	//! Pixels in the box are not counted.
	size_t differingPixels(const xwin::Image& a, const xwin::Image& b, const Box& skip = {},
	                       int tolerance = 16)
	{
		if (a.width != b.width || a.height != b.height || a.empty())
			return std::max(a.pixels.size(), b.pixels.size()) + 1;
		size_t differ = 0;
		for (int y = 0; y < a.height; ++y)
			for (int x = 0; x < a.width; ++x)
				if (!(x >= skip.left && x < skip.right && y >= skip.top && y < skip.bottom) &&
				    !qeltest::near(a.at(x, y), b.at(x, y) & 0xffffff, tolerance))
					++differ;
		return differ;
	}

	//! Writes a picture of where two captures differ (white) for a person to look at.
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

	//! Share of pixels that are not the clear colour.
	double drawnShare(const xwin::Image& image, uint32_t clear)
	{
		if (image.empty())
			return 0;
		size_t drawn = 0;
		for (uint32_t p : image.pixels)
			if (!qeltest::near(p, clear, 6))
				++drawn;
		return static_cast<double>(drawn) / static_cast<double>(image.pixels.size());
	}

	struct Lesson
	{
		const char* name;     // folder under examples/, and the twin's name after "twin_"
		const char* caption;  // part of the window caption both programs set
		uint32_t clear;       // the colour the frame is cleared to
		double drawn;         // at least this share of the window shows something else (OpenGL)
		double drawnSoftware; // the same on the software renderer, which draws less
		const char* taught;   // what the twin's control picture leaves out
		// Why the software renderer cannot show this lesson as its twin does; null: it can.
		const char* notOnSoftware = nullptr;
		// Where the lesson differs from its tutorial by design (its comment says how).
		Box byDesign = {};
		int width = 640;
		int height = 480;
	};

	//! A lesson on one driver, by the name its programs take on the command line.
	using LessonOnDriver = std::tuple<Lesson, std::string>;

	class ExampleMatchesTwin : public ::testing::TestWithParam<LessonOnDriver>
	{
	};

	const char* const noShaders = "neither software renderer runs shaders";

	//! Differing pixels a lesson may show beside its twin: a few edge pixels where the two
	//! programs' work reaches the driver in another order.
	constexpr size_t allowedDifference = 20;

	TEST_P(ExampleMatchesTwin, SamePictureAtTheSameEngineTimeAndTheTaughtPartShows)
	{
		const Lesson& lesson = std::get<0>(GetParam());
		const std::string& driver = std::get<1>(GetParam());
		if (driver == "software" && lesson.notOnSoftware)
			GTEST_SKIP() << lesson.notOnSoftware;
		const ProgramRun example = runUnderFixedClock(lesson.name, lesson.caption, 50, {driver});
		ASSERT_TRUE(example.windowSeen) << example.output;
		const std::string twinName = std::string("twin_") + lesson.name;
		const ProgramRun twin = runUnderFixedClock(twinName, lesson.caption, 50, {driver});
		ASSERT_TRUE(twin.windowSeen) << twin.output;
		const ProgramRun control =
		    runUnderFixedClock(twinName, lesson.caption, 50, {driver, "control"});
		ASSERT_TRUE(control.windowSeen) << control.output;

		EXPECT_TRUE(example.settled) << "the example did not reach the final engine time";
		EXPECT_TRUE(twin.settled) << "the twin did not reach the final engine time";
		EXPECT_TRUE(control.settled) << "the control did not reach the final engine time";
		ASSERT_EQ(lesson.width, example.shot.width);
		ASSERT_EQ(lesson.height, example.shot.height);
		EXPECT_GT(drawnShare(example.shot, lesson.clear),
		          driver == "opengl" ? lesson.drawn : lesson.drawnSoftware)
		    << "the example shows too little of its scene";
		const size_t differ = differingPixels(example.shot, twin.shot, lesson.byDesign);
		const std::string stem = std::string(lesson.name) + "-" + driver;
		if (differ > 0)
			writeDifference(example.shot, twin.shot, stem + "-diff.png");
		EXPECT_LE(differ, allowedDifference) << "pixels differing from the twin";
		// The control is the twin without what the lesson teaches: the lesson's picture must
		// show it, or the comparison above would pass without it.
		EXPECT_GT(differingPixels(example.shot, control.shot, lesson.byDesign), allowedDifference)
		    << "the picture looks the same without " << lesson.taught;
		EXPECT_TRUE(example.closedByUs);
		EXPECT_EQ(0, example.exitCode) << example.output;
		EXPECT_EQ(0, twin.exitCode) << twin.output;
		EXPECT_EQ(0, control.exitCode) << control.output;
	}

	// The software renderer draws every material as solid, sorted by the address of its
	// texture: where a transparent one overlaps others, what shows depends on where each program
	// happened to allocate its textures.
	const char* const unsortedTransparency =
	    "the software renderer draws transparent materials in the order of their textures' "
	    "addresses, which differs between two programs";

	// clang-format off
	const Lesson lessons[] = {
	    // name, caption, clear colour, drawn share on OpenGL and on the software renderer,
	    // what the control leaves out, why not on the software renderer, the box by design,
	    // window size
	    {"01_hello_world", "Lesson 01", 0x64658c, 0.05, 0.05, "the line of text"},
	    {"02_quake3_map", "Lesson 02", 0xc8c8c8, 0.9, 0.6, "the map's placement"},
	    {"03_movement", "Lesson 03", 0x717185, 0.05, 0.05, "the fly-circle animator"},
	    {"04_2d_graphics", "Lesson 04", 0x786688, 0.15, 0.15, "the colour key", nullptr, {}, 512, 384},
	    {"05_collision", "Lesson 05", 0x000000, 0.6, 0.4, "the collision marker", unsortedTransparency},
	    {"06_water_particles_shadows", "Lesson 06", 0x000000, 0.5, 0.4, "the particle fire", unsortedTransparency},
	    {"07_shaders", "Lesson 07", 0x000000, 0.9, 0.9, "the shader materials", noShaders},
	    {"08_per_pixel_lighting", "Lesson 08", 0x000000, 0.9, 0.4, "the parallax mapping", unsortedTransparency},
	    {"09_terrain", "Lesson 09", 0x000000, 0.9, 0.35, "the terrain's textures", nullptr, {10, 421, 250, 475}},
	    {"10_render_to_texture", "Lesson 10", 0x000000, 0.05, 0.05, "the rendered texture", "the software renderer has no render targets"},
	    {"11_load_scene_file", "Lesson 11", 0xc8c8c8, 0.9, 0.4, "the camera turned to the cube"},
	    {"12_mesh_handling", "Lesson 12", 0x000000, 0.2, 0.08, "the heightmap's colours", nullptr, {}, 800, 600},
	    {"13_split_screen", "Lesson 13", 0x646464, 0.9, 0.2, "the fixed cameras' quarters", nullptr, {}, 800, 600},
	    {"14_occlusion_query", "Lesson 14", 0x717185, 0.02, 0.02, "the occluder"},
	    {"15_mouse_and_joystick", "Lesson 15", 0x717185, 0.002, 0.002, "the arrow's movement"},
	    {"16_quake3_map_shader", "Lesson 16", 0x141428, 0.9, 0.3, "the camera at the player start", nullptr, {}, 800, 600},
	    {"17_managed_lights", "Lesson 17", 0x64658c, 0.1, 0.1, "the lights", unsortedTransparency, {10, 10, 200, 70}},
	    {"18_quake3_explorer", "Lesson 18", 0x000000, 0.5, 0.6, "the player's gun", nullptr, {}, 800, 600},
	    {"19_material_viewer", "Lesson 19", 0x646464, 0.5, 0.2, "the textures the combo boxes choose"},
	    {"29_cursor_control", "Lesson 29", 0xc8c8c8, 0.02, 0.02, "the chosen sprite drawn beside the lists"},
	};
	// clang-format on

	int count(const xwin::Image& image, int x0, int y0, int x1, int y1,
	          const std::function<bool(int r, int g, int b)>& test);

	//! Runs xdotool against the private X server, then lets the program draw what followed.
	void xdo(const std::string& args)
	{
		const std::string command = "xdotool " + args;
		EXPECT_EQ(0, std::system(command.c_str())) << command;
		std::this_thread::sleep_for(std::chrono::milliseconds(400));
	}

	//! The user-interface lesson's script: the transparency slider dragged, a window opened, the
	//! file dialog opened and cancelled, the pointer parked where it shows no tool-tip.
	void userInterfaceScript(unsigned long window)
	{
		const std::string w = " --window " + std::to_string(window) + " ";
		xdo("mousemove" + w + "327 52 mousedown 1"); // the thumb, at the right end

		xdo("mousemove" + w + "250 52");
		xdo("mouseup 1");
		xdo("mousemove" + w + "60 296 click 1");
		xdo("mousemove" + w + "60 336 click 1");
		// The dialog is 350 by 250, centred; Cancel is 80 to 10 pixels from its right edge.
		xdo("mousemove" + w + "450 180 click 1");
		xdo("mousemove" + w + "630 470");
	}

	TEST(UserInterface, LessonMatchesItsTwinAfterTheSameClicks)
	{
		const std::string caption = "Lesson 25";
		const ProgramRun example =
		    runUnderFixedClock("25_user_interface", caption, 30, userInterfaceScript);
		ASSERT_TRUE(example.windowSeen) << example.output;
		const ProgramRun twin =
		    runUnderFixedClock("twin_25_user_interface", caption, 30, userInterfaceScript);
		ASSERT_TRUE(twin.windowSeen) << twin.output;
		ASSERT_TRUE(example.settled);
		ASSERT_TRUE(twin.settled);
		ASSERT_EQ(640, example.shot.width);
		const xwin::Image& s = example.shot;
		// The window the script opened stands at (130, 130) to (330, 230), its title bar darker
		// than the grey behind; the dialog is gone again, its middle the background once more.
		EXPECT_GT(count(s, 135, 133, 200, 147, [](int r, int g, int b) { return r + g + b < 540; }),
		          400)
		    << "no window opened";
		EXPECT_GT(count(s, 360, 250, 500, 400,
		                [](int r, int g, int b) { return r == 200 && g == 200 && b == 200; }),
		          140 * 150 * 95 / 100)
		    << "the file dialog is still open";
		// After the same clicks at most 0.5 % of the window may differ.
		const size_t differ = differingPixels(example.shot, twin.shot);
		const size_t allowed = static_cast<size_t>(example.shot.width) * example.shot.height / 200;
		if (differ > allowed)
			writeDifference(example.shot, twin.shot, "25_user_interface-diff.png");
		EXPECT_LE(differ, allowed) << "pixels differing from the twin";
		EXPECT_EQ(0, example.exitCode) << example.output;
		EXPECT_EQ(0, twin.exitCode) << twin.output;
	}

	//! The mesh viewer's script: the welcome box closed, the wireframe ticked in the View menu,
	//! a model chosen in the file dialog the tool bar opens (typed into its list, then OK).
	void meshViewerScript(unsigned long window)
	{
		const std::string w = " --window " + std::to_string(window) + " ";
		xdo("mousemove" + w + "320 240");
		xdo("key Return");
		xdo("mousemove" + w + "52 7 click 1");
		xdo("mousemove" + w + "65 22 click 1");
		xdo("mousemove" + w + "19 27 click 1");
		xdo("mousemove" + w + "200 220 click 1");
		// Typing moves the list's selection; Enter makes it the dialog's file.
		xdo("type --delay 30 faerie.md2");
		xdo("key Return");
		// OK, above Cancel at the dialog's right edge.
		xdo("mousemove" + w + "450 155 click 1");
		xdo("mousemove" + w + "630 20");
	}

	TEST(MeshViewer, MenuToolBarDialogAndMessageBoxLoadAModel)
	{
		const ProgramRun run =
		    runUnderFixedClock("26_mesh_viewer", "Lesson 26", 30, meshViewerScript);
		ASSERT_TRUE(run.windowSeen) << run.output;
		EXPECT_TRUE(run.settled);
		EXPECT_NE(std::string::npos, run.output.find("loaded ../media/sydney.md2")) << run.output;
		EXPECT_NE(std::string::npos, run.output.find("loaded /")) << "the chosen file, absolute";
		EXPECT_NE(std::string::npos, run.output.find("media/faerie.md2")) << run.output;
		// The faerie in white wireframe (untextured) on the blue clear colour, the dialog gone.
		ASSERT_EQ(640, run.shot.width);
		EXPECT_GT(count(run.shot, 150, 100, 450, 420,
		                [](int r, int g, int b) { return r > 200 && g > 200 && b > 200; }),
		          1500);
		EXPECT_GT(count(run.shot, 150, 100, 450, 420,
		                [](int r, int g, int b) { return r == 50 && g == 50 && b == 80; }),
		          300 * 320 * 8 / 10);
		EXPECT_EQ(0, run.exitCode) << run.output;
	}

	//! The explorer's keys: space fires, F3 hides the level's map (the sky dome shows).
	void explorerScript(unsigned long window)
	{
		const std::string w = " --window " + std::to_string(window) + " ";
		xdo("key" + w + "space");
		xdo("key" + w + "F3");
	}

	TEST(QuakeExplorer, SpaceFiresAFireballAndF3HidesTheMap)
	{
		const ProgramRun run =
		    runUnderFixedClock("18_quake3_explorer", "Lesson 18", 50, explorerScript);
		ASSERT_TRUE(run.windowSeen) << run.output;
		EXPECT_TRUE(run.settled);
		ASSERT_EQ(800, run.shot.width);
		const xwin::Image& s = run.shot;
		// The fireball glows just ahead of the camera, in the middle (the clock stands: it has
		// not flown yet).
		EXPECT_GT(count(s, 340, 240, 460, 360,
		                [](int r, int g, int b) { return r > 220 && g > 150 && b < 200; }),
		          1500)
		    << "no fireball";
		// Without the map the sky dome's dusk fills the upper half.
		EXPECT_GT(count(s, 0, 0, 800, 250, [](int r, int, int b) { return r > b + 40; }),
		          800 * 250 / 4)
		    << "the map still hides the sky";
		EXPECT_EQ(0, run.exitCode) << run.output;
	}

	//! The material viewer's script: the left cube's lighting switched off, the right cube's
	//! emissive red typed as 200 and set, the pointer parked where it covers nothing. (Not the
	//! diffuse colour: the lesson's shows by design, the engine's follows the vertices.)
	void materialViewerScript(unsigned long window)
	{
		const std::string w = " --window " + std::to_string(window) + " ";
		xdo("mousemove" + w + "40 347 click 1");  // left node: Lighting
		xdo("mousemove" + w + "565 297 click 1"); // right node: emissive r
		xdo("key --delay 30 ctrl+a 2 0 0");
		xdo("mousemove" + w + "600 302 click 1"); // its "set"
		xdo("mousemove" + w + "300 470");
	}

	TEST(MaterialViewer, LessonMatchesItsTwinAfterTheSameEdits)
	{
		const std::string caption = "Lesson 19";
		const ProgramRun example =
		    runUnderFixedClock("19_material_viewer", caption, 30, materialViewerScript);
		ASSERT_TRUE(example.windowSeen) << example.output;
		const ProgramRun twin =
		    runUnderFixedClock("twin_19_material_viewer", caption, 30, materialViewerScript);
		ASSERT_TRUE(twin.windowSeen) << twin.output;
		ASSERT_TRUE(example.settled);
		ASSERT_TRUE(twin.settled);
		const ProgramRun untouched = runUnderFixedClock("19_material_viewer", caption, 30);
		ASSERT_EQ(640, example.shot.width);
		// The edits show: the left cube's info reads "off", the right cube's colours changed.
		EXPECT_GT(differingPixels(example.shot, untouched.shot), 500u)
		    << "the edits changed nothing";
		const size_t differ = differingPixels(example.shot, twin.shot);
		if (differ > allowedDifference)
			writeDifference(example.shot, twin.shot, "19_material_viewer-edits-diff.png");
		EXPECT_LE(differ, allowedDifference) << "pixels differing from the twin";
		EXPECT_EQ(0, example.exitCode) << example.output;
		EXPECT_EQ(0, twin.exitCode) << twin.output;
	}

	//! The game menu's script: options opened, the frame counter ticked on, the opacity slider
	//! dragged to its middle, the metallic look chosen, then Quit asked for and left standing.
	void gameMenuScript(unsigned long window)
	{
		const std::string w = " --window " + std::to_string(window) + " ";
		xdo("mousemove" + w + "150 240 click 1");     // Options
		xdo("mousemove" + w + "360 160 click 1");     // frames per second
		xdo("mousemove" + w + "580 252 mousedown 1"); // the opacity thumb, at its right end
		xdo("mousemove" + w + "470 252");
		xdo("mouseup 1");
		xdo("mousemove" + w + "580 282 click 1"); // the look's combo box
		xdo("mousemove" + w + "500 320 click 1"); // its second item, Metallic
		xdo("mousemove" + w + "150 300 click 1"); // Quit
		xdo("mousemove" + w + "630 470");
	}

	TEST(Showcase, GameMenuOverItsSceneWithOptionsAndAConfirmation)
	{
		const ProgramRun run =
		    runUnderFixedClock("27_game_menu", "Showcase 27", 40, gameMenuScript);
		ASSERT_TRUE(run.windowSeen) << run.output;
		EXPECT_TRUE(run.settled);
		ASSERT_EQ(640, run.shot.width);
		const xwin::Image& s = run.shot;
		// The frame counter the options ticked on, yellow in the top right corner.
		EXPECT_GT(count(s, 530, 8, 636, 28,
		                [](int r, int g, int b) { return r > 180 && g > 160 && b < 90; }),
		          20)
		    << "no frame counter";
		// The confirmation box in the metallic look the combo box chose: a blue title bar.
		EXPECT_GT(count(s, 222, 188, 400, 202,
		                [](int r, int g, int b) { return b > r + 60 && b > g + 40; }),
		          1000)
		    << "no confirmation box, or not in the metallic look";
		EXPECT_EQ(0, run.exitCode) << run.output;
	}

	//! Pixels of the rectangle [x0, x1) x [y0, y1) for which the test holds.
	int count(const xwin::Image& image, int x0, int y0, int x1, int y1,
	          const std::function<bool(int r, int g, int b)>& test)
	{
		int n = 0;
		for (int y = y0; y < y1; ++y)
			for (int x = x0; x < x1; ++x)
				n += test(image.red(x, y), image.green(x, y), image.blue(x, y));
		return n;
	}

	//! Runs a showcase and checks it ran, settled and ended as a user closing it expects.
	ProgramRun runShowcase(const std::string& name, const std::string& caption, int frames)
	{
		ProgramRun run = runUnderFixedClock(name, caption, frames);
		EXPECT_TRUE(run.windowSeen) << run.output;
		EXPECT_TRUE(run.settled) << "the showcase did not reach the final engine time";
		EXPECT_TRUE(run.closedByUs);
		EXPECT_EQ(0, run.exitCode) << run.output;
		return run;
	}

	TEST(Showcase, OutdoorSceneAtDuskWithStreamedTilesGrassCloudsSkyAndSun)
	{
		const ProgramRun run = runShowcase("20_outdoor_scene", "Showcase 20", 80);
		ASSERT_EQ(640, run.shot.width);
		const xwin::Image& s = run.shot;
		// A warm sky above: red over green over blue, nowhere the clear colour.
		EXPECT_GT(
		    count(s, 0, 0, 640, 60, [](int r, int g, int b) { return r > 170 && r > g && g > b; }),
		    640 * 60 * 3 / 4);
		// The sun's glow: near white with a yellow cast, in the upper half.
		EXPECT_GT(count(s, 0, 0, 640, 240,
		                [](int r, int g, int b) { return r > 245 && g > 215 && b < 235; }),
		          100);
		// The streamed tiles fill the lower half with their green and brown ground, and the
		// grass blades, yellow-green, stand in front.
		EXPECT_GT(count(s, 0, 300, 640, 480, [](int, int g, int b) { return g > b + 15; }),
		          640 * 180 * 9 / 10);
		EXPECT_GT(count(s, 0, 330, 640, 480,
		                [](int r, int g, int b) { return r > 110 && g > 100 && b < 60; }),
		          3000)
		    << "no grass in front of the camera";
		// The flare's discs cross the middle of the picture, brighter than the hill behind.
		EXPECT_GT(count(s, 280, 190, 360, 290, [](int r, int g, int b) { return r + g + b > 420; }),
		          300);
	}

	TEST(Showcase, PlanetOfSixFacesWithSeasAndLandSeenFromOrbit)
	{
		const ProgramRun run = runShowcase("21_planet", "Showcase 21", 50);
		ASSERT_EQ(640, run.shot.width);
		const xwin::Image& s = run.shot;
		// A round planet in the middle of dark space: the corners are space, the middle is
		// lit surface, sea (blue) and land (green) both in view.
		for (const auto& corner : {std::make_pair(5, 5), std::make_pair(634, 5),
		                           std::make_pair(5, 474), std::make_pair(634, 474)})
			EXPECT_LT(s.red(corner.first, corner.second) + s.green(corner.first, corner.second) +
			              s.blue(corner.first, corner.second),
			          40);
		const int disc =
		    count(s, 0, 0, 640, 480, [](int r, int g, int b) { return r + g + b > 80; });
		EXPECT_GT(disc, 60000);
		EXPECT_LT(disc, 110000) << "the planet should be a disc, not fill the window";
		EXPECT_GT(
		    count(s, 160, 80, 480, 400, [](int r, int g, int b) { return b > r + 60 && b > g; }),
		    20000)
		    << "no sea";
		EXPECT_GT(
		    count(s, 160, 80, 480, 400, [](int r, int g, int b) { return g > r + 20 && g > b; }),
		    3000)
		    << "no land";
		// Round: the lit disc is as wide as it is tall.
		int left = 640, right = 0, top = 480, bottom = 0;
		for (int y = 0; y < 480; ++y)
			for (int x = 0; x < 640; ++x)
				if (s.red(x, y) + s.green(x, y) + s.blue(x, y) > 80)
				{
					left = std::min(left, x), right = std::max(right, x);
					top = std::min(top, y), bottom = std::max(bottom, y);
				}
		EXPECT_NEAR(right - left, bottom - top, 12);
	}

	TEST(Showcase, AffectorsMorphColoursFollowASplineAndStopEmittingWhileAPushBlowsSparksAway)
	{
		const ProgramRun run = runShowcase("22_affectors", "Showcase 22", 100);
		ASSERT_EQ(640, run.shot.width);
		const xwin::Image& s = run.shot;
		auto white = [](int r, int g, int b) { return r > 200 && g > 200 && b > 200; };
		// Left: young sparks red at the foot, old ones blue at the top.
		EXPECT_GT(count(s, 130, 250, 230, 330,
		                [](int r, int g, int b) { return r > 200 && g < 140 && b < 120; }),
		          20);
		EXPECT_GT(
		    count(s, 130, 100, 230, 180, [](int r, int, int b) { return b > 200 && r < 120; }), 20);
		// Middle: a white trail bent along the loop, to the right of the emitter at its top.
		EXPECT_GT(count(s, 290, 190, 400, 300, white), 300);
		EXPECT_GT(count(s, 345, 190, 400, 240, white), 50) << "the trail does not bend";
		// Right: the burst, switched off, floats high up pushed off its path; nothing is left at
		// the emitter.
		EXPECT_GT(count(s, 370, 40, 480, 170, white), 200);
		EXPECT_LT(count(s, 430, 260, 520, 340, white), 5) << "the emitter still emits";
	}

	TEST(Showcase, ForestOfBillboardGroupsWithShadedCrownsAndUprightTrunks)
	{
		const ProgramRun run = runShowcase("23_billboard_forest", "Showcase 23", 20);
		ASSERT_EQ(640, run.shot.width);
		const xwin::Image& s = run.shot;
		// Sky above, meadow below.
		EXPECT_GT(count(s, 0, 0, 640, 100, [](int r, int, int b) { return b > 200 && r < 170; }),
		          640 * 100 * 9 / 10);
		EXPECT_GT(count(s, 0, 400, 640, 480,
		                [](int r, int g, int b) { return g > r + 30 && g > b + 40; }),
		          640 * 80 * 9 / 10);
		// Crowns lit on the sunny side and dark on the other: both greens appear among them.
		EXPECT_GT(count(s, 0, 150, 640, 300,
		                [](int r, int g, int b) { return g > 160 && g > r + 60 && b < 120; }),
		          3000)
		    << "no sunlit leaves";
		EXPECT_GT(count(s, 0, 150, 640, 300,
		                [](int r, int g, int b) { return g < 60 && g > r && g > b; }),
		          1500)
		    << "no shaded leaves";
		// Brown trunks below the crowns.
		EXPECT_GT(count(s, 0, 250, 640, 350,
		                [](int r, int g, int b) { return r > 60 && r > g + 15 && g > b; }),
		          150)
		    << "no trunks";
	}

	TEST(Showcase, GrassGrowsAlongItsMapsBandAndTheWindMovesIt)
	{
		const ProgramRun run = runShowcase("24_wind_grass", "Showcase 24", 50);
		const ProgramRun later = runShowcase("24_wind_grass", "Showcase 24", 80);
		ASSERT_EQ(640, run.shot.width);
		ASSERT_EQ(640, later.shot.width);
		const xwin::Image& s = run.shot;
		auto blade = [](int r, int g, int b) { return g > r + 15 && g > b + 40; };
		EXPECT_GT(count(s, 0, 0, 640, 120, [](int r, int, int b) { return b > 200 && r < 200; }),
		          640 * 120 * 9 / 10)
		    << "no sky";
		// The dense band runs from the camera into the distance; off it the ground shows
		// between sparse short blades.
		EXPECT_GT(count(s, 100, 300, 540, 480, blade), 440 * 180 * 3 / 4) << "no dense grass";
		EXPECT_GT(count(s, 0, 150, 640, 480, [](int r, int g, int) { return r > g + 20; }), 5000)
		    << "no bare ground beside the band";
		// Later, the wind has bent the blades another way.
		int moved = 0;
		for (int y = 200; y < 480; ++y)
			for (int x = 0; x < 640; ++x)
				moved += !qeltest::near(s.at(x, y), later.shot.at(x, y) & 0xffffff, 24);
		EXPECT_GT(moved, 640 * 280 / 50) << "the grass stands still in the wind";
	}

	std::string lessonName(const ::testing::TestParamInfo<LessonOnDriver>& info)
	{
		return std::string("L") + std::get<0>(info.param).name + "_" + std::get<1>(info.param);
	}

	INSTANTIATE_TEST_SUITE_P(Lessons, ExampleMatchesTwin,
	                         ::testing::Combine(::testing::ValuesIn(lessons),
	                                            ::testing::Values("opengl", "software")),
	                         lessonName);

	//! Burning's renderer stands in where the simple one cannot draw a lesson as its twin does:
	//! it sorts transparent materials and has render targets, but runs no shaders either.
	std::vector<Lesson> lessonsForBurnings()
	{
		std::vector<Lesson> chosen;
		for (const Lesson& lesson : lessons)
			if (lesson.notOnSoftware && lesson.notOnSoftware != noShaders)
				chosen.push_back(lesson);
		return chosen;
	}

	INSTANTIATE_TEST_SUITE_P(LessonsOnBurnings, ExampleMatchesTwin,
	                         ::testing::Combine(::testing::ValuesIn(lessonsForBurnings()),
	                                            ::testing::Values("burnings")),
	                         lessonName);
#if QEL_SOUND
	// The sound lesson under the frame clock, its mix going to OpenAL Soft's null output: the
	// window shows the markers and the flying cube, and the program ends cleanly.
	TEST(Showcase, SoundIn3DShowsItsMarkersAndEndsCleanly)
	{
		setenv("ALSOFT_DRIVERS", "null", 1);
		const ProgramRun run = runShowcase("28_sound_3d", "Showcase 28", 50);
		ASSERT_EQ(640, run.shot.width);
		// White unlit cubes on the dark blue clear colour.
		EXPECT_GT(count(run.shot, 0, 0, 640, 480,
		                [](int r, int g, int b) { return r > 200 && g > 200 && b > 200; }),
		          2000);
		EXPECT_EQ(std::string::npos, run.output.find("missing")) << run.output;
	}
#endif
} // namespace
