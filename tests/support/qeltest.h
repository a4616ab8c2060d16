// Shared test support: a private X server, device fixtures for the null, software and OpenGL
// drivers, window capture, and a demo runner that behaves like a user with a window manager.
// One interface, two sides: qeltest_x11.cpp (Linux) and qeltest_win32.cpp (Windows, Wine).
#ifndef QEL_TEST_SUPPORT_H_INCLUDED
#define QEL_TEST_SUPPORT_H_INCLUDED

#include "qelbind.h"
#include "xwin.h"

#include <gtest/gtest.h>
#include <irrlicht.h>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#if defined(_WIN32)
// The C runtime of Windows has _putenv_s where POSIX has setenv; tests set their environment the
// POSIX way on both.
inline int setenv(const char* name, const char* value, int overwrite)
{
	if (!overwrite && std::getenv(name))
		return 0;
	return _putenv_s(name, value);
}
inline int unsetenv(const char* name)
{
	return _putenv_s(name, "");
}
#endif

namespace qeltest
{
	//! Starts this process's own Xvfb once (kept to the end, never reset) and sets DISPLAY.
	bool ensureDisplay();

	//! The build tree (demos, media/) and a folder for pictures and files tests leave behind.
	std::string buildDir();
	std::string outputDir();
	std::string outputPath(const std::string& name);

	//! A path under outputDir() of the running test's own (suite.test-name): test cases run in
	//! parallel, so files they write and read back must not share names.
	std::string scratchPath(const std::string& name);

	//! A file of the engine's example media, unpacked when Debian ships it gzipped; "" if absent.
	std::string engineMedia(const std::string& name);

	//! Writes a greyscale heightmap (image y is terrain z) to scratchPath(name) through the running
	//! device's driver; returns its path.
	std::string writeHeightmap(const std::string& name, int size,
	                           const std::function<int(int x, int z)>& height);

	//! Runs n frames: begin with the clear colour, draw(), end.
	void frames(int n, const std::function<void()>& draw = {}, int red = 0, int green = 0,
	            int blue = 0);

	//! What the device's window shows now, read back through the X server.
	xwin::Image grabWindow();
	//! Runs the call with standard output and error going to a file; returns what was written
	//! (the engine's log lines and the library's own).
	std::string captureOutput(const std::function<void()>& call);

	//! Captures the window and saves it under outputDir() for a person to look at.
	xwin::Image grabWindow(const std::string& saveAs);

	//! The device window's title as the X server holds it, in UTF-8.
	std::string windowCaption();

	//! Real input as a user gives it, in xdotool's words: "key|keydown|keyup KEY...",
	//! "mousedown|mouseup BUTTON", "mousemove [--sync] --window ID X Y", "click [--repeat N]
	//! [--delay MS] BUTTON", "type [--delay MS] 'TEXT'" (UTF-8, single-quoted as for a shell).
	//! X11: xdotool against the private X server; Windows: SendInput (named keys, letters and
	//! digits as virtual keys; typed text with the layout's keys, characters it has no key for
	//! as Unicode characters). Returns false when it could not be sent.
	bool sendInput(const std::string& commands);

	//! The device's window as sendInput's --window takes it.
	unsigned long inputWindow();

	//! True when the pixel is within tolerance of the colour (0xRRGGBB).
	bool near(uint32_t pixel, uint32_t rgb, int tolerance = 8);

	//! Each coordinate within tolerance of the expected one; a failure shows both vectors.
	::testing::AssertionResult nearVector(const irr::core::vector3df& expected,
	                                      const irr::core::vector3df& actual, float tolerance);
	::testing::AssertionResult nearVector(const irr::core::vector2df& expected,
	                                      const irr::core::vector2df& actual, float tolerance);

	//! Base fixture: starts the driver in SetUp, stops it in TearDown.
	class DeviceTest : public ::testing::Test
	{
	protected:
		explicit DeviceTest(int driverType) : DriverType(driverType) {}
		void SetUp() override;
		void TearDown() override;

		int DriverType;
		int Width = 320;
		int Height = 240;
		bool Stencil = false;
		bool Capture = false;
		bool Started = false;
	};

	class NullDeviceTest : public DeviceTest
	{
	protected:
		NullDeviceTest() : DeviceTest(QEL_EDT_NULL) {}
	};

	class SoftwareDeviceTest : public DeviceTest
	{
	protected:
		SoftwareDeviceTest() : DeviceTest(QEL_EDT_SOFTWARE) {}
	};

	class OpenGLDeviceTest : public DeviceTest
	{
	protected:
		OpenGLDeviceTest() : DeviceTest(QEL_EDT_OPENGL) {}
	};

	//! A demo run: exit code (-1 when it had to be killed), its window as shown, its output.
	struct DemoRun
	{
		int exitCode = -1;
		bool windowSeen = false;
		bool closedByUs = false;
		xwin::Image shot;
		std::string output;
	};

	//! Starts the demo from the build tree, waits for its window titled caption, lets it run
	//! for seconds, captures the window (saved as <demo>.png), then closes it as a window
	//! manager would (unless closeWindow is false) and waits up to waitSeconds for the exit.
	DemoRun runDemo(const std::string& demo, const std::string& caption, double seconds,
	                bool closeWindow = true, double waitSeconds = 10);

	//! As runDemo for any program (command[0] an absolute path, then its arguments), run from
	//! the build tree; name is what its log and picture are saved as.
	DemoRun runProgram(const std::vector<std::string>& command, const std::string& name,
	                   const std::string& caption, double seconds, bool closeWindow = true,
	                   double waitSeconds = 10);

	//! Waits up to waitSeconds for the started process to end (killing it after that), then
	//! fills in the run's exit code (-1 when it had to be killed) and what it wrote to log.
	void finishRun(int pid, double waitSeconds, const std::string& log, DemoRun& run);
} // namespace qeltest

#endif
