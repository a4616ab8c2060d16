/* Showcase 28: sound in 3D.
 *
 * A sound is a file decoded into memory once (QelLoadSound, cached by name); a voice is one
 * playing of it, with its own volume, pitch and place. Flat voices sit at a pan between the
 * ears; 3D voices sit in the world, and the listener hears them from the active camera without
 * a line of code: nearer is louder, to the right is on the right, moving towards the listener
 * raises the pitch. A voice attached to a node follows it every frame. One music file at a time
 * streams from disk while it plays.
 *
 * Here the camera looks down +z at three markers: a bell rings flat on the left, then on the
 * right; a humming cube flies back and forth across the view, heard passing from side to side
 * and fading with distance on the linear model; music fades in over three seconds.
 * The engine itself has no sound, so this lesson has no engine twin.
 */
#include <qelbind.h>

#include <stdio.h>

int main(void)
{
	if (!QelStart(QEL_EDT_OPENGL, 640, 480, 32, 0, 0, 0, 0) &&
	    !QelStart(QEL_EDT_SOFTWARE, 640, 480, 32, 0, 0, 0, 0))
		return 1;
	QelSetWindowCaption(u"Showcase 28: Sound in 3D");

	/* The sounds the build's media generator writes, copied beside the lessons' media. */
	const QEL_HANDLE hum = QelLoadSound("../media/sound_hum_loop.wav");
	const QEL_HANDLE bell = QelLoadSound("../media/sound_bell.wav");
	if (!hum || !bell)
	{
		fprintf(stderr, "28_sound_3d: the sound media are missing\n");
		QelStop();
		return 1;
	}

	/* The listener is the active camera: 30 units back, facing +z, so +x is on its right. */
	QelAddCamera(0, 5, -30, 0, 0, 0);
	const float markers[3][3] = {{-20, 0, 0}, {0, 0, 20}, {20, 0, 0}};
	for (int i = 0; i < 3; ++i)
	{
		const QEL_HANDLE marker = QelAddCubeSceneNode(2);
		QelSetNodePosition(marker, markers[i][0], markers[i][1], markers[i][2]);
		QelSetNodeMaterialFlag(marker, QEL_EMF_LIGHTING, 0);
	}

	/* The hum rides a cube that flies from left to right and back every four seconds. On the
	 * linear model it is full within 10 units and silent beyond 60. */
	const QEL_HANDLE cube = QelAddCubeSceneNode(5);
	QelSetNodeMaterialFlag(cube, QEL_EMF_LIGHTING, 0);
	QelAddFlyStraightAnimator(cube, -40, 0, 10, 40, 0, 10, 2000, 1);
	QelSetDistanceModel(QEL_DISTANCE_LINEAR_CLAMPED);
	const QEL_HANDLE voice = QelPlaySound3D(hum, -40, 0, 10, 0.8f, 1, 1);
	QelSetVoiceDistance(voice, 10, 60);
	QelAttachVoice(voice, cube);

	/* Music streams on a worker thread: a slow frame never starves it. */
	QelPlayMusic("../media/sound_music.wav", 0, 1);

	const unsigned int start = QelGetTime();
	int rung = 0;
	while (QelRunning() == 1)
	{
		const unsigned int ms = QelGetTime() - start;
		/* Flat voices: panned left at half a second, right at one and a half. */
		if (rung == 0 && ms > 500)
			rung = QelPlaySound(bell, 0.7f, 1, -0.8f, 0) ? 1 : -1;
		if (rung == 1 && ms > 1500)
			rung = QelPlaySound(bell, 0.7f, 1.5f, 0.8f, 0) ? 2 : -1;
		QelSetMusicVolume(ms < 3000 ? 0.3f * (float)ms / 3000.0f : 0.3f);

		QelBeginScene(40, 40, 60);
		QelDrawScene();
		QelEndScene();
	}
	QelStop();
	return 0;
}
