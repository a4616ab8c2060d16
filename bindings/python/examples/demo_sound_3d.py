"""Sound in 3D: a humming cube circles the camera and is heard where it is, music plays, and the
space bar rings a bell in front (it rings once by itself at the start); M pauses and resumes the
music. The listener follows the camera without a line of code."""
import sys

import qelbind as q
from demo_frame import demo_start, demo_stop

demo_start(q.QEL_EDT_OPENGL, 0, 0, "Demo: Sound in 3D", input=1)

hum = q.QelLoadSound("./media/sound_hum_loop.wav")
bell = q.QelLoadSound("./media/sound_bell.wav")
logo = q.QelGetTexture("./media/irrlichtlogo.bmp")
if not hum or not bell or not logo:
    print("demo: the sound demo's media are missing", file=sys.stderr)
    demo_stop()
    sys.exit(1)
faces = [q.QelGetTexture("./media/irrlicht2_%s.jpg" % n) for n in ("up", "dn", "rt", "lf", "ft", "bk")]
q.QelAddSkyBoxToScene(*faces)
q.QelAddCamera(0, 0, 0, 0, 0, 10)

# The cube circles the camera 12 units away, once every six seconds or so.
cube = q.QelAddCubeSceneNode(3)
q.QelSetNodeMaterialFlag(cube, q.QEL_EMF_LIGHTING, 0)
q.QelSetNodeMaterialTexture(cube, logo, 0)
q.QelAddFlyCircleAnimator(cube, 0, -1, 0, 12, 0.001)

# Its hum follows it: full volume within 4 units, half at 8, and so on.
voice = q.QelPlaySound3D(hum, 0, 0, 12, 1, 1, 1)
q.QelSetVoiceDistance(voice, 4, 200)
q.QelAttachVoice(voice, cube)

q.QelPlayMusic("./media/sound_music.wav", 0.3, 1)
q.QelAddStaticText("Space: ring the bell   M: pause or resume the music", 10, 10, 400, 30, 0, 0)

start = q.QelGetTime()
rang = False
while q.QelRunning() == 1:
    while q.QelKeyEventAvailable():
        event = q.QelReadKeyEvent()
        if event.direction != 1:
            continue
        if event.key == q.KEY_SPACE:
            q.QelPlaySound3D(bell, 0, 0, 6, 1, 1, 0)
        elif event.key == q.KEY_KEY_M:
            if q.QelGetMusicState() == q.QEL_VOICE_PAUSED:
                q.QelResumeMusic()
            else:
                q.QelPauseMusic()
    if not rang and q.QelGetTime() - start > 1000:
        q.QelPlaySound3D(bell, 0, 0, 6, 1, 1, 0)
        rang = True
    q.QelBeginScene(0, 0, 0)
    q.QelDrawScene()
    q.QelDrawGUI()
    q.QelEndScene()
demo_stop()
