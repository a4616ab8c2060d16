/* A frame clock for reproducible pictures, loaded with LD_PRELOAD by the examples' tests and the
 * gallery script; the examples themselves know nothing of it.
 *
 * The engine reads wall time through gettimeofday. Here that time starts at a fixed instant and
 * moves on by QEL_CLOCK_STEP_MS (default 20) at every frame end, for QEL_CLOCK_FRAMES frames
 * (default 50); then it stands still. A frame ends where a driver hands its picture to the X
 * server: the OpenGL window's buffer swap, or the software renderers' image put. Two programs that
 * build the same scene therefore draw it at the same engine time, however fast the machine is. Two
 * frames after the clock stopped the window keeps the picture it shows: later swaps are not passed
 * on, since a few things still change from frame to frame at a standing clock (a particle affector
 * that pulls by a step per frame). Wrapping the driver's frame end rather than its callers keeps
 * this file free of the engine's and the library's headers. The file QEL_CLOCK_DONE (if set) is
 * then written, so a caller knows the picture is final. With QEL_CLOCK_KEEP_SWAPPING=1 frames go
 * on being passed after it, for programs a test then drives by clicks at the standing clock (the
 * GUI lessons). */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/time.h>

static long frames_shown = 0;
/* Set during a buffer swap: Mesa's software GL may present the swap with XPutImage itself. */
static int swapping = 0;
/* The pixmaps the program made: the engine draws its cursor icons into pixmaps with XPutImage,
 * and those puts are no frames. */
static unsigned long pixmaps[512];
static int pixmap_count = 0;

static int is_pixmap(unsigned long drawable)
{
	for (int i = 0; i < pixmap_count; ++i)
		if (pixmaps[i] == drawable)
			return 1;
	return 0;
}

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

/* Counts a frame the driver has finished; says whether the X server should still get it. */
static int frame_ended(void)
{
	const long last = env_long("QEL_CLOCK_FRAMES", 50) + 2;
	const int pass = frames_shown < last || env_long("QEL_CLOCK_KEEP_SWAPPING", 0);
	++frames_shown;
	if (frames_shown == last)
	{
		const char* done = getenv("QEL_CLOCK_DONE");
		FILE* file = done && *done ? fopen(done, "w") : NULL;
		if (file)
			fclose(file);
	}
	return pass;
}

void glXSwapBuffers(void* display, unsigned long drawable)
{
	static void (*next)(void*, unsigned long) = NULL;
	if (!next)
		next = (void (*)(void*, unsigned long))dlsym(RTLD_NEXT, "glXSwapBuffers");
	if (frame_ended() && next)
	{
		swapping = 1;
		next(display, drawable);
		swapping = 0;
	}
}

unsigned long XCreatePixmap(void* display, unsigned long drawable, unsigned int width,
                            unsigned int height, unsigned int depth)
{
	typedef unsigned long (*create_fn)(void*, unsigned long, unsigned int, unsigned int,
	                                   unsigned int);
	static create_fn next = NULL;
	if (!next)
		next = (create_fn)dlsym(RTLD_NEXT, "XCreatePixmap");
	const unsigned long pixmap = next ? next(display, drawable, width, height, depth) : 0;
	if (pixmap && pixmap_count < (int)(sizeof pixmaps / sizeof pixmaps[0]))
		pixmaps[pixmap_count++] = pixmap;
	return pixmap;
}

/* The software renderers present each frame with one XPutImage onto the window. */
int XPutImage(void* display, unsigned long drawable, void* gc, void* image, int srcX, int srcY,
              int destX, int destY, unsigned int width, unsigned int height)
{
	typedef int (*put_fn)(void*, unsigned long, void*, void*, int, int, int, int, unsigned int,
	                      unsigned int);
	static put_fn next = NULL;
	if (!next)
		next = (put_fn)dlsym(RTLD_NEXT, "XPutImage");
	if (!next)
		return 0;
	if (!swapping && !is_pixmap(drawable) && !frame_ended())
		return 0;
	return next(display, drawable, gc, image, srcX, srcY, destX, destY, width, height);
}
