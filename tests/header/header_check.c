/* Compiled alone as C99 and as C++: the public header needs nothing else. */
#include "qelbind.h"

int qel_header_check(void)
{
	QEL_VECTOR v = {1.0f, 2.0f, 3.0f};
	QEL_HANDLE h = 0;
	return (int)(v.x + (float)h) + QEL_EDT_OPENGL;
}

/* The mesh writer formats answer to their interface names and to the prefixed aliases. */
QEL_STATIC_ASSERT(EMWT_IRR_MESH == 0 && EMWT_COLLADA == 1 && EMWT_STL == 2, "format names");
QEL_STATIC_ASSERT(QEL_EMWT_IRR_MESH == EMWT_IRR_MESH && QEL_EMWT_COLLADA == EMWT_COLLADA &&
                      QEL_EMWT_STL == EMWT_STL,
                  "format aliases");
