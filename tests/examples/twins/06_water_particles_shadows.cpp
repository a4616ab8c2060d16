// Lesson 06 written against the engine alone, as the special-effects tutorial (08) is written
// but for the parts its lesson declares left out. The control has no fire emitter.
#include "twin.h"

#include <irrlicht.h>

using namespace irr;

// Sets up a room with moving water, a circling light, a fire and a model that casts a shadow, then
// leaves the motion to the engine: the loop just draws. The node variable is reused, so each block
// must finish with its node before the next begins.
int main(int argc, char** argv)
{
	const twin::Options options(argc, argv);
	// The last argument asks for a stencil buffer, which the shadow volume needs.
	IrrlichtDevice* device =
	    createDevice(options.driver, core::dimension2du(640, 480), 32, false, true);
	if (!device)
		return 1;
	device->setWindowCaption(L"Water, Particles and Shadows - Qelbind Lesson 06");
	video::IVideoDriver* driver = device->getVideoDriver();
	scene::ISceneManager* smgr = device->getSceneManager();

	scene::IAnimatedMesh* mesh = smgr->getMesh("../media/room.3ds");
	if (!mesh)
		return 1;
	// Replaces the texture coordinates with ones taken from position. At 0.004 per unit the
	// texture repeats every 1 / 0.004 = 250 units.
	smgr->getMeshManipulator()->makePlanarTextureMapping(mesh->getMesh(0), 0.004f);
	scene::ISceneNode* node = smgr->addAnimatedMeshSceneNode(mesh);
	node->setMaterialTexture(0, driver->getTexture("../media/wall.jpg"));
	node->getMaterial(0).SpecularColor.set(0, 0, 0, 0);

	// A flat grid, as the hill height is 0: 40 tiles of 20 units make a side of 800. The water
	// node needs these many vertices to form its waves.
	mesh = smgr->addHillPlaneMesh("myHill", core::dimension2d<f32>(20, 20),
	                              core::dimension2d<u32>(40, 40), 0, 0,
	                              core::dimension2d<f32>(0, 0), core::dimension2d<f32>(10, 10));
	node = smgr->addWaterSurfaceSceneNode(mesh->getMesh(0), 3.0f, 300.0f, 30.0f);
	node->setPosition(core::vector3df(0, 7, 0));
	node->setMaterialTexture(0, driver->getTexture("../media/stones.jpg"));
	node->setMaterialTexture(1, driver->getTexture("../media/water.jpg"));
	node->setMaterialType(video::EMT_REFLECTION_2_LAYER);

	node = smgr->addLightSceneNode(0, core::vector3df(0, 0, 0),
	                               video::SColorf(1.0f, 0.6f, 0.7f, 1.0f), 800.0f);
	scene::ISceneNodeAnimator* anim =
	    smgr->createFlyCircleAnimator(core::vector3df(0, 150, 0), 250.0f);
	node->addAnimator(anim);
	anim->drop();
	// The old value of node, the light, is passed as parent before the assignment, so the
	// billboard circles with the light and shows where it is.
	node = smgr->addBillboardSceneNode(node, core::dimension2d<f32>(50, 50));
	node->setMaterialFlag(video::EMF_LIGHTING, false);
	node->setMaterialType(video::EMT_TRANSPARENT_ADD_COLOR);
	node->setMaterialTexture(0, driver->getTexture("../media/particlewhite.bmp"));

	// False means no default emitter, so in control mode the system has nothing to emit.
	scene::IParticleSystemSceneNode* ps = smgr->addParticleSystemSceneNode(false);
	// Emits 80 to 100 particles a second that live 800 to 2000 ms, so at most about 100 * 2 = 200
	// exist at once. Speed is in units per millisecond: 0.06 * 2000 gives a rise of up to 120
	// units before scaling.
	scene::IParticleEmitter* em = ps->createBoxEmitter(
	    core::aabbox3d<f32>(-7, 0, -7, 7, 1, 7), core::vector3df(0.0f, 0.06f, 0.0f), 80, 100,
	    video::SColor(0, 255, 255, 255), video::SColor(0, 255, 255, 255), 800, 2000, 0,
	    core::dimension2df(10.f, 10.f), core::dimension2df(20.f, 20.f));
	if (!options.control)
		ps->setEmitter(em);
	em->drop();
	// Fades particles to black near the end of their life. With additive blending black adds
	// nothing, so they vanish smoothly.
	scene::IParticleAffector* paf = ps->createFadeOutParticleAffector();
	ps->addAffector(paf);
	paf->drop();
	ps->setPosition(core::vector3df(-70, 60, 40));
	ps->setScale(core::vector3df(2, 2, 2));
	ps->setMaterialFlag(video::EMF_LIGHTING, false);
	// Particles that wrote depth would cut out others drawn behind them.
	ps->setMaterialFlag(video::EMF_ZWRITE_ENABLE, false);
	ps->setMaterialTexture(0, driver->getTexture("../media/fire.bmp"));
	ps->setMaterialType(video::EMT_TRANSPARENT_ADD_COLOR);

	scene::IAnimatedMeshSceneNode* anode =
	    smgr->addAnimatedMeshSceneNode(smgr->getMesh("../media/sydney.md2"));
	anode->setPosition(core::vector3df(-50, 20, -60));
	anode->setAnimationSpeed(15);
	anode->setMaterialTexture(0, driver->getTexture("../media/sydney.bmp"));
	// A null shadow mesh makes the volume from the model's own mesh. The volume reaches 10000
	// units, and the camera's far value below is set to match.
	anode->addShadowVolumeSceneNode(0, -1, true, 10000.0f);
	smgr->setShadowColor(video::SColor(150, 0, 0, 0));
	anode->setScale(core::vector3df(2, 2, 2));
	anode->setMaterialFlag(video::EMF_NORMALIZE_NORMALS, true);

	scene::ICameraSceneNode* camera = smgr->addCameraSceneNodeFPS();
	camera->setPosition(core::vector3df(-50, 50, -150));
	camera->setFarValue(10000.0f);
	device->getCursorControl()->setVisible(false);

	while (device->run())
	{
		driver->beginScene(true, true, video::SColor(0, 0, 0, 0));
		smgr->drawAll();
		driver->endScene();
	}
	device->drop();
	return 0;
}
