// Lesson 18 written against the engine alone, as the Quake 3 explorer tutorial (21) starts when
// its settings name a map: the level loaded with the explorer's loader parameters, its shader,
// fog and unresolved parts built by the tutorial's factory, the sky dome, the player (a colliding
// first-person camera carrying the gun) at the level's start, the GUI window hidden and the logo
// shown. Left out as in the lesson: the GUI window's widgets (hidden at start), the item models
// (they come from Quake 3's own archive, not in the engine's media), the textures the tutorial
// makes and then removes when it loads the map, music, and the caption's frame counter. Left
// out here only: the explorer's event receiver (firing, keys), as the picture compared is the one
// before any input. The control leaves out the player's gun.
#include "twin.h"

#include <irrlicht.h>

#include <cwchar>

using namespace irr;
using namespace scene;

namespace
{
	//! The tutorial's Q3ShaderFactory: a shader scene node for each buffer with a shader, a mesh
	//! node of a two-coordinate copy (untextured layers shown blue and red) for each without;
	//! solid buffers join the collision, the unresolved ones are labelled by a billboard text.
	void shaderFactory(IrrlichtDevice* device, IQ3LevelMesh* mesh, quake3::eQ3MeshIndex meshIndex,
	                   ISceneNode* parent, IMetaTriangleSelector* meta, bool showShaderName)
	{
		ISceneManager* smgr = device->getSceneManager();
		video::IVideoDriver* driver = device->getVideoDriver();
		SMesh* additional_mesh = (SMesh*)mesh->getMesh(meshIndex);
		if (0 == additional_mesh || additional_mesh->getMeshBufferCount() == 0)
			return;
		gui::IGUIFont* font = 0;
		if (showShaderName)
			font = device->getGUIEnvironment()->getFont("fontlucida.png");
		{
			quake3::tTexArray tex;
			u32 pos = 0;
			quake3::getTextures(tex, "$redimage $blueimage $whiteimage $checkerimage", pos,
			                    device->getFileSystem(), driver);
		}
		s32 sceneNodeID = 0;
		for (u32 i = 0; i != additional_mesh->getMeshBufferCount(); ++i)
		{
			IMeshBuffer* meshBuffer = additional_mesh->getMeshBuffer(i);
			const video::SMaterial& material = meshBuffer->getMaterial();
			const s32 shaderIndex = (s32)material.MaterialTypeParam2;
			const quake3::IShader* shader = mesh->getShader(shaderIndex);
			IMeshSceneNode* node = 0;
			if (0 == shader)
			{
				SMesh* m = new SMesh();
				m->addMeshBuffer(meshBuffer);
				video::SMaterial& mat = m->getMeshBuffer(0)->getMaterial();
				if (mat.getTexture(0) == 0)
					mat.setTexture(0, driver->getTexture("$blueimage"));
				if (mat.getTexture(1) == 0)
					mat.setTexture(1, driver->getTexture("$redimage"));
				IMesh* store = smgr->getMeshManipulator()->createMeshWith2TCoords(m);
				m->drop();
				node = smgr->addMeshSceneNode(store, parent, sceneNodeID);
				node->setAutomaticCulling(EAC_OFF);
				store->drop();
				sceneNodeID += 1;
			}
			else
			{
				node = smgr->addQuake3SceneNode(meshBuffer, shader, parent, sceneNodeID);
				node->setAutomaticCulling(EAC_FRUSTUM_BOX);
				sceneNodeID += 1;
			}
			if (showShaderName && node)
			{
				wchar_t buf[64];
				std::swprintf(buf, 64, L"%hs:%d", node->getName(), node->getID());
				smgr->addBillboardTextSceneNode(font, buf, node,
				                                core::dimension2d<f32>(80.0f, 8.0f),
				                                core::vector3df(0, 10, 0), sceneNodeID);
				sceneNodeID += 1;
			}
			u8 doCreate = meta != 0;
			if (shader)
			{
				const quake3::SVarGroup* group = shader->getGroup(1);
				if (group->isDefined("surfaceparm", "trans") &&
				    !group->isDefined("surfaceparm", "metalsteps"))
					doCreate = 0;
			}
			if (doCreate)
			{
				SMesh* m = new SMesh();
				m->addMeshBuffer(meshBuffer);
				ITriangleSelector* selector = smgr->createTriangleSelector(m, 0);
				meta->addTriangleSelector(selector);
				selector->drop();
				m->drop();
			}
		}
	}

