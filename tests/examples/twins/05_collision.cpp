// Lesson 05 written against the engine alone.
#include "twin.h"

#include <irrlicht.h>

using namespace irr;

namespace
{
	// Bits matched against the mask of a ray pick. A node with ID 3 passes the highlight mask, 3 &
	// 2 = 2, while the level with ID 1 gives 0. An ID of 0 fails any nonzero mask.
	enum
	{
		ID_NOT_PICKABLE = 0,
		ID_PICKABLE = 1 << 0,
		ID_HIGHLIGHTABLE = 1 << 1
	};

	// Adds a model that ray picks can find and highlight. Lighting stays on, because the frame
	// loop shows a highlight by switching it off.
	scene::IAnimatedMeshSceneNode* addModel(scene::ISceneManager* smgr, const char* file,
	                                        const core::vector3df& position, f32 scale)
	{
		scene::IAnimatedMeshSceneNode* node =
		    smgr->addAnimatedMeshSceneNode(smgr->getMesh(file), 0, ID_PICKABLE | ID_HIGHLIGHTABLE);
		node->setPosition(position);
		node->setScale(core::vector3df(scale));
		// Scaling the node also scales its normals, which would make the lighting too dark or too
		// bright.
		node->setMaterialFlag(video::EMF_NORMALIZE_NORMALS, true);
		return node;
	}
} // namespace

// Builds a level that the camera collides with and three models it can point at. Each frame casts
// a ray along the view, puts the marker where it meets the level and highlights the model it
// finds. Control mode hides the marker.
int main(int argc, char** argv)
{
	const twin::Options options(argc, argv);
	IrrlichtDevice* device = createDevice(options.driver, core::dimension2du(640, 480), 32);
	if (!device)
		return 1;
	device->setWindowCaption(L"Collision - Qelbind Lesson 05");
	video::IVideoDriver* driver = device->getVideoDriver();
	scene::ISceneManager* smgr = device->getSceneManager();

	device->getFileSystem()->addFileArchive("../media/map-20kdm2.pk3");
	scene::IAnimatedMesh* levelMesh = smgr->getMesh("20kdm2.bsp");
	if (!levelMesh)
		return 1;
	scene::IMeshSceneNode* level = smgr->addOctreeSceneNode(levelMesh->getMesh(0), 0, ID_PICKABLE);
	level->setPosition(core::vector3df(-1350, -130, -1400));
	// setPosition leaves the absolute transform as it was until the next scene update. The
	// selector places its triangles by that transform, so it is brought up to date here.
	level->updateAbsolutePosition();
	scene::ITriangleSelector* selector =
	    smgr->createOctreeTriangleSelector(levelMesh->getMesh(0), level, 128);

	scene::ICameraSceneNode* camera =
	    smgr->addCameraSceneNodeFPS(0, 100.0f, .3f, ID_NOT_PICKABLE, 0, 0, true, 3.f);
	camera->setPosition(core::vector3df(50, 50, -60));
	camera->setTarget(core::vector3df(-70, 30, -60));
	// The ellipsoid has radii 30, 50 and 30, and its centre lies 30 below the camera. The eye is
	// thus 30 + 50 = 80 units above its lowest point. Gravity pulls along negative Y.
	scene::ISceneNodeAnimator* response = smgr->createCollisionResponseAnimator(
	    selector, camera, core::vector3df(30, 50, 30), core::vector3df(0, -10, 0),
	    core::vector3df(0, 30, 0));
	camera->addAnimator(response);
	response->drop();
	device->getCursorControl()->setVisible(false);

	scene::IBillboardSceneNode* marker = smgr->addBillboardSceneNode();
	marker->setMaterialType(video::EMT_TRANSPARENT_ADD_COLOR);
	marker->setMaterialTexture(0, driver->getTexture("../media/particle.bmp"));
	marker->setMaterialFlag(video::EMF_LIGHTING, false);
	// Without the depth test the marker isn't cut by the wall it touches.
	marker->setMaterialFlag(video::EMF_ZBUFFER, false);
	marker->setSize(core::dimension2d<f32>(20.0f, 20.0f));
	// The default ID of -1 has all bits set and would match any pick mask. The light gets the same
	// ID for this reason.
	marker->setID(ID_NOT_PICKABLE);
	marker->setVisible(!options.control);

	scene::IAnimatedMeshSceneNode* faerie =
	    addModel(smgr, "../media/faerie.md2", core::vector3df(-90, -15, -140), 1.6f);
	faerie->setMD2Animation(scene::EMAT_POINT);
	faerie->setAnimationSpeed(20.f);
	faerie->setMaterialTexture(0, driver->getTexture("../media/faerie2.bmp"));
	scene::IAnimatedMeshSceneNode* ninja =
	    addModel(smgr, "../media/ninja.b3d", core::vector3df(-75, -66, -80), 10);
	ninja->setRotation(core::vector3df(0, 90, 0));
	ninja->setAnimationSpeed(8.f);
	scene::IAnimatedMeshSceneNode* yodan =
	    addModel(smgr, "../media/yodan.mdl", core::vector3df(-90, -25, 20), 0.8f);
	yodan->setAnimationSpeed(20.f);

	scene::ILightSceneNode* light = smgr->addLightSceneNode(
	    0, core::vector3df(-60, 100, 400), video::SColorf(1.0f, 1.0f, 1.0f, 1.0f), 600.0f);
	light->setID(ID_NOT_PICKABLE);

	scene::ISceneCollisionManager* collisions = smgr->getSceneCollisionManager();
	scene::ISceneNode* highlighted = 0;
	while (device->run())
	{
		driver->beginScene(true, true, video::SColor(0, 0, 0, 0));
		smgr->drawAll();
		// Undone after drawing, so the highlight from the last pass has been seen for one frame,
		// and before the new pick, which may find another node or none.
		if (highlighted)
		{
			highlighted->setMaterialFlag(video::EMF_LIGHTING, true);
			highlighted = 0;
		}
		core::line3d<f32> ray;
		ray.start = camera->getPosition();
		// Normalizing first makes the ray 1000 units long however far away the camera's target is.
		ray.end = ray.start + (camera->getTarget() - ray.start).normalize() * 1000.0f;
		core::vector3df hit;
		core::triangle3df triangle;
		scene::ISceneNode* hitNode = 0;
		if (collisions->getCollisionPoint(ray, selector, hit, triangle, hitNode))
			marker->setPosition(hit);
		// This pick tests bounding boxes, whereas the level hit above is found by triangle.
		if (scene::ISceneNode* picked = collisions->getSceneNodeFromRayBB(ray, ID_HIGHLIGHTABLE))
		{
			highlighted = picked;
			highlighted->setMaterialFlag(video::EMF_LIGHTING, false);
		}
		driver->endScene();
	}
	// Kept until now because the loop uses the selector directly; the collision animator holds its
	// own reference.
	selector->drop();
	device->drop();
	return 0;
}
