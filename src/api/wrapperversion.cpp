// The library's version at run time, compiled from the header a caller includes, so a caller
// built against another release can tell.
#include "qelbind.h"

extern "C" {
QEL_API int QEL_CALL QelGetVersion(void)
{
	return QEL_VERSION;
}
}
