// Lesson 08 written against the engine alone, with the material switch the tutorial's event
// receiver makes at start.
#include "twin.h"

#include <irrlicht.h>

using namespace irr;

namespace
{
	// Gives a light a visible glow. As a child of the light the billboard follows its flight
	// without an animator of its own.
	void addGlow(scene::ISceneManager* smgr, video::IVideoDriver* driver, scene::ISceneNode* light,
	             f32 size, const char* texture)
	{
		scene::IBillboardSceneNode* bill =
		    smgr->addBillboardSceneNode(light, core::dimension2d<f32>(size, size));
		bill->setMaterialFlag(video::EMF_LIGHTING, false);
		// The glow is still hidden by nearer things, but leaves no depth that would hide what is
		// drawn later.
		bill->setMaterialFlag(video::EMF_ZWRITE_ENABLE, false);
		bill->setMaterialType(video::EMT_TRANSPARENT_ADD_COLOR);
		bill->setMaterialTexture(0, driver->getTexture(texture));
	}
} // namespace

// Lights a bumpy room and a turning, half-transparent globe with two circling lights, one trailing
// particles. Both meshes are prepared before their nodes are made: texture coordinates or vertex
// alpha first, then a copy with tangents. The material types set on the way are replaced by the
// choice just before the loop.
int main(int argc, char** argv)
{
	const twin::Options options(argc, argv);
	IrrlichtDevice* device = createDevice(options.driver, core::dimension2du(640, 480), 32);
	if (!device)
		return 1;
	device->setWindowCaption(L"Per-Pixel Lighting - Qelbind Lesson 08");
	video::IVideoDriver* driver = device->getVideoDriver();
	scene::ISceneManager* smgr = device->getSceneManager();
	scene::IMeshManipulator* manipulator = smgr->getMeshManipulator();
	// Acts on textures loaded from here on, so it has to precede them. Full colour depth keeps the
	// normal maps from losing precision.
	driver->setTextureCreationFlag(video::ETCF_ALWAYS_32_BIT, true);
	device->getGUIEnvironment()->addImage(driver->getTexture("../media/irrlichtlogo3.png"),
	                                      core::position2d<s32>(10, 10));

	scene::ICameraSceneNode* camera = smgr->addCameraSceneNodeFPS();
	camera->setPosition(core::vector3df(-200, 200, -200));
	device->getCursorControl()->setVisible(false);
	// Linear fog starts at 250 units and is complete at 1000. It touches just the materials that
	// enable it, here the room and the globe.
	driver->setFog(video::SColor(0, 138, 125, 81), video::EFT_FOG_LINEAR, 250, 1000, .003f, false,
	               false);

	scene::IAnimatedMesh* roomMesh = smgr->getMesh("../media/room.3ds");
	scene::IAnimatedMesh* earthMesh = smgr->getMesh("../media/earth.x");
	if (!roomMesh || !earthMesh)
		return 1;
	// Must precede the tangent mesh, which copies these coordinates and derives its tangents from
	// them. The texture repeats about every 1 / 0.003 = 333 units.
	manipulator->makePlanarTextureMapping(roomMesh->getMesh(0), 0.003f);
	video::ITexture* normalMap = driver->getTexture("../media/rockwall_height.bmp");
	// Rewrites the loaded height map in place as a normal map; 9 sets how strong the bumps are.
	driver->makeNormalMapTexture(normalMap, 9.0f);
	scene::IMesh* tangentMesh = manipulator->createMeshWithTangents(roomMesh->getMesh(0));
	scene::ISceneNode* room = smgr->addMeshSceneNode(tangentMesh);
	// The node holds its own reference, so the one from the create call is given back.
	tangentMesh->drop();
	room->setMaterialTexture(0, driver->getTexture("../media/rockwall.jpg"));
	// The normal map and parallax materials read their normals from the second layer.
	room->setMaterialTexture(1, normalMap);
	room->getMaterial(0).SpecularColor.set(0, 0, 0, 0);
	room->getMaterial(0).Shininess = 0.f;
	room->setMaterialFlag(video::EMF_FOG_ENABLE, true);
	room->setMaterialType(video::EMT_PARALLAX_MAP_SOLID);
	// Scales the depth of the parallax effect; the normal map and plain materials don't use it.
	room->getMaterial(0).MaterialTypeParam = 1.f / 64.f;

	// Done before the copy so that the tangent mesh takes over the alpha: 200 of 255 is about 78
	// percent opaque. The globe's three possible materials all blend by vertex alpha.
	manipulator->setVertexColorAlpha(earthMesh->getMesh(0)->getMeshBuffer(0), 200);
	scene::IMesh* tangentSphere = manipulator->createMeshWithTangents(earthMesh->getMesh(0));
	scene::ISceneNode* earth = smgr->addMeshSceneNode(tangentSphere);
	tangentSphere->drop();
	earth->setPosition(core::vector3df(-70, 130, 45));
	earth->setScale(core::vector3df(50, 50, 50));
	video::ITexture* earthNormals = driver->getTexture("../media/earthbump.jpg");
	driver->makeNormalMapTexture(earthNormals, 20.0f);
	earth->setMaterialTexture(1, earthNormals);
	earth->setMaterialType(video::EMT_NORMAL_MAP_TRANSPARENT_VERTEX_ALPHA);
	earth->setMaterialFlag(video::EMF_FOG_ENABLE, true);
	// At 0.1 degrees per 10 ms the globe turns 10 degrees a second, once in 36 seconds.
	scene::ISceneNodeAnimator* anim = smgr->createRotationAnimator(core::vector3df(0, 0.1f, 0));
	earth->addAnimator(anim);
	anim->drop();

	scene::ILightSceneNode* green = smgr->addLightSceneNode(
	    0, core::vector3df(0, 0, 0), video::SColorf(0.5f, 1.0f, 0.5f, 1.0f), 800.0f);
	green->setDebugDataVisible(scene::EDS_BBOX);
	// The speed is in radians per millisecond, so a lap takes about 6.283 / 0.003 = 2094 ms. The
	// negative sign sends this light round the other way from the red one, whose lap takes about
	// 6283 ms.
	anim = smgr->createFlyCircleAnimator(core::vector3df(50, 300, 0), 190.0f, -0.003f);
	green->addAnimator(anim);
	// Dropped before the variable is used again, or this reference would be lost.
	anim->drop();
	addGlow(smgr, driver, green, 60, "../media/particlegreen.jpg");

	scene::ILightSceneNode* red = smgr->addLightSceneNode(
	    0, core::vector3df(0, 0, 0), video::SColorf(1.0f, 0.2f, 0.2f, 1.0f), 800.0f);
	anim = smgr->createFlyCircleAnimator(core::vector3df(0, 150, 0), 200.0f, 0.001f);
	red->addAnimator(anim);
	anim->drop();
	addGlow(smgr, driver, red, 120, "../media/particlered.bmp");

	// Made a child of the red light, so the emitter travels with it.
	scene::IParticleSystemSceneNode* ps = smgr->addParticleSystemSceneNode(false, red);
	// Particles live 1100 ms at most, so one rises no more than 0.03 * 1100 = 33 units.
	scene::IParticleEmitter* em = ps->createBoxEmitter(
	    core::aabbox3d<f32>(-3, 0, -3, 3, 1, 3), core::vector3df(0.0f, 0.03f, 0.0f), 80, 100,
	    video::SColor(0, 255, 255, 255), video::SColor(0, 255, 255, 255), 400, 1100, 0,
	    core::dimension2df(30.0f, 40.0f), core::dimension2df(30.0f, 40.0f));
	ps->setEmitter(em);
	em->drop();
	scene::IParticleAffector* paf = ps->createFadeOutParticleAffector();
	ps->addAffector(paf);
	paf->drop();
	ps->setMaterialFlag(video::EMF_LIGHTING, false);
	ps->setMaterialFlag(video::EMF_ZWRITE_ENABLE, false);
	ps->setMaterialTexture(0, driver->getTexture("../media/fireball.bmp"));
	ps->setMaterialType(video::EMT_TRANSPARENT_ADD_COLOR);

	// The tutorial's event receiver starts on parallax mapping where the renderer draws it in
	// full, else on bump mapping; the control stays on the list's first entry, plain diffuse.
	video::IMaterialRenderer* parallax = driver->getMaterialRenderer(video::EMT_PARALLAX_MAP_SOLID);
	// Room and globe change together in each branch, so the two show the same technique. The room
	// takes the solid form and the globe the vertex alpha form.
	if (options.control)
	{
		room->setMaterialType(video::EMT_SOLID);
		earth->setMaterialType(video::EMT_TRANSPARENT_VERTEX_ALPHA);
	}
	else if (parallax && parallax->getRenderCapability() == 0)
	{
		room->setMaterialType(video::EMT_PARALLAX_MAP_SOLID);
		earth->setMaterialType(video::EMT_PARALLAX_MAP_TRANSPARENT_VERTEX_ALPHA);
	}
	else
	{
		room->setMaterialType(video::EMT_NORMAL_MAP_SOLID);
		earth->setMaterialType(video::EMT_NORMAL_MAP_TRANSPARENT_VERTEX_ALPHA);
	}

	while (device->run())
	{
		driver->beginScene(true, true, video::SColor(0, 0, 0, 0));
		smgr->drawAll();
		// Needed for the logo, which is a GUI image and not part of the scene.
		device->getGUIEnvironment()->drawAll();
		driver->endScene();
	}
	device->drop();
	return 0;
}
