/* The frame clock of fixedclock.c for Windows programs: loaded into a program before its main
 * runs (the tests start it suspended and load this DLL into it), the examples themselves know
 * nothing of it.
 *
 * The engine reads wall time through QueryPerformanceFrequency and QueryPerformanceCounter (and
 * GetTickCount without them); the software renderers hand each frame to the window with one
 * StretchDIBits, the OpenGL driver with SwapBuffers. Loaded, this DLL points those imports of the
 * program, qelbind.dll and Irrlicht.dll at its own: time in milliseconds from the same round
 * instant as on Linux, moving on by QEL_CLOCK_STEP_MS (default 20) at each frame end for
 * QEL_CLOCK_FRAMES frames (default 50), so the engine reads the same times as under the Linux
 * clock. Two frames after the clock stopped the window keeps its picture, and QEL_CLOCK_DONE (if
 * set) is written, as there. */
#include <windows.h>

#include <stdlib.h>

static long frames_shown = 0;

static long env_long(const char* name, long fallback)
{
	char text[32];
	const DWORD length = GetEnvironmentVariableA(name, text, sizeof text);
	return length > 0 && length < sizeof text ? strtol(text, NULL, 10) : fallback;
}

static LONGLONG now_ms(void)
{
	const long frames = env_long("QEL_CLOCK_FRAMES", 50);
	const long step = env_long("QEL_CLOCK_STEP_MS", 20);
	const long counted = frames_shown < frames ? frames_shown : frames;
	return 1700000000000LL + (LONGLONG)counted * step;
}

static BOOL WINAPI clock_frequency(LARGE_INTEGER* frequency)
{
	frequency->QuadPart = 1000;
	return TRUE;
}

static BOOL WINAPI clock_counter(LARGE_INTEGER* counter)
{
	counter->QuadPart = now_ms();
	return TRUE;
}

static DWORD WINAPI clock_ticks(void)
{
	return (DWORD)now_ms();
}

/* Counts a frame the driver has finished; says whether the window should still get it. */
static int frame_ended(void)
{
	const long last = env_long("QEL_CLOCK_FRAMES", 50) + 2;
	const int pass = frames_shown < last || env_long("QEL_CLOCK_KEEP_SWAPPING", 0);
	++frames_shown;
	if (frames_shown == last)
	{
		char done[MAX_PATH];
		const DWORD length = GetEnvironmentVariableA("QEL_CLOCK_DONE", done, sizeof done);
		if (length > 0 && length < sizeof done)
		{
			HANDLE file = CreateFileA(done, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS,
			                          FILE_ATTRIBUTE_NORMAL, NULL);
			if (file != INVALID_HANDLE_VALUE)
				CloseHandle(file);
		}
	}
	return pass;
}

typedef int(WINAPI* stretch_fn)(HDC, int, int, int, int, int, int, int, int, const void*,
                                const BITMAPINFO*, UINT, DWORD);
typedef BOOL(WINAPI* swap_fn)(HDC);
static stretch_fn next_stretch = NULL;
static swap_fn next_swap = NULL;

static int WINAPI frame_stretch(HDC dc, int x, int y, int width, int height, int srcX, int srcY,
                                int srcWidth, int srcHeight, const void* bits,
                                const BITMAPINFO* info, UINT usage, DWORD rop)
{
	if (!frame_ended())
		return height;
	return next_stretch(dc, x, y, width, height, srcX, srcY, srcWidth, srcHeight, bits, info, usage,
	                    rop);
}

static BOOL WINAPI frame_swap(HDC dc)
{
	if (!frame_ended())
		return TRUE;
	return next_swap(dc);
}

/* Points every import of the module that resolved to one of the functions at its replacement. */
static void redirect(HMODULE module, void* const* from, void* const* to, int count)
{
	if (!module)
		return;
	BYTE* base = (BYTE*)module;
	const IMAGE_DOS_HEADER* dos = (const IMAGE_DOS_HEADER*)base;
	const IMAGE_NT_HEADERS* nt = (const IMAGE_NT_HEADERS*)(base + dos->e_lfanew);
	const IMAGE_DATA_DIRECTORY* dir =
	    &nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
	if (!dir->VirtualAddress)
		return;
	for (const IMAGE_IMPORT_DESCRIPTOR* d =
	         (const IMAGE_IMPORT_DESCRIPTOR*)(base + dir->VirtualAddress);
	     d->Name; ++d)
		for (IMAGE_THUNK_DATA* t = (IMAGE_THUNK_DATA*)(base + d->FirstThunk); t->u1.Function; ++t)
			for (int i = 0; i < count; ++i)
				if ((void*)t->u1.Function == from[i])
				{
					DWORD was = 0;
					VirtualProtect(&t->u1.Function, sizeof t->u1.Function, PAGE_READWRITE, &was);
					t->u1.Function = (ULONG_PTR)to[i];
					VirtualProtect(&t->u1.Function, sizeof t->u1.Function, was, &was);
				}
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved)
{
	(void)instance;
	(void)reserved;
	if (reason != DLL_PROCESS_ATTACH)
		return TRUE;
	HMODULE kernel = GetModuleHandleA("kernel32.dll");
	HMODULE gdi = LoadLibraryA("gdi32.dll");
	next_stretch = (stretch_fn)(void*)GetProcAddress(gdi, "StretchDIBits");
	next_swap = (swap_fn)(void*)GetProcAddress(gdi, "SwapBuffers");
	void* const from[] = {(void*)GetProcAddress(kernel, "QueryPerformanceFrequency"),
	                      (void*)GetProcAddress(kernel, "QueryPerformanceCounter"),
	                      (void*)GetProcAddress(kernel, "GetTickCount"), (void*)next_stretch,
	                      (void*)next_swap};
	void* const to[] = {(void*)clock_frequency, (void*)clock_counter, (void*)clock_ticks,
	                    (void*)frame_stretch, (void*)frame_swap};
	const char* const modules[] = {NULL, "qelbind.dll", "Irrlicht.dll"};
	for (size_t m = 0; m < sizeof modules / sizeof modules[0]; ++m)
		redirect(GetModuleHandleA(modules[m]), from, to, (int)(sizeof from / sizeof from[0]));
	return TRUE;
}
