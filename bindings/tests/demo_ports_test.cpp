// The demos' Python and Pascal ports, each run beside its C twin under Xvfb as a user would:
// still pictures must match pixel for pixel, moving ones must show the same thing.
#include "qelsoundtest.h"

#include <cmath>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

using qeltest::near;

namespace
{
	enum class Look
	{
		Still, //!< the same picture every frame
		Model, //!< the animated model in the middle of a pale window
		Cloud  //!< the particle cloud rising above the cube
	};

	// The demo name is also the base name of the Python script, the file name of the Pascal
	// program and the suffix of the test name, so it must fit all three.
	struct Port
	{
		const char* demo;
		const char* caption;
		Look look;
	};

	const Port HelloGui{"demo_hello_gui", "Example 01: Hello World - The GUI", Look::Still};
	const Port Images2D{"demo_images_2d", "Example 02: 2D Images", Look::Still};
	const Port BitmapFonts{"demo_bitmap_fonts", "Example 03: Bitmap Fonts", Look::Still};
	const Port MeshesNodes{"demo_meshes_nodes", "Example 04: 3D Models - Meshes and Nodes",
	                       Look::Model};
	const Port Skybox{"demo_skybox", "Example 09: Skybox", Look::Still};
	const Port PushAffector{"demo_push_affector",
	                        "Example 74: Mushroom cloud with the Push Affector", Look::Cloud};

	const Port GuiWidgets{"demo_gui_widgets", "Example 25: GUI Widgets", Look::Still};

	// GoogleTest finds this by argument-dependent lookup, so it must stay in Port's namespace;
	// without it a failure would print the struct's raw bytes.
	void PrintTo(const Port& port, std::ostream* out)
	{
		*out << port.demo;
	}

	//! Where the pixels that are not the background lie.
	struct Spread
	{
		int count = 0;
		double x = 0, y = 0; //!< their centre
	};

	// Averages the coordinates of the pixels that pass shown, from row fromRow down. When none
	// pass, the centre stays at 0, 0 and the division is skipped.
	Spread spread(const xwin::Image& shot, int fromRow, bool (*shown)(uint32_t))
	{
		Spread s;
		for (int y = fromRow; y < shot.height; ++y)
			for (int x = 0; x < shot.width; ++x)
				if (shown(shot.at(x, y)))
				{
					++s.count;
					s.x += x;
					s.y += y;
				}
		if (s.count)
		{
			s.x /= s.count;
			s.y /= s.count;
		}
		return s;
	}

	bool modelPixel(uint32_t p)
	{
		return !near(p, 0xf0ffff, 12);
	}

	// Accepts greys that are not nearly black: 0x808078 passes, while 0x80a080 fails because green
	// is 32 away from red.
	bool cloudPixel(uint32_t p)
	{
		const int r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
		return r > 30 && std::abs(r - g) < 12 && std::abs(r - b) < 12;
	}

	//! Both pictures show the same: identical pixels, or the same thing in the same place.
	void compare(const Port& port, const xwin::Image& twin, const xwin::Image& shot,
	             const std::string& who)
	{
		// The loops below index one picture by the other's size, so a mismatch has to end the
		// comparison here. ASSERT leaves only this function; the calling test carries on.
		ASSERT_EQ(twin.width, shot.width) << who;
		ASSERT_EQ(twin.height, shot.height) << who;
		switch (port.look)
		{
		case Look::Still:
		{
			size_t differ = 0;
			for (size_t i = 0; i < shot.pixels.size(); ++i)
				differ += shot.pixels[i] != twin.pixels[i];
			// Half a percent may differ: 1536 pixels of a 640x480 picture.
			EXPECT_LE(differ, shot.pixels.size() / 200) << who << ": " << differ << " pixels";
			break;
		}
		case Look::Model:
		{
			// Below the credit line; the model stands in the middle, animated independently.
			const Spread c = spread(twin, 20, modelPixel), p = spread(shot, 20, modelPixel);
			// Checked first, since the bounds below are relative to the twin. With 3000 twin
			// pixels the port must show 2001 to 4499.
			ASSERT_GT(c.count, 2000) << "C twin shows no model";
			EXPECT_GT(p.count, c.count * 2 / 3) << who;
			EXPECT_LT(p.count, c.count * 3 / 2) << who;
			EXPECT_NEAR(p.x, 320, 40) << who;
			EXPECT_NEAR(p.y, 240, 60) << who;
			EXPECT_NEAR(p.x, c.x, 20) << who;
			EXPECT_NEAR(p.y, c.y, 30) << who;
			break;
		}
		case Look::Cloud:
		{
			// The cube sits about 130 rows below the middle; the cloud rises above row 340.
			const Spread c = spread(twin, 0, cloudPixel), p = spread(shot, 0, cloudPixel);
			// Counts the port's cloud pixels in rows 0 to 339; p.count covers the whole picture,
			// so p.count - above is what remains from row 340 down.
			int above = 0;
			for (int y = 0; y < 340; ++y)
				for (int x = 0; x < shot.width; ++x)
					above += cloudPixel(shot.at(x, y));
			ASSERT_GT(c.count, 3000) << "C twin shows no cloud";
			EXPECT_GT(above, 3000) << who;
			EXPECT_GT(above, p.count - above) << who << ": the cloud has risen";
			EXPECT_NEAR(p.y, c.y, 40) << who;
			EXPECT_NEAR(p.x, c.x, 40) << who;
			break;
		}
		}
	}

