// Lesson 11 written against the engine alone: the tutorial's selectors by node kind, joined,
// with the camera size and gravity the flat program's one call chooses.
#include <irrlicht.h>

using namespace irr;

int main()
{
	IrrlichtDevice* device = createDevice(video::EDT_OPENGL, core::dimension2du(640, 480), 32);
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
		case scene::ESNT_CUBE:
			selector = smgr->createTriangleSelectorFromBoundingBox(node);
			break;
		case scene::ESNT_MESH:
			selector =
			    smgr->createTriangleSelector(((scene::IMeshSceneNode*)node)->getMesh(), node);
			break;
		default:
			break;
		}
		if (selector)
		{
			meta->addTriangleSelector(selector);
			selector->drop();
		}
	}
	scene::ISceneNodeAnimator* anim =
	    smgr->createCollisionResponseAnimator(meta, camera, core::vector3df(3, 3, 3),
	                                          core::vector3df(0, -1, 0), core::vector3df(0, 6, 0));
	meta->drop();
	camera->addAnimator(anim);
	anim->drop();
	camera->setPosition(core::vector3df(0.f, 20.f, 0.f));
	scene::ISceneNode* cube = smgr->getSceneNodeFromType(scene::ESNT_CUBE);
	if (cube)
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
