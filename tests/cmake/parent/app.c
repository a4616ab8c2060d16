/*
 * Exits with 0 if QelGetVersion() equals the compiled-in QEL_VERSION, otherwise 1.
 */
#include <qelbind.h>

int main(void)
{
	return QelGetVersion() == QEL_VERSION ? 0 : 1;
}
