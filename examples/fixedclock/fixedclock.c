/* A frame clock for reproducible pictures, loaded with LD_PRELOAD by the examples' tests and the
 * gallery script; the examples themselves know nothing of it.
 *
 * The engine reads wall time through gettimeofday. Here that time starts at a fixed instant and
 * moves on by QEL_CLOCK_STEP_MS (default 20) at every swap of the OpenGL window, for
 * QEL_CLOCK_FRAMES frames (default 50); then it stands still. Two programs that build the same
 * scene therefore draw it at the same engine time, however fast the machine is. Two frames after
 * the clock stopped the window keeps the picture it shows: later swaps are not passed on, since
 * a few things still change from frame to frame at a standing clock (a particle affector that
 * pulls by a step per frame). The file QEL_CLOCK_DONE (if set) is then written, so a caller
 * knows the picture is final. With QEL_CLOCK_KEEP_SWAPPING=1 swaps go on being passed after it,
 * for programs a test then drives by clicks at the standing clock (the GUI lessons). */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/time.h>

static long frames_shown = 0;

static long env_long(const char* name, long fallback)
{
	const char* text = getenv(name);
	return text && *text ? strtol(text, NULL, 10) : fallback;
}

int gettimeofday(struct timeval* tv, void* tz)
{
	(void)tz;
	const long frames = env_long("QEL_CLOCK_FRAMES", 50);
	const long step = env_long("QEL_CLOCK_STEP_MS", 20);
	const long counted = frames_shown < frames ? frames_shown : frames;
	/* A round instant far from zero, so nothing mistakes it for "unset". */
	const long long ms = 1700000000000LL + (long long)counted * step;
	tv->tv_sec = (time_t)(ms / 1000);
	tv->tv_usec = (suseconds_t)(ms % 1000) * 1000;
	return 0;
}

void glXSwapBuffers(void* display, unsigned long drawable)
{
	static void (*next)(void*, unsigned long) = NULL;
	if (!next)
		next = (void (*)(void*, unsigned long))dlsym(RTLD_NEXT, "glXSwapBuffers");
	const long last = env_long("QEL_CLOCK_FRAMES", 50) + 2;
	if (next && (frames_shown < last || env_long("QEL_CLOCK_KEEP_SWAPPING", 0)))
		next(display, drawable);
	++frames_shown;
	if (frames_shown == last)
	{
		const char* done = getenv("QEL_CLOCK_DONE");
		FILE* file = done && *done ? fopen(done, "w") : NULL;
		if (file)
			fclose(file);
	}
}
