// Lesson 16 written against the engine alone, as the Quake 3 shader-map tutorial (16) is
// written with the engine's own level. The control leaves the camera where it was made, not at
// the player start (the items the shader nodes draw are not in view from there).
#include "twin.h"

#include <irrlicht.h>

using namespace irr;

// Shows a Quake 3 level with its static geometry in an octree and its item surfaces as separate
// nodes driven by shaders. The folder and the archive are mounted first, so that later calls can
// ask for meshes and textures by short names. The level's entity list then supplies the camera's
// position and view direction.
int main(int argc, char** argv)
{
	const twin::Options options(argc, argv);
	const core::dimension2du videoDim(800, 600);
	IrrlichtDevice* device = createDevice(options.driver, videoDim, 32, false);
	if (!device)
		return 1;
	device->setWindowCaption(L"Quake 3 Map Shader - Qelbind Lesson 16");
	video::IVideoDriver* driver = device->getVideoDriver();
	scene::ISceneManager* smgr = device->getSceneManager();
	gui::IGUIEnvironment* gui = device->getGUIEnvironment();

	device->getFileSystem()->addFileArchive("../media/");
	device->getFileSystem()->addFileArchive("../media/map-20kdm2.pk3");
	smgr->getParameters()->setAttribute(scene::ALLOW_ZWRITE_ON_TRANSPARENT, true);
	scene::IQ3LevelMesh* const mesh = (scene::IQ3LevelMesh*)smgr->getMesh("maps/20kdm2.bsp");
	if (!mesh)
		return 1;
	scene::IMesh* const geometry = mesh->getMesh(scene::quake3::E_Q3_MESH_GEOMETRY);
	smgr->addOctreeSceneNode(geometry, 0, -1, 4096);

	const scene::IMesh* const additional_mesh = mesh->getMesh(scene::quake3::E_Q3_MESH_ITEMS);
	for (u32 i = 0; i != additional_mesh->getMeshBufferCount(); ++i)
	{
		const scene::IMeshBuffer* meshBuffer = additional_mesh->getMeshBuffer(i);
		const video::SMaterial& material = meshBuffer->getMaterial();
		// For these buffers the material parameter carries the shader's index; a buffer without a
		// shader is left out.
		const s32 shaderIndex = (s32)material.MaterialTypeParam2;
		const scene::quake3::IShader* shader = mesh->getShader(shaderIndex);
		if (0 == shader)
			continue;
		smgr->addQuake3SceneNode(meshBuffer, shader);
	}

	scene::ICameraSceneNode* camera = smgr->addCameraSceneNodeFPS();
	scene::quake3::tQ3EntityList& entityList = mesh->getEntityList();
	scene::quake3::IEntity search;
	search.name = "info_player_deathmatch";
	// The result is -1 if the level has no such entity, and the camera then keeps its starting
	// place.
	s32 index = entityList.binary_search(search);
	if (index >= 0 && !options.control)
	{
		s32 notEndList;
		do
		{
			const scene::quake3::SVarGroup* group = entityList[index].getGroup(1);
			u32 parsepos = 0;
			const core::vector3df pos =
			    scene::quake3::getAsVector3df(group->get("origin"), parsepos);
			// Parsing moves parsepos forward, so it must return to 0 before a different string is
			// read.
			parsepos = 0;
			const f32 angle = scene::quake3::getAsFloat(group->get("angle"), parsepos);
			core::vector3df target(0.f, 0.f, 1.f);
			// The entity stores an angle, but the camera needs a point to look at. A unit vector
			// is turned in the XZ plane, (0, 0, 1) becoming (-1, 0, 0) at 90 degrees, and added to
			// the position.
			target.rotateXZBy(angle);
			camera->setPosition(pos);
			camera->setTarget(pos + target);
			++index;
			notEndList = index == 2;
		} while (notEndList);
	}
	device->getCursorControl()->setVisible(false);
	gui->addImage(driver->getTexture("irrlichtlogo2.png"), core::position2d<s32>(10, 10));
	// Gives (672, 536), measured back from the lower right corner.
	const core::position2di pos(videoDim.Width - 128, videoDim.Height - 64);
	if (options.driver == video::EDT_OPENGL)
		gui->addImage(driver->getTexture("opengllogo.png"), pos);

	while (device->run())
	{
		driver->beginScene(true, true, video::SColor(255, 20, 20, 40));
		smgr->drawAll();
		gui->drawAll();
		driver->endScene();
	}
	device->drop();
	return 0;
}
