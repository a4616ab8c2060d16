"""Example 09: a skybox around a first-person camera; mouse and cursor keys look and move."""
import sys

import qelbind as q
from demo_frame import demo_start, demo_stop

demo_start(q.QEL_EDT_OPENGL, 1, 0, "Example 09: Skybox")

faces = []
for name in ("bk", "ft", "lf", "rt", "dn", "up"):
    path = "./media/irrlicht2_%s.jpg" % name
    faces.append(q.QelGetTexture(path))
    if not faces[-1]:
        print("demo: %s is missing" % path, file=sys.stderr)
        demo_stop()
        sys.exit(1)
bk, ft, lf, rt, dn, up = faces
# The textures named right and left go to the left and right faces.
q.QelAddSkyBoxToScene(up, dn, rt, lf, ft, bk)

q.QelAddFPSCamera(0, 100, 500, -1, None, 0, 0, 0)
q.QelDisplayMouse(0)

while q.QelRunning() == 1:
    q.QelBeginScene(240, 255, 255)
    q.QelDrawScene()
    q.QelEndScene()
demo_stop()
