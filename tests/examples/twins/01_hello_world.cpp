// Lesson 01 written against the engine alone: the picture the flat program must match.
#include "twin.h"

#include <irrlicht.h>

using namespace irr;

// Opens a window on the driver named in the options and draws a standing, textured model until the
// device stops running. Control mode leaves out the text label and changes nothing else. The
// program returns 1 when the device or the mesh can't be had.
int main(int argc, char** argv)
{
	const twin::Options options(argc, argv);
	IrrlichtDevice* device = createDevice(options.driver, core::dimension2du(640, 480), 32);
	if (!device)
		return 1;
	device->setWindowCaption(L"Hello World! - Qelbind Lesson 01");
	video::IVideoDriver* driver = device->getVideoDriver();
	scene::ISceneManager* smgr = device->getSceneManager();
	gui::IGUIEnvironment* guienv = device->getGUIEnvironment();

	if (!options.control)
		guienv->addStaticText(L"Hello World! This is the Irrlicht OpenGL renderer!",
		                      core::rect<s32>(10, 10, 260, 22), true);
	scene::IAnimatedMesh* mesh = smgr->getMesh("../media/sydney.md2");
	if (!mesh)
		return 1;
	scene::IAnimatedMeshSceneNode* node = smgr->addAnimatedMeshSceneNode(mesh);
	// The scene has no light, so with lighting left on the model would come out dark.
	node->setMaterialFlag(video::EMF_LIGHTING, false);
	node->setMD2Animation(scene::EMAT_STAND);
	node->setMaterialTexture(0, driver->getTexture("../media/sydney.bmp"));
	smgr->addCameraSceneNode(0, core::vector3df(0, 30, -40), core::vector3df(0, 5, 0));

	while (device->run())
	{
		driver->beginScene(true, true, video::SColor(0, 100, 101, 140));
		smgr->drawAll();
		// Drawn after the scene so that the label lies on top of it.
		guienv->drawAll();
		driver->endScene();
	}
	device->drop();
	return 0;
}
