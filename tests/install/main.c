/*
 * Runs one empty null-device frame from C; exits 1 when the start fails.
 */
#include <qelbind.h>
#include <stdio.h>

int main(void)
{
	if (!QelStart(QEL_EDT_NULL, 64, 64, 32, 0, 0, 0, 0))
		return 1;
	QelBeginScene(0, 0, 0);
	QelEndScene();
	QelStop();
	puts("installed qelbind works");
	return 0;
}
