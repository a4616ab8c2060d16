// Lesson 11 written against the engine alone: the tutorial's selectors by node kind, joined, and
// its camera: an ellipsoid of radii 5 without gravity.
#include "twin.h"

#include <irrlicht.h>

using namespace irr;

// Loads a scene, walks its nodes and collects their collision shapes into one meta selector, which
// then stops the FPS camera at them. Loading has to come first, because the node list is a
// snapshot taken once. With options.control set, the camera isn't turned toward the cube.
int main(int argc, char** argv)
{
	const twin::Options options(argc, argv);
	IrrlichtDevice* device = createDevice(options.driver, core::dimension2du(640, 480), 32);
	if (!device)
		return 1;
	device->setWindowCaption(L"Load Scene File - Qelbind Lesson 11");
	video::IVideoDriver* driver = device->getVideoDriver();
	scene::ISceneManager* smgr = device->getSceneManager();

	smgr->loadScene("../media/example.irr");
	scene::ICameraSceneNode* camera = smgr->addCameraSceneNodeFPS(0, 50.f, 0.1f);
	scene::IMetaTriangleSelector* meta = smgr->createMetaTriangleSelector();
	core::array<scene::ISceneNode*> nodes;
	smgr->getSceneNodesFromType(scene::ESNT_ANY, nodes);
	for (u32 i = 0; i < nodes.size(); ++i)
	{
		scene::ISceneNode* node = nodes[i];
		scene::ITriangleSelector* selector = 0;
		switch (node->getType())
		{
		// A box fits a cube exactly and, for an animated mesh, avoids testing triangles that move
		// with the animation.
		case scene::ESNT_CUBE:
		case scene::ESNT_ANIMATED_MESH:
			selector = smgr->createTriangleSelectorFromBoundingBox(node);
			break;
		case scene::ESNT_MESH:
		case scene::ESNT_SPHERE:
			selector =
			    smgr->createTriangleSelector(((scene::IMeshSceneNode*)node)->getMesh(), node);
			break;
		case scene::ESNT_TERRAIN:
			selector = smgr->createTerrainTriangleSelector((scene::ITerrainSceneNode*)node);
			break;
		// An octree lets a collision test skip distant parts of a large mesh.
		case scene::ESNT_OCTREE:
			selector =
			    smgr->createOctreeTriangleSelector(((scene::IMeshSceneNode*)node)->getMesh(), node);
			break;
		// Other kinds, the FPS camera just added among them, leave selector null and give nothing
		// to collide with.
		default:
			break;
		}
		if (selector)
		{
			// The meta selector holds its own reference, so the local one is released at once.
			meta->addTriangleSelector(selector);
			selector->drop();
		}
	}
	scene::ISceneNodeAnimator* anim = smgr->createCollisionResponseAnimator(
	    meta, camera, core::vector3df(5, 5, 5), core::vector3df(0, 0, 0));
	meta->drop();
	camera->addAnimator(anim);
	anim->drop();
	camera->setPosition(core::vector3df(0.f, 20.f, 0.f));
	scene::ISceneNode* cube = smgr->getSceneNodeFromType(scene::ESNT_CUBE);
	if (cube && !options.control)
		camera->setTarget(cube->getAbsolutePosition());

	while (device->run())
	{
		driver->beginScene(true, true, video::SColor(0, 200, 200, 200));
		smgr->drawAll();
		driver->endScene();
	}
	device->drop();
	return 0;
}
