// Lesson 07 written against the engine alone, with the tutorial's constant callback.
#include "twin.h"

#include <irrlicht.h>

using namespace irr;

namespace
{
	// Supplies the shader's inputs when one of the two shader materials is used for drawing. The
	// transforms are read from the driver at that moment, so each node gets its own world matrix.
	class Constants : public video::IShaderConstantSetCallBack
	{
	public:
		explicit Constants(scene::ISceneManager* smgr) : Smgr(smgr) {}

		void OnSetConstants(video::IMaterialRendererServices* services, s32) override
		{
			video::IVideoDriver* driver = services->getVideoDriver();
			core::matrix4 invWorld = driver->getTransform(video::ETS_WORLD);
			invWorld.makeInverse();
			services->setVertexShaderConstant("mInvWorld", invWorld.pointer(), 16);
			// Built as projection * view * world, so a vertex goes through the world transform
			// first. Changing the order would give wrong positions.
			core::matrix4 worldViewProj = driver->getTransform(video::ETS_PROJECTION);
			worldViewProj *= driver->getTransform(video::ETS_VIEW);
			worldViewProj *= driver->getTransform(video::ETS_WORLD);
			services->setVertexShaderConstant("mWorldViewProj", worldViewProj.pointer(), 16);
			// The light sits at the camera and moves with it. An active camera must therefore
			// exist before the first draw.
			core::vector3df pos = Smgr->getActiveCamera()->getAbsolutePosition();
			services->setVertexShaderConstant("mLightPos", reinterpret_cast<f32*>(&pos), 3);
			// Passed as four floats in red, green, blue, alpha order, which makes this light cyan.
			video::SColorf col(0.0f, 1.0f, 1.0f, 0.0f);
			services->setVertexShaderConstant("mLightColor", reinterpret_cast<f32*>(&col), 4);
			core::matrix4 world = driver->getTransform(video::ETS_WORLD).getTransposed();
			services->setVertexShaderConstant("mTransWorld", world.pointer(), 16);
		}

	private:
		scene::ISceneManager* Smgr;
	};
} // namespace

// Compiles one shader pair into two materials, puts them on two of three cubes and draws these
// inside a sky box. Control mode still builds the materials but leaves the cubes plain and still.
int main(int argc, char** argv)
{
	const twin::Options options(argc, argv);
	IrrlichtDevice* device = createDevice(options.driver, core::dimension2du(640, 480), 32);
	if (!device)
		return 1;
	device->setWindowCaption(L"Shaders - Qelbind Lesson 07");
	video::IVideoDriver* driver = device->getVideoDriver();
	scene::ISceneManager* smgr = device->getSceneManager();

	video::IGPUProgrammingServices* gpu = driver->getGPUProgrammingServices();
	Constants* constants = new Constants(smgr);
	// The last argument names the built-in material whose blending is used: this one is opaque,
	// while the next adds its colour to what lies behind.
	const s32 solid = gpu->addHighLevelShaderMaterialFromFiles(
	    "../media/opengl.vert", "vertexMain", video::EVST_VS_1_1, "../media/opengl.frag",
	    "pixelMain", video::EPST_PS_1_1, constants, video::EMT_SOLID);
	const s32 added = gpu->addHighLevelShaderMaterialFromFiles(
	    "../media/opengl.vert", "vertexMain", video::EVST_VS_1_1, "../media/opengl.frag",
	    "pixelMain", video::EPST_PS_1_1, constants, video::EMT_TRANSPARENT_ADD_COLOR);
	// Both materials keep their own reference to the callback, so the one from new can go once
	// they are made.
	constants->drop();
	// A negative number reports that the material couldn't be created.
	if (solid < 0 || added < 0)
		return 1;

	const core::vector3df places[] = {{0, 0, 0}, {0, -10, 50}, {0, 50, 25}};
	// Runs in step with the positions above. The -1 marks the third cube, at (0, 50, 25), which
	// keeps the standard material for comparison.
	const s32 types[] = {solid, added, -1};
	for (int i = 0; i < 3; ++i)
	{
		scene::ISceneNode* node = smgr->addCubeSceneNode(50);
		node->setPosition(places[i]);
		node->setMaterialTexture(0, driver->getTexture("../media/wall.bmp"));
		node->setMaterialFlag(video::EMF_LIGHTING, false);
		// Leaves before both the material and the animator, so a plain cube doesn't turn either.
		if (types[i] < 0 || options.control)
			continue;
		// New materials are numbered at run time and have no enum name, hence the cast.
		node->setMaterialType((video::E_MATERIAL_TYPE)types[i]);
		// The speed is in degrees per 10 ms: 0.3 makes 30 degrees a second, or one turn in 12
		// seconds.
		scene::ISceneNodeAnimator* anim = smgr->createRotationAnimator(core::vector3df(0, 0.3f, 0));
		node->addAnimator(anim);
		anim->drop();
	}

	// The flag acts when a texture is loaded, so it is cleared just for the six sky images, which
	// don't need smaller copies, and then set again.
	driver->setTextureCreationFlag(video::ETCF_CREATE_MIP_MAPS, false);
	smgr->addSkyBoxSceneNode(driver->getTexture("../media/irrlicht2_up.jpg"),
	                         driver->getTexture("../media/irrlicht2_dn.jpg"),
	                         driver->getTexture("../media/irrlicht2_lf.jpg"),
	                         driver->getTexture("../media/irrlicht2_rt.jpg"),
	                         driver->getTexture("../media/irrlicht2_ft.jpg"),
	                         driver->getTexture("../media/irrlicht2_bk.jpg"));
	driver->setTextureCreationFlag(video::ETCF_CREATE_MIP_MAPS, true);

	scene::ICameraSceneNode* cam = smgr->addCameraSceneNodeFPS();
	cam->setPosition(core::vector3df(-100, 50, 100));
	cam->setTarget(core::vector3df(0, 0, 0));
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