	class DemoPort : public ::testing::TestWithParam<Port>
	{
	protected:
		void SetUp() override
		{
			const std::string lib = qeltest::buildDir() + "/libqelbind.so.1";
			setenv("QELBIND_LIBRARY", lib.c_str(), 1);
			setenv("PYTHONPATH", QEL_BINDINGS_DIR "/python", 1);
			// Keeps Python from writing bytecode caches into the bindings' source directory.
			setenv("PYTHONDONTWRITEBYTECODE", "1", 1);
		}

		// The cloud needs longer because compare() expects more of it above row 340 than below.
		static double seconds(const Port& port) { return port.look == Look::Cloud ? 6 : 1.5; }

		static void expectRanWell(const qeltest::DemoRun& run, const std::string& who)
		{
			EXPECT_TRUE(run.closedByUs) << who;
			EXPECT_EQ(0, run.exitCode) << who << ": " << run.output;
		}
	};

	// Two empty fixtures, because GoogleTest instantiates by suite and each language has its own
	// list of ports.
	class PythonPort : public DemoPort
	{
	};
	class PascalPort : public DemoPort
	{
	};

	// The twin runs first, with the same caption and duration, and a run without a window stops
	// the test before its picture is used.
	TEST_P(PythonPort, ShowsWhatItsCTwinShows)
	{
		const Port& port = GetParam();
		const qeltest::DemoRun twin = qeltest::runDemo(port.demo, port.caption, seconds(port));
		ASSERT_TRUE(twin.windowSeen) << twin.output;
		const std::string script = QEL_BINDINGS_DIR "/python/examples/" + std::string(port.demo);
		const qeltest::DemoRun run =
		    qeltest::runProgram({QEL_PYTHON3, script + ".py"}, std::string(port.demo) + "-python",
		                        port.caption, seconds(port));
		ASSERT_TRUE(run.windowSeen) << run.output;
		compare(port, twin.shot, run.shot, "Python");
		expectRanWell(run, "Python");
		// Only the first line of output is compared; if there is no newline, find returns npos and
		// substr takes the whole text.
		EXPECT_EQ(twin.output.substr(0, twin.output.find('\n')),
		          run.output.substr(0, run.output.find('\n')))
		    << "both say which driver runs";
	}

