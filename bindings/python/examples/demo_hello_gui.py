"""Example 01: "Hello World" as GUI text on a white window."""
import qelbind as q
from demo_frame import demo_start, demo_stop

demo_start(q.QEL_EDT_DIRECT3D9, 0, 1, "Example 01: Hello World - The GUI")
q.QelAddStaticText("Hello World", 4, 0, 200, 16, 0, 0)
while q.QelRunning() == 1:
    q.QelBeginScene(255, 255, 255)
    q.QelDrawGUI()
    q.QelEndScene()
demo_stop()
