#include "qeltest.h"
#include "core/qelglobals.h"

#include <X11/Xlib.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <signal.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace qeltest
{
	namespace
	{
		pid_t xvfbPid = 0;

#if defined(__SANITIZE_ADDRESS__)
		// Mesa unloads its GL driver with the display, and LeakSanitizer then reports the
		// driver's one-time allocations from a module without a name, which no suppression by
		// library name can match. Loaded here for good, the driver keeps its name.
		const std::string glDriver = [] {
			for (const char* dir : {"/usr/lib/x86_64-linux-gnu/dri",
			                        "/usr/lib/aarch64-linux-gnu/dri", "/usr/lib/dri"})
			{
				const std::string path = std::string(dir) + "/swrast_dri.so";
				if (fs::exists(path) && dlopen(path.c_str(), RTLD_LAZY | RTLD_NODELETE))
					return path;
			}
			return std::string();
		}();
#endif

		void stopXvfb()
		{
			if (xvfbPid > 0)
			{
				kill(xvfbPid, SIGTERM);
				waitpid(xvfbPid, nullptr, 0);
				xvfbPid = 0;
			}
		}
	} // namespace

	bool ensureDisplay()
	{
		if (xvfbPid > 0)
			return true;
		int fds[2];
		if (pipe(fds) != 0)
			return false;
		const pid_t pid = fork();
		if (pid == 0)
		{
			close(fds[0]);
			const std::string fd = std::to_string(fds[1]);
			execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24",
			       "-noreset", "-nolisten", "tcp",
			       // A key held by a test must not start repeating on a loaded machine.
			       "-ardelay", "60000", "-arinterval", "1000", static_cast<char*>(nullptr));
			_exit(127);
		}
		close(fds[1]);
		if (pid < 0)
		{
			close(fds[0]);
			return false;
		}
		std::string number;
		char c;
		while (read(fds[0], &c, 1) == 1 && c != '\n')
			number += c;
		close(fds[0]);
		if (number.empty())
		{
			waitpid(pid, nullptr, 0);
			return false;
		}
		xvfbPid = pid;
		std::atexit(stopXvfb);
		setenv("DISPLAY", (":" + number).c_str(), 1);
		return true;
	}

	std::string buildDir()
	{
		return QEL_BUILD_DIR;
	}

	std::string outputDir()
	{
		const std::string dir = buildDir() + "/test-output";
		fs::create_directories(dir);
		return dir;
	}

	std::string outputPath(const std::string& name)
	{
		return outputDir() + "/" + name;
	}

	std::string scratchPath(const std::string& name)
	{
		const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
		if (!test)
			return outputPath(name);
		std::string prefix = std::string(test->test_suite_name()) + "." + test->name();
		std::replace(prefix.begin(), prefix.end(), '/', '_'); // parameterised tests
		return outputPath(prefix + "-" + name);
	}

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
			const std::string tmp = out + "." + std::to_string(getpid());
			const std::string command = "gzip -dc '" + base + ".gz' > '" + tmp + "'";
			if (std::system(command.c_str()) != 0)
				return "";
			fs::rename(tmp, out);
		}
		return out;
	}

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

	namespace
	{
		//! The device's window, once the device's own requests have reached the server.
		unsigned long deviceWindow()
		{
			const irr::video::SExposedVideoData& data = qel::engine.driver->getExposedVideoData();
			Display* own = static_cast<Display*>(data.OpenGLLinux.X11Display);
			if (own)
				XSync(own, False);
			unsigned long window = data.OpenGLLinux.X11Window;
			return window ? window : xwin::findWindow("");
		}
	} // namespace

	xwin::Image grabWindow()
	{
		const unsigned long window = deviceWindow();
		std::this_thread::sleep_for(std::chrono::milliseconds(30));
		return xwin::capture(window);
	}

	std::string windowCaption()
	{
		// Only the OpenGL device exposes its connection to sync; run() sends what the others
		// queued, as the next frame of a program would.
		qel::engine.device->run();
		const unsigned long window = deviceWindow();
		std::this_thread::sleep_for(std::chrono::milliseconds(30));
		return xwin::caption(window);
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

	DemoRun runProgram(const std::vector<std::string>& command, const std::string& name,
	                   const std::string& caption, double seconds, bool closeWindow,
	                   double waitSeconds)
	{
		DemoRun run;
		if (!ensureDisplay() || command.empty())
			return run;
		const std::string demo = name;
		// Named after the test as well: a demo's own test and a port's comparison run the same
		// program at once, and a shared log would be truncated under the other's feet.
		const std::string log = scratchPath(demo + ".log");
		const pid_t pid = fork();
		if (pid == 0)
		{
			if (chdir(buildDir().c_str()) != 0)
				_exit(126);
			FILE* out = std::fopen(log.c_str(), "w");
			if (out)
			{
				dup2(fileno(out), 1);
				dup2(fileno(out), 2);
			}
#if defined(__SANITIZE_ADDRESS__)
			// The demo's own process needs the same resident driver.
			if (!glDriver.empty())
				setenv("LD_PRELOAD", glDriver.c_str(), 1);
#endif
			std::vector<char*> argv;
			for (const std::string& arg : command)
				argv.push_back(const_cast<char*>(arg.c_str()));
			argv.push_back(nullptr);
			execv(argv[0], argv.data());
			_exit(127);
		}
		const unsigned long window = xwin::waitForWindow(caption, 15000);
		run.windowSeen = window != 0;
		if (window)
		{
			std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
			run.shot = xwin::capture(window);
			xwin::writePng(run.shot, scratchPath(demo + ".png"));
			if (closeWindow)
				run.closedByUs = xwin::requestClose(window);
		}
		finishRun(pid, waitSeconds, log, run);
		return run;
	}

	void finishRun(int pid, double waitSeconds, const std::string& log, DemoRun& run)
	{
		const auto end =
		    std::chrono::steady_clock::now() + std::chrono::duration<double>(waitSeconds);
		int status = 0;
		pid_t done = 0;
		while ((done = waitpid(pid, &status, WNOHANG)) == 0 &&
		       std::chrono::steady_clock::now() < end)
			std::this_thread::sleep_for(std::chrono::milliseconds(50));
		if (done == pid)
			run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
		else
		{
			kill(pid, SIGKILL);
			waitpid(pid, nullptr, 0);
		}
		std::ifstream in(log);
		std::stringstream text;
		text << in.rdbuf();
		run.output = text.str();
	}

	std::string captureOutput(const std::function<void()>& call)
	{
		std::fflush(stdout);
		std::fflush(stderr);
		FILE* file = std::tmpfile();
		const int out = dup(1), err = dup(2);
		dup2(fileno(file), 1);
		dup2(fileno(file), 2);
		call();
		std::fflush(stdout);
		std::fflush(stderr);
		dup2(out, 1);
		dup2(err, 2);
		close(out);
		close(err);
		std::string text;
		std::rewind(file);
		char buffer[4096];
		for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
			text.append(buffer, n);
		std::fclose(file);
		return text;
	}
} // namespace qeltest
