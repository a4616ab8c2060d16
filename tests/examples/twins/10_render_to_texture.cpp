// Lesson 10 written against the engine alone.
#include "twin.h"

#include <irrlicht.h>

using namespace irr;

// Draws the scene twice per frame: first into a texture through a fixed camera aimed at the fairy,
// then to the window through the player's camera. The spinning cube wears that texture and so
// shows the fairy live. With options.control set, the cube stays untextured although the first
// pass still runs.
int main(int argc, char** argv)
{
	const twin::Options options(argc, argv);
	IrrlichtDevice* device = createDevice(options.driver, core::dimension2du(640, 480), 32);
	if (!device)
		return 1;
	device->setWindowCaption(L"Render to Texture - Qelbind Lesson 10");
	video::IVideoDriver* driver = device->getVideoDriver();
	scene::ISceneManager* smgr = device->getSceneManager();

	scene::IAnimatedMeshSceneNode* fairy =
	    smgr->addAnimatedMeshSceneNode(smgr->getMesh("../media/faerie.md2"));
	if (!fairy)
		return 1;
	fairy->setMaterialTexture(0, driver->getTexture("../media/faerie2.bmp"));
	fairy->setMaterialFlag(video::EMF_LIGHTING, true);
	fairy->getMaterial(0).Shininess = 20.0f;
	fairy->setPosition(core::vector3df(-10, 0, -100));
	fairy->setMD2Animation(scene::EMAT_STAND);
	smgr->addLightSceneNode(0, core::vector3df(-15, 5, -105), video::SColorf(1.0f, 1.0f, 1.0f));
	smgr->setAmbientLight(video::SColor(0, 60, 60, 60));

	scene::ISceneNode* test = smgr->addCubeSceneNode(60);
	scene::ISceneNodeAnimator* anim = smgr->createRotationAnimator(core::vector3df(0.3f, 0.3f, 0));
	test->setPosition(core::vector3df(-100, 0, -100));
	test->setMaterialFlag(video::EMF_LIGHTING, false);
	test->addAnimator(anim);
	anim->drop();

	// Stays null when the driver can't render to a texture; the loop then skips the first pass.
	video::ITexture* rt = 0;
	if (driver->queryFeature(video::EVDF_RENDER_TO_TARGET))
		rt = driver->addRenderTargetTexture(core::dimension2d<u32>(256, 256), "RTT1");
	scene::ICameraSceneNode* fixedCam =
	    smgr->addCameraSceneNode(0, core::vector3df(10, 10, -80), core::vector3df(-10, 10, -100));
	if (rt && !options.control)
		test->setMaterialTexture(0, rt);
	// Being added last makes this the active camera, which the loop relies on when there is no
	// render target.
	scene::ICameraSceneNode* fpsCamera = smgr->addCameraSceneNodeFPS();
	fpsCamera->setPosition(core::vector3df(-50, 50, -150));
	fpsCamera->setTarget(core::vector3df(-65, 10, -100));
	device->getCursorControl()->setVisible(false);

	while (device->run())
	{
		driver->beginScene(true, true, 0);
		if (rt)
		{
			driver->setRenderTarget(rt, true, true, video::SColor(0, 0, 0, 255));
			// The cube is hidden because its own texture is the surface being drawn into and can't
			// be read in the same pass.
			test->setVisible(false);
			smgr->setActiveCamera(fixedCam);
			smgr->drawAll();
			// A null target means the window again.
			driver->setRenderTarget(0, true, true, 0);
			test->setVisible(true);
			smgr->setActiveCamera(fpsCamera);
		}
		smgr->drawAll();
		driver->endScene();
	}
	device->drop();
	return 0;
}