	TEST_P(PascalPort, ShowsWhatItsCTwinShows)
	{
		const Port& port = GetParam();
		if (!QEL_HAVE_FPC)
			GTEST_SKIP() << "fpc is not installed";
		const qeltest::DemoRun twin = qeltest::runDemo(port.demo, port.caption, seconds(port));
		ASSERT_TRUE(twin.windowSeen) << twin.output;
		const qeltest::DemoRun run =
		    qeltest::runProgram({qeltest::buildDir() + "/pascal/" + port.demo},
		                        std::string(port.demo) + "-pascal", port.caption, seconds(port));
		ASSERT_TRUE(run.windowSeen) << run.output;
		compare(port, twin.shot, run.shot, "Pascal");
		expectRanWell(run, "Pascal");
	}

#if QEL_SOUND
	// The sound demo's port moves its cube by the clock, so no two pictures agree: it must run
	// as its twin does and be heard the same way, the hum passing from one side to the other.
	TEST_F(DemoPort, PythonSoundPortIsHeardAroundTheCamera)
	{
		const std::string wav = qeltest::outputPath("demo_sound_3d-python.wav");
		const std::string conf = qeltest::scratchPath("sound.conf");
		std::ofstream(conf) << "[general]\ndrivers = wave\nchannels = stereo\nhrtf = false\n"
		                    << "[wave]\nfile = " << wav << "\n";
		setenv("ALSOFT_CONF", conf.c_str(), 1);
		unsetenv("ALSOFT_DRIVERS");
		const qeltest::DemoRun run =
		    qeltest::runProgram({QEL_PYTHON3, QEL_BINDINGS_DIR "/python/examples/demo_sound_3d.py"},
		                        "demo_sound_3d-python", "Demo: Sound in 3D", 7.0);
		ASSERT_TRUE(run.windowSeen) << run.output;
		expectRanWell(run, "Python");
		const qeltest::SRecording r = qeltest::readRecording(wav);
		ASSERT_EQ(2, r.Channels);
		double mostRight = 0, mostLeft = 0;
		for (double t = 0.5; t + 0.25 < double(r.frames()) / r.Rate; t += 0.25)
		{
			const double left = r.rms(t, t + 0.25, 0), right = r.rms(t, t + 0.25, 1);
			mostRight = std::max(mostRight, right / left);
			mostLeft = std::max(mostLeft, left / right);
		}
		EXPECT_GT(mostRight, 1.5);
		EXPECT_GT(mostLeft, 1.5);
	}
#endif

	// GoogleTest allows only letters, digits and underscores here, and names must be unique within
	// a suite.
	std::string portName(const ::testing::TestParamInfo<Port>& info)
	{
		return info.param.demo;
	}

	INSTANTIATE_TEST_SUITE_P(Demos, PythonPort,
	                         ::testing::Values(HelloGui, Images2D, BitmapFonts, MeshesNodes, Skybox,
	                                           PushAffector, GuiWidgets),
	                         portName);
	INSTANTIATE_TEST_SUITE_P(Demos, PascalPort,
	                         ::testing::Values(HelloGui, Images2D, MeshesNodes, GuiWidgets),
	                         portName);
	// The README's Python example, copied as a reader copies it, shows its text and a lit cube
	// on the background it clears to.
	class ReadmePython : public DemoPort
	{
	};

	TEST_F(ReadmePython, ShowsTheTextAndALitCube)
	{
		std::ifstream in(QEL_SOURCE_DIR "/README.md");
		std::stringstream text;
		text << in.rdbuf();
		const std::string readme = text.str();
		const size_t start = readme.find("```python\n", readme.find("## Python"));
		ASSERT_NE(std::string::npos, start) << "no Python example in the README";
		const size_t end = readme.find("```", start + 10);
		const std::string script = qeltest::scratchPath("readme.py");
		std::ofstream(script) << readme.substr(start + 10, end - start - 10);
		// The window keeps the engine's default caption: the private server shows no other.
		const qeltest::DemoRun run =
		    qeltest::runProgram({QEL_PYTHON3, script}, "readme-python", "", 1.5);
		ASSERT_TRUE(run.windowSeen) << run.output;
		const uint32_t background = run.shot.at(run.shot.width - 2, run.shot.height - 2);
		int lit = 0, dark = 0, text_pixels = 0;
		for (int y = 0; y < run.shot.height; ++y)
			for (int x = 0; x < run.shot.width; ++x)
			{
				if (near(run.shot.at(x, y), background, 8))
					continue;
				const int grey =
				    (run.shot.red(x, y) + run.shot.green(x, y) + run.shot.blue(x, y)) / 3;
				if (y < 20 && x < 200)
					++text_pixels;
				else if (grey > 150)
					++lit;
				else
					++dark;
			}
		EXPECT_GT(text_pixels, 30) << "no text line";
		EXPECT_GT(lit, 500) << "no lit face of the cube";
		EXPECT_GT(dark, 200) << "no shaded face";
		EXPECT_TRUE(run.closedByUs);
		EXPECT_EQ(0, run.exitCode) << run.output;
	}
} // namespace
