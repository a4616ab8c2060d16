// Lesson 13 written against the engine alone, as the split-screen tutorial (18) is written:
// three fixed cameras and the player's, each in a quarter of the window. The control shows the
// player's camera alone, as after pressing S.
#include "twin.h"

#include <irrlicht.h>

using namespace irr;

namespace
{
	// Renders one model inside a map from four viewpoints, three looking at it along the axes and
	// one steered by the player. Pressing S flips SplitScreen, which the loop reads once per frame
	// to choose between four passes and one. The camera array is shared with Receiver, which hands
	// other input to the player's camera, camera[3].
	const int ResX = 800;
	const int ResY = 600;
	bool SplitScreen = true;
	scene::ICameraSceneNode* camera[4] = {0, 0, 0, 0};

	class Receiver : public IEventReceiver
	{
	public:
		bool OnEvent(const SEvent& event) override
		{
			if (event.EventType == EET_KEY_INPUT_EVENT && event.KeyInput.Key == KEY_KEY_S &&
			    event.KeyInput.PressedDown)
			{
				// Acts on the press alone, so press and release make one switch; returning true
				// marks the event as handled.
				SplitScreen = !SplitScreen;
				return true;
			}
			// The receiver is installed by createDevice, before the cameras exist, so events can
			// arrive while this is still null.
			if (camera[3])
				return camera[3]->OnEvent(event);
			return false;
		}
	};
} // namespace

int main(int argc, char** argv)
{
	const twin::Options options(argc, argv);
	SplitScreen = !options.control;
	Receiver receiver;
	IrrlichtDevice* device = createDevice(options.driver, core::dimension2du(ResX, ResY), 32, false,
	                                      false, false, &receiver);
	if (!device)
		return 1;
	device->setWindowCaption(L"Split Screen - Qelbind Lesson 13");
	scene::ISceneManager* smgr = device->getSceneManager();
	video::IVideoDriver* driver = device->getVideoDriver();

	scene::IAnimatedMesh* model = smgr->getMesh("../media/sydney.md2");
	if (!model)
		return 1;
	scene::IAnimatedMeshSceneNode* model_node = smgr->addAnimatedMeshSceneNode(model);
	model_node->setMaterialTexture(0, driver->getTexture("../media/sydney.bmp"));
	model_node->setMD2Animation(scene::EMAT_RUN);
	model_node->setMaterialFlag(video::EMF_LIGHTING, false);

	// The archive has to be mounted before getMesh can find the map inside it.
	device->getFileSystem()->addFileArchive("../media/map-20kdm2.pk3");
	scene::IAnimatedMesh* map = smgr->getMesh("20kdm2.bsp");
	if (!map)
		return 1;
	scene::ISceneNode* map_node = smgr->addOctreeSceneNode(map->getMesh(0));
	map_node->setPosition(core::vector3df(-850, -220, -850));

	camera[0] = smgr->addCameraSceneNode(0, core::vector3df(50, 0, 0), core::vector3df(0, 0, 0));
	camera[1] = smgr->addCameraSceneNode(0, core::vector3df(0, 50, 0), core::vector3df(0, 0, 0));
	camera[2] = smgr->addCameraSceneNode(0, core::vector3df(0, 0, 50), core::vector3df(0, 0, 0));
	camera[3] = smgr->addCameraSceneNodeFPS();
	camera[3]->setPosition(core::vector3df(-50, 0, -50));
	device->getCursorControl()->setVisible(false);

	while (device->run())
	{
		// A split frame leaves the viewport on the lower right quarter; without this reset a
		// single view would be squeezed into it.
		driver->setViewPort(core::rect<s32>(0, 0, ResX, ResY));
		driver->beginScene(true, true, video::SColor(255, 100, 100, 100));
		if (SplitScreen)
		{
			smgr->setActiveCamera(camera[0]);
			// A quarter is 400 by 300, the same 4:3 shape as the window, so the picture keeps its
			// proportions.
			driver->setViewPort(core::rect<s32>(0, 0, ResX / 2, ResY / 2));
			smgr->drawAll();
			smgr->setActiveCamera(camera[1]);
			driver->setViewPort(core::rect<s32>(ResX / 2, 0, ResX, ResY / 2));
			smgr->drawAll();
			smgr->setActiveCamera(camera[2]);
			driver->setViewPort(core::rect<s32>(0, ResY / 2, ResX / 2, ResY));
			smgr->drawAll();
			// Sets the area for camera[3], whose drawing below serves both modes.
			driver->setViewPort(core::rect<s32>(ResX / 2, ResY / 2, ResX, ResY));
		}
		smgr->setActiveCamera(camera[3]);
		smgr->drawAll();
		driver->endScene();
	}
	device->drop();
	return 0;
}
