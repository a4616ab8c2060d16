/* Example 09: a skybox around a first-person camera; mouse and cursor keys look and move. */
#include "demo_frame.h"

#include <stdio.h>

int main(void)
{
	demo_start(QEL_EDT_OPENGL, 1, 0, u"Example 09: Skybox");

	const char* files[6] = {"./media/irrlicht2_bk.jpg", "./media/irrlicht2_ft.jpg",
	                        "./media/irrlicht2_lf.jpg", "./media/irrlicht2_rt.jpg",
	                        "./media/irrlicht2_dn.jpg", "./media/irrlicht2_up.jpg"};
	QEL_HANDLE faces[6];
	for (int i = 0; i < 6; ++i)
	{
		faces[i] = QelGetTexture(files[i]);
		if (!faces[i])
		{
			fprintf(stderr, "demo: %s is missing\n", files[i]);
			demo_stop();
			return 1;
		}
	}
	const QEL_HANDLE bk = faces[0], ft = faces[1], lf = faces[2], rt = faces[3], dn = faces[4],
	                 up = faces[5];
	/* The textures named right and left go to the left and right faces. */
	QelAddSkyBoxToScene(up, dn, rt, lf, ft, bk);

	QelAddFPSCamera(0, 100, 500, -1, 0, 0, 0, 0);
	QelDisplayMouse(0);

	while (QelRunning() == 1)
	{
		QelBeginScene(240, 255, 255);
		QelDrawScene();
		QelEndScene();
	}
	demo_stop();
	return 0;
}
