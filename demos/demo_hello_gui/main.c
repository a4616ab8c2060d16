/* Example 01: "Hello World" as GUI text on a white window. */
#include "demo_frame.h"

int main(void)
{
	demo_start(QEL_EDT_DIRECT3D9, 0, 1, u"Example 01: Hello World - The GUI");
	QelAddStaticText(u"Hello World", 4, 0, 200, 16, 0, 0);
	while (QelRunning() == 1)
	{
		QelBeginScene(255, 255, 255);
		QelDrawGUI();
		QelEndScene();
	}
	demo_stop();
	return 0;
}
