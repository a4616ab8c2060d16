// The Windows entry point; Linux shared objects need none.
#if defined(_WIN32)
#include <windows.h>

// Called by the C runtime's DLL start-up, which names it with C linkage.
extern "C" BOOL APIENTRY DllMain(HMODULE module, DWORD reason, LPVOID);

// The library keeps no per-thread state: thread notifications are turned off, and nothing runs
// under the loader lock (the engine starts only with QelStart).
extern "C" BOOL APIENTRY DllMain(HMODULE module, DWORD reason, LPVOID)
{
	if (reason == DLL_PROCESS_ATTACH)
		DisableThreadLibraryCalls(module);
	return TRUE;
}
#endif
