// qel_xshot: waits for a window whose title contains TEXT ("" for any), lets it run for the
// given seconds, saves what it shows as a PNG, and with --close asks it to close as a window
// manager would.
#include "xwin.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

int main(int argc, char** argv)
{
	double seconds = 0;
	bool close = false;
	int arg = 1;
	for (; arg < argc && argv[arg][0] == '-' && argv[arg][1] == '-'; ++arg)
	{
		if (std::strcmp(argv[arg], "--close") == 0)
			close = true;
		else if (std::strcmp(argv[arg], "--wait") == 0 && arg + 1 < argc)
			seconds = std::atof(argv[++arg]);
	}
	if (argc - arg != 2)
	{
		std::fprintf(stderr, "usage: %s [--wait SECONDS] [--close] TITLE_TEXT OUT.png\n", argv[0]);
		return 2;
	}
	const unsigned long window = xwin::waitForWindow(argv[arg], 15000);
	if (!window)
	{
		std::fprintf(stderr, "qel_xshot: no window titled '%s'\n", argv[arg]);
		return 1;
	}
	std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
	const bool saved = xwin::writePng(xwin::capture(window), argv[arg + 1]);
	if (saved)
		std::printf("screenshot: %s\n", argv[arg + 1]);
	if (close)
		xwin::requestClose(window);
	return saved ? 0 : 1;
}
