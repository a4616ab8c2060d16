// qel_xshot: waits for a window whose title contains TEXT, saves what it shows as a PNG,
// and with --close asks it to close as a window manager would.
#include "xwin.h"

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv)
{
	if (argc < 3)
	{
		std::fprintf(stderr, "usage: %s TITLE_TEXT OUT.png [--close]\n", argv[0]);
		return 2;
	}
	const unsigned long window = xwin::waitForWindow(argv[1], 10000);
	if (!window)
	{
		std::fprintf(stderr, "qel_xshot: no window titled '%s'\n", argv[1]);
		return 1;
	}
	const bool saved = xwin::writePng(xwin::capture(window), argv[2]);
	if (saved)
		std::printf("screenshot: %s\n", argv[2]);
	if (argc > 3 && std::strcmp(argv[3], "--close") == 0)
		xwin::requestClose(window);
	return saved ? 0 : 1;
}
