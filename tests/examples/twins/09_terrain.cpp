// Lesson 09 written against the engine alone.
#include "twin.h"

#include <irrlicht.h>

using namespace irr;

// Builds a landscape from a height map, lets an FPS camera move over it with collision and draws
// it under a sky box until the window closes. Creation flags act on a texture when it is loaded,
// so the order of flag changes and getTexture calls matters. With options.control set, the terrain
// gets no textures.
int main(int argc, char** argv)
{
	const twin::Options options(argc, argv);
	IrrlichtDevice* device = createDevice(options.driver, core::dimension2du(640, 480), 32);
	if (!device)
		return 1;
	device->setWindowCaption(L"Terrain - Qelbind Lesson 09");
	video::IVideoDriver* driver = device->getVideoDriver();
	scene::ISceneManager* smgr = device->getSceneManager();
	gui::IGUIEnvironment* env = device->getGUIEnvironment();
	driver->setTextureCreationFlag(video::ETCF_ALWAYS_32_BIT, true);
	env->addImage(driver->getTexture("../media/irrlichtlogo2.png"), core::position2d<s32>(10, 10));
	env->getSkin()->setFont(env->getFont("../media/fontlucida.png"));
	env->addStaticText(L"Press 'W' to change wireframe mode\nPress 'D' to toggle detail map\n"
	                   L"Press 'S' to toggle skybox/skydome",
	                   core::rect<s32>(10, 421, 250, 475), true, true, 0, -1, true);

	scene::ICameraSceneNode* camera = smgr->addCameraSceneNodeFPS(0, 100.0f, 1.2f);
	camera->setPosition(core::vector3df(2700 * 2, 255 * 2, 2600 * 2));
	camera->setTarget(core::vector3df(2397 * 2, 343 * 2, 2700 * 2));
	// The height map is stretched by 40 along X and Z, so the land reaches far out and a short
	// view distance would cut it off.
	camera->setFarValue(42000.0f);
	device->getCursorControl()->setVisible(false);

	scene::ITerrainSceneNode* terrain = smgr->addTerrainSceneNode(
	    "../media/terrain-heightmap.bmp", 0, -1, core::vector3df(0.f, 0.f, 0.f),
	    core::vector3df(0.f, 0.f, 0.f), core::vector3df(40.f, 4.4f, 40.f),
	    video::SColor(255, 255, 255, 255), 5, scene::ETPS_17, 4);
	if (!terrain)
		return 1;
	terrain->setMaterialFlag(video::EMF_LIGHTING, false);
	if (!options.control)
	{
		terrain->setMaterialTexture(0, driver->getTexture("../media/terrain-texture.jpg"));
		terrain->setMaterialTexture(1, driver->getTexture("../media/detailmap3.jpg"));
	}
	terrain->setMaterialType(video::EMT_DETAIL_MAP);
	// Layer 0 is spread once over the terrain, while the detail map in layer 1 repeats 20 times to
	// give structure close up.
	terrain->scaleTexture(1.0f, 20.0f);

	scene::ITriangleSelector* selector = smgr->createTerrainTriangleSelector(terrain, 0);
	terrain->setTriangleSelector(selector);
	// The ellipsoid has radii 60, 100 and 60 and no gravity pulls it; the last vector puts the eye
	// 50 units above its centre.
	scene::ISceneNodeAnimator* anim =
	    smgr->createCollisionResponseAnimator(selector, camera, core::vector3df(60, 100, 60),
	                                          core::vector3df(0, 0, 0), core::vector3df(0, 50, 0));
	// The terrain and the animator hold their own references, so the one from the create call is
	// given back.
	selector->drop();
	camera->addAnimator(anim);
	anim->drop();

	// Smaller mipmap levels could show as seams where the sky images meet; the flag goes back on
	// afterwards.
	driver->setTextureCreationFlag(video::ETCF_CREATE_MIP_MAPS, false);
	smgr->addSkyBoxSceneNode(driver->getTexture("../media/irrlicht2_up.jpg"),
	                         driver->getTexture("../media/irrlicht2_dn.jpg"),
	                         driver->getTexture("../media/irrlicht2_lf.jpg"),
	                         driver->getTexture("../media/irrlicht2_rt.jpg"),
	                         driver->getTexture("../media/irrlicht2_ft.jpg"),
	                         driver->getTexture("../media/irrlicht2_bk.jpg"));
	scene::ISceneNode* skydome =
	    smgr->addSkyDomeSceneNode(driver->getTexture("../media/skydome.jpg"), 16, 8, 0.95f, 2.0f);
	driver->setTextureCreationFlag(video::ETCF_CREATE_MIP_MAPS, true);
	skydome->setVisible(false);

	while (device->run())
	{
		driver->beginScene(true, true, video::SColor(0, 0, 0, 0));
		smgr->drawAll();
		env->drawAll();
		driver->endScene();
	}
	device->drop();
	return 0;
}
