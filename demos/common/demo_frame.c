/*
 * Opens the demos' 640x480 window with the first driver that starts; both public starters share
 * one helper and differ only in the input flag they pass. The helper either returns the index of a
 * running driver or ends the process, so callers need no failure check.
 */
#include "demo_frame.h"

#include <stdio.h>
#include <stdlib.h>

static const char* driver_name(int driverType)
{
	static const char* names[] = {"null",   "software",   "software",
	                              "OpenGL", "Direct3D 8", "Direct3D 9"};
	return driverType >= 0 && driverType <= 5 ? names[driverType] : "unknown";
}

static int start(int driverType, int stencil, int vsync, int input, const QEL_WCHAR* caption)
{
	const int fallbacks[] = {driverType, QEL_EDT_OPENGL, QEL_EDT_SOFTWARE};
	for (size_t i = 0; i < sizeof(fallbacks) / sizeof(fallbacks[0]); ++i)
	{
		/* The driver asked for is not tried twice: a request for OpenGL tries OpenGL, then
		   software. */
		if (i > 0 && fallbacks[i] == driverType)
			continue;
		if (QelStart(fallbacks[i], 640, 480, 32, 0, stencil, input, vsync))
		{
			printf("demo: using the %s driver\n", driver_name(fallbacks[i]));
			fflush(stdout);
			QelSetWindowCaption(caption);
			return fallbacks[i];
		}
	}
	fprintf(stderr, "demo: no video driver could be started\n");
	exit(1);
}

int demo_start(int driverType, int stencil, int vsync, const QEL_WCHAR* caption)
{
	return start(driverType, stencil, vsync, 0, caption);
}

int demo_start_input(int driverType, int stencil, int vsync, const QEL_WCHAR* caption)
{
	return start(driverType, stencil, vsync, 1, caption);
}

void demo_stop(void)
{
	QelStop();
}
