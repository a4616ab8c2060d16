"""Example 03: one line of white text in a bitmap font on a black window."""
import qelbind as q
from demo_frame import demo_start, demo_stop

demo_start(q.QEL_EDT_SOFTWARE, 0, 0, "Example 03: Bitmap Fonts")
font = q.QelGetFont("./media/bitmapfont.bmp")
while q.QelRunning() == 1:
    q.QelBeginScene(0, 0, 0)
    q.Qel2DFontDraw(font, "SIMPLE MONOCHROME FONT", 120, 80, 250, 96)
    q.QelEndScene()
demo_stop()
