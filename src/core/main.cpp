// The Windows entry point; Linux shared objects need none.
#if defined(_WIN32)
#include <windows.h>

// The library keeps no per-thread state: thread notifications are turned off, and nothing runs
// under the loader lock (the engine starts only with QelStart).
BOOL APIENTRY DllMain(HMODULE module, DWORD reason, LPVOID)
{
	if (reason == DLL_PROCESS_ATTACH)
		DisableThreadLibraryCalls(module);
	return TRUE;
}
#endif
