// Lesson 02 written against the engine alone.
#include "twin.h"

#include <irrlicht.h>

using namespace irr;

// Walks a first-person camera through a level loaded from an archive. Control mode skips the shift
// of the level, which then stays at the origin.
int main(int argc, char** argv)
{
	const twin::Options options(argc, argv);
	IrrlichtDevice* device = createDevice(options.driver, core::dimension2du(640, 480), 32);
	if (!device)
		return 1;
	device->setWindowCaption(L"Quake 3 Map - Qelbind Lesson 02");
	video::IVideoDriver* driver = device->getVideoDriver();
	scene::ISceneManager* smgr = device->getSceneManager();

	// Must come before getMesh: mounting the archive is what lets the map be found by its bare
	// name.
	device->getFileSystem()->addFileArchive("../media/map-20kdm2.pk3");
	scene::IAnimatedMesh* mesh = smgr->getMesh("20kdm2.bsp");
	if (!mesh)
		return 1;
	// The octree lets parts outside the view be skipped; 1024 is the smallest polygon count for a
	// node.
	scene::ISceneNode* node = smgr->addOctreeSceneNode(mesh->getMesh(0), 0, -1, 1024);
	if (!options.control)
		node->setPosition(core::vector3df(-1300, -144, -1249));
	smgr->addCameraSceneNodeFPS();
	device->getCursorControl()->setVisible(false);

	while (device->run())
	{
		driver->beginScene(true, true, video::SColor(0, 200, 200, 200));
		smgr->drawAll();
		driver->endScene();
	}
	device->drop();
	return 0;
}
