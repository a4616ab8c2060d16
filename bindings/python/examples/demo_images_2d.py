"""Example 02: five 2D images on a yellow window, one whole and four as parts; the white
background of the top-right one is keyed out."""
import qelbind as q
from demo_frame import demo_start, demo_stop

demo_start(q.QEL_EDT_OPENGL, 0, 0, "Example 02: 2D Images")
logo = q.QelGetTexture("./media/irrlichtlogo.bmp")
keyed = q.QelGetTexture("./media/2d_keyed.bmp")
stripes = q.QelGetTexture("./media/2d_stripes.bmp")
discs = q.QelGetTexture("./media/2d_discs.bmp")
fade = q.QelGetTexture("./media/2d_fade.tga")
q.QelColorKeyTexture(keyed, 255, 255, 255)
while q.QelRunning() == 1:
    q.QelBeginScene(255, 255, 0)
    q.QelDraw2DImage(logo, 4, 4)
    q.QelDraw2DImageElement(keyed, 576, 4, 0, 0, 60, 31, 1)
    q.QelDraw2DImageElement(stripes, 4, 444, 0, 0, 128, 32, 0)
    q.QelDraw2DImageElement(fade, 265, 444, 0, 0, 100, 32, 1)
    q.QelDraw2DImageElement(discs, 526, 444, 0, 0, 110, 32, 0)
    q.QelEndScene()
demo_stop()
