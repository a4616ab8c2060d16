// The platform-neutral part of qeltest.h; qeltest_x11.cpp and qeltest_win32.cpp hold the rest.
#include "qeltest.h"
#include "core/qelglobals.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#if defined(_WIN32)
#include <io.h>
#include <process.h>
// The Windows runtime spells this name with an underscore. The process id keeps temporary file
// names apart in engineMedia and captureOutput.
#define getpid _getpid
#else
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace qeltest
{
	std::string buildDir()
	{
#if defined(_WIN32)
		// The build folder in the program's own form (Z:/... under Wine), as the engine's
		// absolute paths come back.
		static const std::string dir = fs::absolute(QEL_BUILD_DIR).generic_string();
		return dir;
#else
		return QEL_BUILD_DIR;
#endif
	}

	std::string outputDir()
	{
		const std::string dir = buildDir() + "/test-output";
		// Does nothing when the folder already exists, so each call may repeat it.
		fs::create_directories(dir);
		return dir;
	}

	std::string outputPath(const std::string& name)
	{
		return outputDir() + "/" + name;
	}

	// Puts the running test's name in front, so two tests can use the same file name without
	// overwriting each other: "a.png" in test Suite.Case becomes "Suite.Case-a.png". Outside a
	// running test there is no name to add and the plain output path is returned.
	std::string scratchPath(const std::string& name)
	{
		const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
		if (!test)
			return outputPath(name);
		std::string prefix = std::string(test->test_suite_name()) + "." + test->name();
		// A slash left in the name would be taken for a folder that doesn't exist.
		std::replace(prefix.begin(), prefix.end(), '/', '_'); // parameterised tests
		return outputPath(prefix + "-" + name);
	}

	// Returns the installed file if it is there unpacked, otherwise a copy unpacked once into the
	// build folder, or an empty string when neither form exists or gzip fails.
	std::string engineMedia(const std::string& name)
	{
		const std::string base = "/usr/share/doc/libirrlicht-dev/media/" + name;
		if (fs::exists(base))
			return base;
		if (!fs::exists(base + ".gz"))
			return "";
		const std::string dir = buildDir() + "/test-media";
		fs::create_directories(dir);
		const std::string out = dir + "/" + name;
		if (!fs::exists(out))
		{
			// Unpacked under a name of this process's own and renamed only when complete, so a
			// test process running alongside never finds a half-written file under the final name.
			const std::string tmp = out + "." + std::to_string(getpid());
			const std::string command = "gzip -dc '" + base + ".gz' > '" + tmp + "'";
			if (std::system(command.c_str()) != 0)
				return "";
			fs::rename(tmp, out);
		}
		return out;
	}

	// Needs a started device, since the image comes from its driver. Column x and row z of the
	// picture hold height(x, z) as a grey level, meant to lie in 0 to 255.
	std::string writeHeightmap(const std::string& name, int size,
	                           const std::function<int(int x, int z)>& height)
	{
		irr::video::IImage* image = qel::engine.driver->createImage(
		    irr::video::ECF_R8G8B8, irr::core::dimension2du(size, size));
		for (int z = 0; z < size; ++z)
			for (int x = 0; x < size; ++x)
			{
				const irr::u32 g = static_cast<irr::u32>(height(x, z));
				image->setPixel(x, z, irr::video::SColor(255, g, g, g));
			}
		const std::string path = scratchPath(name);
		EXPECT_TRUE(qel::engine.driver->writeImageToFile(image, path.c_str()));
		image->drop();
		return path;
	}

	void frames(int n, const std::function<void()>& draw, int red, int green, int blue)
	{
		for (int i = 0; i < n; ++i)
		{
			QelRunning();
			QelBeginScene(red, green, blue);
			if (draw)
				draw();
			QelEndScene();
		}
	}

	xwin::Image grabWindow(const std::string& saveAs)
	{
		xwin::Image image = grabWindow();
		xwin::writePng(image, outputPath(saveAs));
		return image;
	}

	::testing::AssertionResult nearVector(const irr::core::vector3df& expected,
	                                      const irr::core::vector3df& actual, float tolerance)
	{
		// Each axis is compared on its own, so the tolerance describes a box, not a sphere. A NaN
		// fails the comparison.
		if (std::fabs(expected.X - actual.X) <= tolerance &&
		    std::fabs(expected.Y - actual.Y) <= tolerance &&
		    std::fabs(expected.Z - actual.Z) <= tolerance)
			return ::testing::AssertionSuccess();
		return ::testing::AssertionFailure()
		       << "(" << actual.X << ", " << actual.Y << ", " << actual.Z << ") is not within "
		       << tolerance << " of (" << expected.X << ", " << expected.Y << ", " << expected.Z
		       << ")";
	}

	::testing::AssertionResult nearVector(const irr::core::vector2df& expected,
	                                      const irr::core::vector2df& actual, float tolerance)
	{
		return nearVector(irr::core::vector3df(expected.X, expected.Y, 0),
		                  irr::core::vector3df(actual.X, actual.Y, 0), tolerance);
	}

	bool near(uint32_t pixel, uint32_t rgb, int tolerance)
	{
		// Shifts 0, 8 and 16 cover the three colour bytes; the top byte is ignored. With tolerance
		// 2, 0x102030 matches 0x112030 but not 0x132030.
		for (int shift = 0; shift <= 16; shift += 8)
		{
			const int a = (pixel >> shift) & 0xff;
			const int b = (rgb >> shift) & 0xff;
			if (std::abs(a - b) > tolerance)
				return false;
		}
		return true;
	}

	void DeviceTest::SetUp()
	{
		if (DriverType != QEL_EDT_NULL)
		{
			// A failed assertion leaves SetUp at once, so Started stays false and TearDown won't
			// stop an engine that never started.
			ASSERT_TRUE(ensureDisplay()) << "Xvfb could not be started";
		}
		ASSERT_EQ(1, QelStart(DriverType, Width, Height, 32, 0, Stencil, Capture, 0));
		Started = true;
	}

	void DeviceTest::TearDown()
	{
		if (Started)
			QelStop();
		Started = false;
	}

	DemoRun runDemo(const std::string& demo, const std::string& caption, double seconds,
	                bool closeWindow, double waitSeconds)
	{
		return runProgram({buildDir() + "/" + demo}, demo, caption, seconds, closeWindow,
		                  waitSeconds);
	}

	std::string captureOutput(const std::function<void()>& call)
	{
		// Text still buffered from before the call would otherwise end up in the capture.
		std::fflush(stdout);
		std::fflush(stderr);
#if defined(_WIN32)
		// msvcrt's tmpfile() names its files in the drive's root by a per-process counter, so
		// test processes running side by side collide: a file of this process's own instead.
		const std::string path = outputPath("capture-" + std::to_string(getpid()) + ".tmp");
		FILE* file = std::fopen(path.c_str(), "w+b");
#else
		FILE* file = std::tmpfile();
#endif
		// Works on the descriptors themselves, so output that bypasses stdio is caught too. These
		// copies keep the real targets for restoring.
		const int out = dup(1), err = dup(2);
		dup2(fileno(file), 1);
		dup2(fileno(file), 2);
		call();
		// Has to come before the descriptors are restored, or the call's buffered text would go to
		// the real output.
		std::fflush(stdout);
		std::fflush(stderr);
		dup2(out, 1);
		dup2(err, 2);
		close(out);
		close(err);
		std::string text;
		// The redirected descriptors shared this file's position, which now stands after the last
		// byte written.
		std::rewind(file);
		char buffer[4096];
		for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
			text.append(buffer, n);
		std::fclose(file);
#if defined(_WIN32)
		std::remove(path.c_str());
#endif
		return text;
	}
} // namespace qeltest
