/* Example 04: an animated MD2 model, textured and unlit, standing before a fixed camera. */
#include "demo_frame.h"

#include <stdio.h>

/* Loads a mesh and its skin, makes one node from them, then redraws scene and GUI until QelRunning
   stops returning 1; both exits go through demo_stop. */
int main(void)
{
	demo_start(QEL_EDT_OPENGL, 1, 0, u"Example 04: 3D Models - Meshes and Nodes");
	QelAddStaticText(u"Zumlin, a Qelbind model", 4, 0, 200, 16, 0, 0);

	QEL_HANDLE mesh = QelGetMesh("./media/zumlin.md2");
	QEL_HANDLE skin = QelGetTexture("./media/zumlin.pcx");
	if (!mesh || !skin)
	{
		fprintf(stderr, "demo: the model or its skin is missing under ./media/\n");
		demo_stop();
		return 1;
	}
	QEL_HANDLE node = QelAddMeshToScene(mesh);
	QelSetNodeMaterialTexture(node, skin, 0);
	/* Nothing here adds a light, and without one a lit model is black. */
	QelSetNodeMaterialFlag(node, QEL_EMF_LIGHTING, 0);
	QelPlayNodeMD2Animation(node, QEL_EMAT_STAND);

	QelAddCamera(50, 0, 0, 0, 0, 0);

	while (QelRunning() == 1)
	{
		QelBeginScene(240, 255, 255);
		QelDrawScene();
		/* Comes after the scene so the text lies over the model. */
		QelDrawGUI();
		QelEndScene();
	}
	demo_stop();
	return 0;
}
