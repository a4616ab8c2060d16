/* Lesson 14: occlusion query (the engine's tutorial 26).
 *
 * A finely divided sphere stands behind a small wall. Drawing what cannot be seen costs time:
 * an occlusion query asks the graphics card how many of the sphere's pixels would pass the
 * depth test behind what has been drawn. Every tenth of a second the lesson runs the query
 * (invisibly, after the scene), waits for the count and draws the sphere in the next frames only
 * if some pixels passed. Hold Space to hide the wall: the sphere comes back with the next query.
 * The picture is the same with or without the query; what it saves shows in the frame rate.
 *
 * The software renderer has no occlusion queries: QelAddOcclusionQuery says so and returns 0,
 * the result stays unknown (-1) and the sphere is always drawn.
 *
 * Left out: nothing the tutorial draws.
 */
#include <qelbind.h>

#include <stdio.h>
#include <string.h>

int main(int argc, char** argv)
{
	/* OpenGL, or the software renderer when the first argument says "software". */
	const int driver =
	    argc > 1 && strcmp(argv[1], "software") == 0 ? QEL_EDT_SOFTWARE : QEL_EDT_OPENGL;
	/* 16-bit colour as in the tutorial; the input queues tell whether Space is held. */
	if (!QelStart(driver, 640, 480, 16, 0, 0, 1, 0))
	{
		fprintf(stderr, "14_occlusion_query: no device\n");
		return 1;
	}
	QelSetWindowCaption(u"Occlusion Query - Qelbind Lesson 14");
	QelAddStaticText(u"Press Space to hide occluder.", 10, 10, 200, 50, 0, 1);

	/* Radius 10, 64 segments around: expensive to draw for what it is. */
	QEL_HANDLE sphere = QelAddSphereSceneNode(10, 64);
	QelSetNodePosition(sphere, 0, 0, 60);
	QelSetNodeMaterialTexture(sphere, QelGetTexture("../media/wall.bmp"), 0);
	QelSetNodeMaterialFlag(sphere, QEL_EMF_LIGHTING, 0);

	/* The occluder: a square of 2 x 2 tiles of 10 units, stood up to face the camera. */
	QEL_HANDLE square = QelAddHillPlaneMesh("plane", 10, 10, 2, 2, 0, 0, 0, 0, 1, 1);
	QEL_HANDLE plane = QelAddMeshToScene(square);
	QelSetNodePosition(plane, 0, 0, 20);
	QelSetNodeRotation(plane, 270, 0, 0);
	QelSetNodeMaterialTexture(plane, QelGetTexture("../media/t351sml.jpg"), 0);
	QelSetNodeMaterialFlag(plane, QEL_EMF_LIGHTING, 0);
	QelSetNodeMaterialFlag(plane, QEL_EMF_BACK_FACE_CULLING, 1);

	/* Mesh 0: the query draws the sphere's own mesh. */
	QelAddOcclusionQuery(sphere, 0);
	/* The engine's default camera: at the origin, looking along z. */
	QelAddCamera(0, 0, 0, 0, 0, 100);

	unsigned int then = QelGetTime();
	int sphereVisible = 1, spaceDown = 0;
	while (QelRunning())
	{
		while (QelKeyEventAvailable())
		{
			const QEL_KEY_EVENT* event = QelReadKeyEvent();
			if (event->key == KEY_SPACE)
				spaceDown = event->direction == 1;
		}
		QelSetNodeVisibility(plane, !spaceDown);
		QelBeginScene(113, 113, 133);
		QelSetNodeVisibility(sphere, sphereVisible);
		QelDrawScene();
		QelDrawGUI();
		if (QelGetTime() - then > 100)
		{
			/* Run invisibly, wait for the count; -1 (unknown) counts as seen. */
			QelRunOcclusionQuery(0, 0);
			QelUpdateOcclusionQuery(0, 1);
			sphereVisible = QelGetOcclusionQueryResult(sphere) != 0;
			then = QelGetTime();
		}
		QelEndScene();
	}
	QelStop();
	return 0;
}
