/* Binds the DLL as a plain-call binding does: LoadLibraryW, then GetProcAddress for every name
 * exported by api/qelbind.json (undecorated, also on 32-bit), then calls QelGetVersion. */
#include <qelbind.h>

#include <stdio.h>
#include <windows.h>

static const char* const names[] = {
#include "dll_names.inc"
};

int main(void)
{
	HMODULE dll = LoadLibraryW(L"qelbind.dll");
	size_t i, missing = 0;
	int(QEL_CALL * version)(void);
	if (!dll)
	{
		printf("LoadLibraryW(qelbind.dll) failed: error %lu\n", GetLastError());
		return 1;
	}
	for (i = 0; i < sizeof names / sizeof names[0]; ++i)
		if (!GetProcAddress(dll, names[i]))
		{
			printf("not exported: %s\n", names[i]);
			++missing;
		}
	version = (int(QEL_CALL*)(void))(void (*)(void))GetProcAddress(dll, "QelGetVersion");
	if (!version || version() != QEL_VERSION)
	{
		printf("QelGetVersion gave %d, the header says %d\n", version ? version() : -1,
		       QEL_VERSION);
		return 1;
	}
	printf("%u names bound, version %d\n", (unsigned)(sizeof names / sizeof names[0]), version());
	FreeLibrary(dll);
	return missing ? 1 : 0;
}