	//! The tutorial's Q3StartPosition for start 0: the first "info_player_start" (else the first
	//! "info_player_deathmatch"), raised by the collision ellipsoid's translation.
	void startPosition(IQ3LevelMesh* mesh, ICameraSceneNode* camera,
	                   const core::vector3df& translation)
	{
		quake3::tQ3EntityList& entityList = mesh->getEntityList();
		quake3::IEntity search;
		search.name = "info_player_start";
		s32 lastIndex;
		s32 index = entityList.binary_search_multi(search, lastIndex);
		if (index < 0)
		{
			search.name = "info_player_deathmatch";
			index = entityList.binary_search_multi(search, lastIndex);
		}
		if (index < 0)
			return;
		const quake3::SVarGroup* group = entityList[index].getGroup(1);
		u32 parsepos = 0;
		core::vector3df pos = quake3::getAsVector3df(group->get("origin"), parsepos);
		pos += translation;
		parsepos = 0;
		const f32 angle = quake3::getAsFloat(group->get("angle"), parsepos);
		core::vector3df target(0.f, 0.f, 1.f);
		target.rotateXZBy(angle - 90.f, core::vector3df());
		camera->setPosition(pos);
		camera->setTarget(pos + target);
		camera->OnAnimate(0);
	}
} // namespace

