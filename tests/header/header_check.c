/* Compiled alone as C99 and as C++: the public header needs nothing else. */
#include "qelbind.h"

int qel_header_check(void)
{
	QEL_VECTOR v = {1.0f, 2.0f, 3.0f};
	QEL_HANDLE h = 0;
	return (int)(v.x + (float)h) + QEL_EDT_OPENGL;
}
