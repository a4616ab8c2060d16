"""Example 04: an animated MD2 model, textured and unlit, standing before a fixed camera."""
import sys

import qelbind as q
from demo_frame import demo_start, demo_stop

demo_start(q.QEL_EDT_OPENGL, 1, 0, "Example 04: 3D Models - Meshes and Nodes")
q.QelAddStaticText("Zumlin, a Qelbind model", 4, 0, 200, 16, 0, 0)

mesh = q.QelGetMesh("./media/zumlin.md2")
skin = q.QelGetTexture("./media/zumlin.pcx")
if not mesh or not skin:
    print("demo: the model or its skin is missing under ./media/", file=sys.stderr)
    demo_stop()
    sys.exit(1)
node = q.QelAddMeshToScene(mesh)
q.QelSetNodeMaterialTexture(node, skin, 0)
q.QelSetNodeMaterialFlag(node, q.QEL_EMF_LIGHTING, 0)
q.QelPlayNodeMD2Animation(node, q.QEL_EMAT_STAND)

q.QelAddCamera(50, 0, 0, 0, 0, 0)

while q.QelRunning() == 1:
    q.QelBeginScene(240, 255, 255)
    q.QelDrawScene()
    q.QelDrawGUI()
    q.QelEndScene()
demo_stop()