int main(int argc, char** argv)
{
	const twin::Options options(argc, argv);
	SIrrlichtCreationParameters deviceParam;
	deviceParam.DriverType = options.driver;
	deviceParam.WindowSize = core::dimension2du(800, 600);
	deviceParam.Fullscreen = false;
	deviceParam.Bits = 24;
	deviceParam.ZBufferBits = 16;
	deviceParam.Vsync = false;
	deviceParam.AntiAlias = false;
	IrrlichtDevice* device = createDeviceEx(deviceParam);
	if (!device)
		return 1;
	device->setWindowCaption(L"Quake 3 Explorer - Qelbind Lesson 18");
	ISceneManager* smgr = device->getSceneManager();
	video::IVideoDriver* driver = device->getVideoDriver();
	gui::IGUIEnvironment* env = device->getGUIEnvironment();
	io::IFileSystem* fs = device->getFileSystem();

	smgr->getParameters()->setAttribute(ALLOW_ZWRITE_ON_TRANSPARENT, true);
	fs->addFileArchive("../media/", true, false);
	fs->addFileArchive("../media/map-20kdm2.pk3", true, false);

	// LoadMap: the loader's parameters first, handed over as a file of their bytes.
	quake3::Q3LevelLoadParameter loadParam;
	loadParam.defaultLightMapMaterial = video::EMT_LIGHTMAP;
	loadParam.defaultModulate = video::EMFN_MODULATE_1X;
	loadParam.defaultFilter = video::EMF_ANISOTROPIC_FILTER;
	loadParam.verbose = 2;
	loadParam.mergeShaderBuffer = 1;
	loadParam.cleanUnResolvedMeshes = 1;
	loadParam.loadAllShaders = 1;
	loadParam.loadSkyShader = 0;
	loadParam.alpharef = 1;
	io::IReadFile* file =
	    fs->createMemoryReadFile(&loadParam, sizeof(loadParam), L"levelparameter.cfg", false);
	smgr->getMesh(file);
	file->drop();

	IQ3LevelMesh* Mesh = (IQ3LevelMesh*)smgr->getMesh("maps/20kdm2.bsp");
	if (0 == Mesh)
		return 1;
	IMesh* geometry = Mesh->getMesh(quake3::E_Q3_MESH_GEOMETRY);
	IMetaTriangleSelector* Meta = smgr->createMetaTriangleSelector();
	const s32 minimalNodes = 2048;
	ISceneNode* MapParent = smgr->addOctreeSceneNode(geometry, 0, -1, minimalNodes);
	MapParent->setName("maps/20kdm2.bsp");
	ITriangleSelector* selector =
	    smgr->createOctreeTriangleSelector(geometry, MapParent, minimalNodes);
	Meta->addTriangleSelector(selector);
	selector->drop();

	ISceneNode* ItemParent = smgr->addEmptySceneNode();
	ItemParent->setName("Item Container");
	ISceneNode* ShaderParent = smgr->addEmptySceneNode();
	ShaderParent->setName("Shader Container");
	ISceneNode* UnresolvedParent = smgr->addEmptySceneNode();
	UnresolvedParent->setName("Unresolved Container");
	ISceneNode* FogParent = smgr->addEmptySceneNode();
	FogParent->setName("Fog Container");
	ISceneNode* BulletParent = smgr->addEmptySceneNode();
	BulletParent->setName("Bullet Container");

	shaderFactory(device, Mesh, quake3::E_Q3_MESH_ITEMS, ShaderParent, Meta, false);
	shaderFactory(device, Mesh, quake3::E_Q3_MESH_FOG, FogParent, 0, false);
	shaderFactory(device, Mesh, quake3::E_Q3_MESH_UNRESOLVED, UnresolvedParent, Meta, true);

	// AddSky(1, "skydome2"), its texture without mip maps.
	const bool oldMipMapState = driver->getTextureCreationFlag(video::ETCF_CREATE_MIP_MAPS);
	driver->setTextureCreationFlag(video::ETCF_CREATE_MIP_MAPS, false);
	ISceneNode* SkyNode = smgr->addSkyDomeSceneNode(driver->getTexture("skydome2.jpg"), 32, 32, 1.f,
	                                                1.f, 1000.f, 0, 11);
	SkyNode->setName("Skydome");
	driver->setTextureCreationFlag(video::ETCF_CREATE_MIP_MAPS, oldMipMapState);

	// CreatePlayers: the first-person camera with the explorer's keys, its gun, its collision.
	SKeyMap keyMap[10];
	keyMap[0].Action = EKA_MOVE_FORWARD;
	keyMap[0].KeyCode = KEY_UP;
	keyMap[1].Action = EKA_MOVE_FORWARD;
	keyMap[1].KeyCode = KEY_KEY_W;
	keyMap[2].Action = EKA_MOVE_BACKWARD;
	keyMap[2].KeyCode = KEY_DOWN;
	keyMap[3].Action = EKA_MOVE_BACKWARD;
	keyMap[3].KeyCode = KEY_KEY_S;
	keyMap[4].Action = EKA_STRAFE_LEFT;
	keyMap[4].KeyCode = KEY_LEFT;
	keyMap[5].Action = EKA_STRAFE_LEFT;
	keyMap[5].KeyCode = KEY_KEY_A;
	keyMap[6].Action = EKA_STRAFE_RIGHT;
	keyMap[6].KeyCode = KEY_RIGHT;
	keyMap[7].Action = EKA_STRAFE_RIGHT;
	keyMap[7].KeyCode = KEY_KEY_D;
	keyMap[8].Action = EKA_JUMP_UP;
	keyMap[8].KeyCode = KEY_KEY_J;
	keyMap[9].Action = EKA_CROUCH;
	keyMap[9].KeyCode = KEY_KEY_C;
	ICameraSceneNode* camera =
	    smgr->addCameraSceneNodeFPS(0, 100.0f, 0.6f, -1, keyMap, 10, false, 0.6f);
	camera->setName("First Person Camera");
	camera->setFarValue(20000.f);

	IAnimatedMeshMD2* weaponMesh = (IAnimatedMeshMD2*)smgr->getMesh("gun.md2");
	if (weaponMesh && !options.control)
	{
		IAnimatedMeshSceneNode* WeaponNode =
		    smgr->addAnimatedMeshSceneNode(weaponMesh, smgr->getActiveCamera(), 10,
		                                   core::vector3df(0, 0, 0), core::vector3df(-90, -90, 90));
		WeaponNode->setMaterialFlag(video::EMF_LIGHTING, false);
		WeaponNode->setMaterialTexture(0, driver->getTexture("gun.jpg"));
		WeaponNode->setLoopMode(false);
		WeaponNode->setName("tommi the gun man");
		WeaponNode->setMD2Animation("idle");
	}
	ISceneNodeAnimatorCollisionResponse* anim = smgr->createCollisionResponseAnimator(
	    Meta, camera, core::vector3df(30, 45, 30), core::vector3df(0.f, -90.f, 0.f),
	    core::vector3df(0, 40, 0), 0.0005f);
	camera->addAnimator(anim);
	startPosition(Mesh, camera, anim->getEllipsoidTranslation());
	anim->drop();
	Meta->drop();

	// SetGUIActive(0): the camera takes the input, the cursor hides. The logo stands on the GUI's
	// root, outside the (hidden) window.
	camera->setInputReceiverEnabled(true);
	device->getCursorControl()->setVisible(false);
	env->addImage(driver->getTexture("irrlichtlogo3.png"), core::position2d<s32>(5, 16), true, 0);

	while (device->run())
	{
		driver->beginScene(true, true, video::SColor(0, 0, 0, 0));
		smgr->drawAll();
		env->drawAll();
		driver->endScene();
		device->yield();
	}
	device->drop();
	return 0;
}
