/* Lesson 05: collision and picking.
 *
 * A collision group is the engine's triangle selector: the triangles of a mesh, sorted for quick
 * tests. Two uses here. The first-person camera gets a collision animator on the level's group:
 * it falls by gravity, stands on the floor and slides along walls. And every frame a ray from
 * the camera along its view is cast at the level: a glowing billboard marks where it hits, and
 * a model whose box the ray crosses is drawn unlit, highlighted.
 *
 * Node ids say what may be picked: bit 1 marks the models that highlight.
 *
 * Left out: the tutorial draws the level's hit triangle in wireframe, and it picks models by
 * their triangles; the flat interface gives the hit point, not the triangle, and picks nodes
 * by their boxes. The dwarf model is not among the engine's media on this system.
 */
#include <qelbind.h>

#include <math.h>
#include <stdio.h>
#include <string.h>

enum
{
	ID_NOT_PICKABLE = 0,
	ID_PICKABLE = 1 << 0,
	ID_HIGHLIGHTABLE = 1 << 1
};

/* A lit model that may be highlighted. */
static QEL_HANDLE add_model(const char* file, float x, float y, float z, float scale)
{
	QEL_HANDLE node = QelAddMeshToScene(QelGetMesh(file));
	if (!node)
		return 0;
	QelSetNodeID(node, ID_PICKABLE | ID_HIGHLIGHTABLE);
	QelSetNodePosition(node, x, y, z);
	QelSetNodeScale(node, scale, scale, scale);
	/* Scaled models need their normals renormalised for lighting. */
	QelSetNodeMaterialFlag(node, QEL_EMF_NORMALIZE_NORMALS, 1);
	return node;
}

int main(int argc, char** argv)
{
	/* OpenGL, or a software renderer when the first argument says "software" or "burnings". */
	const char* choice = argc > 1 ? argv[1] : "";
	const int driver = strcmp(choice, "software") == 0   ? QEL_EDT_SOFTWARE
	                   : strcmp(choice, "burnings") == 0 ? QEL_EDT_BURNINGSVIDEO
	                                                     : QEL_EDT_OPENGL;
	if (!QelStart(driver, 640, 480, 32, 0, 0, 0, 0))
	{
		fprintf(stderr, "05_collision: no device\n");
		return 1;
	}
	QelSetWindowCaption(u"Collision - Qelbind Lesson 05");

	QelAddZipFile("../media/map-20kdm2.pk3", 1, 1);
	QEL_HANDLE levelMesh = QelGetMesh("20kdm2.bsp");
	if (!levelMesh)
	{
		fprintf(stderr, "05_collision: the map is missing (../media/map-20kdm2.pk3)\n");
		QelStop();
		return 1;
	}
	QEL_HANDLE level = QelAddMeshToSceneAsOcttree(levelMesh);
	QelSetNodeID(level, ID_PICKABLE);
	QelSetNodePosition(level, -1350, -130, -1400);
	/* The group is built in the node's world place: position the node first. */
	QEL_HANDLE world = QelGetCollisionGroupFromComplexMesh(levelMesh, level);

	/* Move speed 300 units per second, no flying (noVerticalMovement), jump speed 3. */
	QEL_HANDLE camera = QelAddFPSCamera(0, 100, 300, ID_NOT_PICKABLE, 0, 0, 1, 3);
	QelSetNodePosition(camera, 50, 50, -60);
	QelSetCameraTarget(camera, -70, 30, -60);
	/* The camera is an ellipsoid of radii (30, 50, 30) with its eye 30 above its centre,
	 * pulled down by gravity (0, -10, 0). */
	QelAddCollisionAnimator(world, camera, 30, 50, 30, 0, -10, 0, 0, 30, 0);
	QelHideMouse();

	QEL_HANDLE marker = QelAddBillBoardToScene(20, 20, 0, 0, 0);
	QelSetNodeMaterialType(marker, QEL_EMT_TRANSPARENT_ADD_COLOR);
	QelSetNodeMaterialTexture(marker, QelGetTexture("../media/particle.bmp"), 0);
	QelSetNodeMaterialFlag(marker, QEL_EMF_LIGHTING, 0);
	/* Always in front: the marker sits on the wall it marks. */
	QelSetNodeMaterialFlag(marker, QEL_EMF_ZBUFFER, 0);
	QelSetNodeID(marker, ID_NOT_PICKABLE);

	QEL_HANDLE faerie = add_model("../media/faerie.md2", -90, -15, -140, 1.6f);
	QelPlayNodeMD2Animation(faerie, QEL_EMAT_POINT);
	QelSetNodeAnimationSpeed(faerie, 20);
	QelSetNodeMaterialTexture(faerie, QelGetTexture("../media/faerie2.bmp"), 0);
	QEL_HANDLE ninja = add_model("../media/ninja.b3d", -75, -66, -80, 10);
	QelSetNodeRotation(ninja, 0, 90, 0);
	QelSetNodeAnimationSpeed(ninja, 8);
	QEL_HANDLE yodan = add_model("../media/yodan.mdl", -90, -25, 20, 0.8f);
	QelSetNodeAnimationSpeed(yodan, 20);

	QEL_HANDLE light = QelAddLight(0, -60, 100, 400, 1, 1, 1, 600);
	QelSetNodeID(light, ID_NOT_PICKABLE);

	QEL_HANDLE highlighted = 0;
	while (QelRunning())
	{
		QelBeginScene(0, 0, 0);
		QelDrawScene();
		/* Last frame's highlight was drawn: light the model again. */
		if (highlighted)
		{
			QelSetNodeMaterialFlag(highlighted, QEL_EMF_LIGHTING, 1);
			highlighted = 0;
		}

		/* A ray of 1000 units from the camera along its view. */
		QEL_VECTOR start, end, target, hit;
		QelGetNodePosition(camera, &start.x, &start.y, &start.z);
		QelGetCameraTarget(camera, &target.x, &target.y, &target.z);
		const float dx = target.x - start.x, dy = target.y - start.y, dz = target.z - start.z;
		const float length = sqrtf(dx * dx + dy * dy + dz * dz);
		end.x = start.x + dx / length * 1000;
		end.y = start.y + dy / length * 1000;
		end.z = start.z + dz / length * 1000;

		if (QelGetCollisionPoint(&start, &end, world, &hit))
			QelSetNodePosition(marker, hit.x, hit.y, hit.z);
		/* Only the root's children whose id has the highlight bit. */
		QEL_HANDLE picked = QelGetChildCollisionNodeFromRay(QelGetRootSceneNode(), ID_HIGHLIGHTABLE,
		                                                    0, &start, &end);
		if (picked)
		{
			highlighted = picked;
			QelSetNodeMaterialFlag(highlighted, QEL_EMF_LIGHTING, 0);
		}
		QelEndScene();
	}
	QelStop();
	return 0;
}
