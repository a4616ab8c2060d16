// Runs a program from an unpacked Windows zip as a user would: started in its own folder, its
// window looked at and closed with the title bar's button.
//   runfromzip.exe FOLDER PROGRAM.exe SHOT.png
// Exits 0 when a window showed more than one colour and the program then ended with 0.
#include "xwin.h"

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <set>
#include <string>
#include <thread>

int main(int argc, char** argv)
{
	if (argc != 4)
	{
		std::printf("usage: runfromzip FOLDER PROGRAM.exe SHOT.png\n");
		return 2;
	}
	const std::string folder = argv[1];
	std::string line = "\"" + folder + "\\" + argv[2] + "\"";
	STARTUPINFOA startup = {};
	startup.cb = sizeof(startup);
	PROCESS_INFORMATION process = {};
	if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
	                    &startup, &process))
	{
		std::printf("%s did not start: error %lu\n", argv[2], GetLastError());
		return 1;
	}
	CloseHandle(process.hThread);
	// The window is found again until it shows a picture: a demo that asks for Direct3D first
	// gets a window from the engine that it closes at once when the driver is missing, and a
	// first frame may take a while under Wine.
	unsigned long window = 0;
	xwin::Image shot;
	std::set<uint32_t> colours;
	for (int attempt = 0; attempt < 10 && colours.size() <= 1; ++attempt)
	{
		window = xwin::waitForWindow("", 20000);
		if (!window)
			break;
		std::this_thread::sleep_for(std::chrono::seconds(attempt == 0 ? 2 : 1));
		if (unsigned long again = xwin::waitForWindow("", 1000))
			window = again;
		shot = xwin::capture(window);
		colours = std::set<uint32_t>(shot.pixels.begin(), shot.pixels.end());
	}
	if (!window)
	{
		std::printf("%s showed no window\n", argv[2]);
		TerminateProcess(process.hProcess, 1);
		return 1;
	}
	xwin::writePng(shot, argv[3]);
	xwin::requestClose(window);
	DWORD code = 1;
	if (WaitForSingleObject(process.hProcess, 15000) == WAIT_OBJECT_0)
		GetExitCodeProcess(process.hProcess, &code);
	else
		TerminateProcess(process.hProcess, 1);
	CloseHandle(process.hProcess);
	std::printf("%s: %dx%d window, %u colours, exit code %lu\n", argv[2], shot.width, shot.height,
	            static_cast<unsigned>(colours.size()), code);
	return colours.size() > 1 && code == 0 ? 0 : 1;
}
