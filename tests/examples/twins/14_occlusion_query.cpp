// Lesson 14 written against the engine alone, as the occlusion-query tutorial (26) is written.
// The control hides the occluder, as holding Space does.
#include "twin.h"

#include <irrlicht.h>

using namespace irr;

namespace
{
	// Shows a sphere behind a plane and asks the driver whether some of the sphere can be seen,
	// hiding the node when the answer is no. Receiver keeps the state of the keys, and the loop
	// polls it to show or hide the plane. A query result takes effect from the next frame, so the
	// sphere lags the plane a little.
	class Receiver : public IEventReceiver
	{
	public:
		bool OnEvent(const SEvent& event) override
		{
			if (event.EventType == EET_KEY_INPUT_EVENT)
				KeyIsDown[event.KeyInput.Key] = event.KeyInput.PressedDown;
			return false;
		}
		bool IsKeyDown(EKEY_CODE keyCode) const { return KeyIsDown[keyCode]; }

	private:
		bool KeyIsDown[KEY_KEY_CODES_COUNT] = {};
	};
} // namespace

int main(int argc, char** argv)
{
	const twin::Options options(argc, argv);
	Receiver receiver;
	IrrlichtDevice* device = createDevice(options.driver, core::dimension2d<u32>(640, 480), 16,
	                                      false, false, false, &receiver);
	if (!device)
		return 1;
	device->setWindowCaption(L"Occlusion Query - Qelbind Lesson 14");
	video::IVideoDriver* driver = device->getVideoDriver();
	scene::ISceneManager* smgr = device->getSceneManager();
	smgr->getGUIEnvironment()->addStaticText(L"Press Space to hide occluder.",
	                                         core::recti(10, 10, 200, 50));

	scene::ISceneNode* node = smgr->addSphereSceneNode(10, 64);
	node->setPosition(core::vector3df(0, 0, 60));
	node->setMaterialTexture(0, driver->getTexture("../media/wall.bmp"));
	node->setMaterialFlag(video::EMF_LIGHTING, false);

	// Two tiles of 10 each way make a 20 by 20 plane, turned upright at z = 20. Seen from the
	// origin, the sphere of radius 10 at z = 60 covers a radius of about 3.4 there, so the plane
	// hides it whole.
	scene::ISceneNode* plane = smgr->addMeshSceneNode(
	    smgr->addHillPlaneMesh("plane", core::dimension2df(10, 10), core::dimension2du(2, 2)), 0,
	    -1, core::vector3df(0, 0, 20), core::vector3df(270, 0, 0));
	plane->setMaterialTexture(0, driver->getTexture("../media/t351sml.jpg"));
	plane->setMaterialFlag(video::EMF_LIGHTING, false);
	plane->setMaterialFlag(video::EMF_BACK_FACE_CULLING, true);

	driver->addOcclusionQuery(node, ((scene::IMeshSceneNode*)node)->getMesh());
	smgr->addCameraSceneNode();
	u32 timeNow = device->getTimer()->getTime();
	bool nodeVisible = true;

	while (device->run())
	{
		plane->setVisible(!receiver.IsKeyDown(irr::KEY_SPACE) && !options.control);
		driver->beginScene(true, true, video::SColor(255, 113, 113, 133));
		node->setVisible(nodeVisible);
		smgr->drawAll();
		smgr->getGUIEnvironment()->drawAll();
		// At most about ten rounds a second, and after drawAll, because the queries need the
		// plane's depth in the buffer.
		if (device->getTimer()->getTime() - timeNow > 100)
		{
			// False keeps the test shape off the screen. It is drawn from the mesh registered
			// above, not through the node, so a hidden sphere can be found again.
			driver->runAllOcclusionQueries(false);
			driver->updateAllOcclusionQueries();
			nodeVisible = driver->getOcclusionQueryResult(node) > 0;
			timeNow = device->getTimer()->getTime();
		}
		driver->endScene();
	}
	device->drop();
	return 0;
}
