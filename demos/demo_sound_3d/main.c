/* Sound in 3D: a humming cube circles the camera and is heard where it is, music plays, and
 * the space bar rings a bell in front (it rings once by itself at the start); M pauses and
 * resumes the music. The listener follows the camera without a line of code. */
#include "demo_frame.h"

#include <stdio.h>

int main(void)
{
	demo_start_input(QEL_EDT_OPENGL, 0, 0, u"Demo: Sound in 3D");

	const QEL_HANDLE hum = QelLoadSound("./media/sound_hum_loop.wav");
	const QEL_HANDLE bell = QelLoadSound("./media/sound_bell.wav");
	const QEL_HANDLE logo = QelGetTexture("./media/irrlichtlogo.bmp");
	if (!hum || !bell || !logo)
	{
		fprintf(stderr, "demo: the sound demo's media are missing\n");
		demo_stop();
		return 1;
	}
	QelAddSkyBoxToScene(
	    QelGetTexture("./media/irrlicht2_up.jpg"), QelGetTexture("./media/irrlicht2_dn.jpg"),
	    QelGetTexture("./media/irrlicht2_rt.jpg"), QelGetTexture("./media/irrlicht2_lf.jpg"),
	    QelGetTexture("./media/irrlicht2_ft.jpg"), QelGetTexture("./media/irrlicht2_bk.jpg"));
	QelAddCamera(0, 0, 0, 0, 0, 10);

	/* The cube circles the camera 12 units away, once every six seconds or so. */
	const QEL_HANDLE cube = QelAddCubeSceneNode(3);
	QelSetNodeMaterialFlag(cube, QEL_EMF_LIGHTING, 0);
	QelSetNodeMaterialTexture(cube, logo, 0);
	QelAddFlyCircleAnimator(cube, 0, -1, 0, 12, 0.001f);

	/* Its hum follows it: full volume within 4 units, half at 8, and so on. */
	const QEL_HANDLE voice = QelPlaySound3D(hum, 0, 0, 12, 1, 1, 1);
	QelSetVoiceDistance(voice, 4, 200);
	QelAttachVoice(voice, cube);

	QelPlayMusic("./media/sound_music.wav", 0.3f, 1);
	QelAddStaticText(u"Space: ring the bell   M: pause or resume the music", 10, 10, 400, 30, 0, 0);

	const unsigned int start = QelGetTime();
	int rang = 0;
	while (QelRunning() == 1)
	{
		while (QelKeyEventAvailable())
		{
			const QEL_KEY_EVENT* event = QelReadKeyEvent();
			if (event->direction != 1)
				continue;
			if (event->key == KEY_SPACE)
				QelPlaySound3D(bell, 0, 0, 6, 1, 1, 0);
			else if (event->key == KEY_KEY_M)
			{
				if (QelGetMusicState() == QEL_VOICE_PAUSED)
					QelResumeMusic();
				else
					QelPauseMusic();
			}
		}
		if (!rang && QelGetTime() - start > 1000)
		{
			QelPlaySound3D(bell, 0, 0, 6, 1, 1, 0);
			rang = 1;
		}
		QelBeginScene(0, 0, 0);
		QelDrawScene();
		QelDrawGUI();
		QelEndScene();
	}
	demo_stop();
	return 0;
}
