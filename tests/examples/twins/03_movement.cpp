// Lesson 03 written against the engine alone, with the tutorial's event receiver.
#include "twin.h"

#include <irrlicht.h>

using namespace irr;

namespace
{
	// Turns key events into a table that the frame loop can poll, since the engine reports presses
	// and releases as they happen and not which keys are held.
	class KeyState : public IEventReceiver
	{
	public:
		bool OnEvent(const SEvent& event) override
		{
			if (event.EventType == EET_KEY_INPUT_EVENT)
				Down[event.KeyInput.Key] = event.KeyInput.PressedDown;
			// False passes the event on, so the first-person camera still receives its input.
			return false;
		}
		// Indexed by key code and cleared at the start, so a key reads as up until its first
		// event.
		bool Down[KEY_KEY_CODES_COUNT] = {};
	};
} // namespace

// Sets up a sphere moved by keys, a cube and a model moved by animators, and a logo in the GUI,
// then moves the sphere by elapsed time before drawing each frame. Control mode leaves the cube
// still.
int main(int argc, char** argv)
{
	const twin::Options options(argc, argv);
	// Declared before the device, which keeps a pointer to it and sends it events.
	KeyState keys;
	IrrlichtDevice* device =
	    createDevice(options.driver, core::dimension2du(640, 480), 32, false, false, false, &keys);
	if (!device)
		return 1;
	device->setWindowCaption(L"Movement - Qelbind Lesson 03");
	video::IVideoDriver* driver = device->getVideoDriver();
	scene::ISceneManager* smgr = device->getSceneManager();

	scene::ISceneNode* sphere = smgr->addSphereSceneNode();
	sphere->setPosition(core::vector3df(0, 0, 30));
	sphere->setMaterialTexture(0, driver->getTexture("../media/wall.bmp"));
	sphere->setMaterialFlag(video::EMF_LIGHTING, false);

	scene::ISceneNode* cube = smgr->addCubeSceneNode();
	cube->setMaterialTexture(0, driver->getTexture("../media/t351sml.jpg"));
	cube->setMaterialFlag(video::EMF_LIGHTING, false);
	scene::ISceneNodeAnimator* circle =
	    smgr->createFlyCircleAnimator(core::vector3df(0, 0, 30), 20.0f);
	if (!options.control)
		cube->addAnimator(circle);
	// Gives up the reference from the create call. A node that took the animator holds its own; in
	// control mode this frees it.
	circle->drop();

	scene::IAnimatedMeshSceneNode* ninja =
	    smgr->addAnimatedMeshSceneNode(smgr->getMesh("../media/ninja.b3d"));
	// Also catches a mesh that failed to load, because no node is made for a null mesh.
	if (!ninja)
		return 1;
	scene::ISceneNodeAnimator* line = smgr->createFlyStraightAnimator(
	    core::vector3df(100, 0, 60), core::vector3df(-100, 0, 60), 3500, true);
	ninja->addAnimator(line);
	line->drop();
	ninja->setMaterialFlag(video::EMF_LIGHTING, false);
	ninja->setFrameLoop(0, 13);
	ninja->setAnimationSpeed(15);
	ninja->setScale(core::vector3df(2, 2, 2));
	ninja->setRotation(core::vector3df(0, -90, 0));

	smgr->addCameraSceneNodeFPS();
	device->getCursorControl()->setVisible(false);
	device->getGUIEnvironment()->addImage(driver->getTexture("../media/irrlichtlogoalpha2.tga"),
	                                      core::position2d<s32>(10, 20));

	u32 then = device->getTimer()->getTime();
	const f32 speed = 5.f;
	while (device->run())
	{
		const u32 now = device->getTimer()->getTime();
		// Scaling by time keeps the speed the same at any frame rate: a 16 ms frame gives 0.016 s,
		// so the sphere moves 5 * 0.016 = 0.08 units.
		const f32 seconds = (f32)(now - then) / 1000.f;
		then = now;
		core::vector3df p = sphere->getPosition();
		if (keys.Down[KEY_KEY_W])
			p.Y += speed * seconds;
		else if (keys.Down[KEY_KEY_S])
			p.Y -= speed * seconds;
		// Tested apart from W and S so that both axes can move in one frame. Within a pair the
		// first key wins.
		if (keys.Down[KEY_KEY_A])
			p.X -= speed * seconds;
		else if (keys.Down[KEY_KEY_D])
			p.X += speed * seconds;
		sphere->setPosition(p);

		driver->beginScene(true, true, video::SColor(0, 113, 113, 133));
		smgr->drawAll();
		device->getGUIEnvironment()->drawAll();
		driver->endScene();
	}
	device->drop();
	return 0;
}
