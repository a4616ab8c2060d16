// Lesson 17 written against the engine alone, as the managed-lights tutorial (20) is written,
// with its light manager. The control has no lights.
#include "twin.h"

#include <irrlicht.h>

using namespace irr;

namespace
{
	// Lights a grid of cubes with many small lights and chooses, per cube, which of them shine. A
	// key press in OnEvent stores the wanted mode and installs or removes the manager; while
	// installed, it is called back during drawAll, from OnPreRender through passes and nodes to
	// OnPostRender. These hooks share SceneLightList, which points to the list handed over for the
	// current frame. A zone is an empty node with the lights below it.
	class CMyLightManager : public scene::ILightManager, public IEventReceiver
	{
		enum LightManagementMode
		{
			NO_MANAGEMENT,
			LIGHTS_NEAREST_NODE,
			LIGHTS_IN_ZONE
		};
		// Mode rules the frame being drawn, RequestedMode is the last one asked for. OnPreRender
		// copies one to the other, so the rules stay fixed for a whole frame.
		LightManagementMode Mode = NO_MANAGEMENT;
		LightManagementMode RequestedMode = NO_MANAGEMENT;
		scene::ISceneManager* SceneManager;
		core::array<scene::ISceneNode*>* SceneLightList = 0;
		scene::E_SCENE_NODE_RENDER_PASS CurrentRenderPass = scene::ESNRP_NONE;

	public:
		explicit CMyLightManager(scene::ISceneManager* sceneManager) : SceneManager(sceneManager) {}

		bool OnEvent(const SEvent& event) override
		{
			bool handled = false;
			if (event.EventType == irr::EET_KEY_INPUT_EVENT && event.KeyInput.PressedDown)
			{
				handled = true;
				switch (event.KeyInput.Key)
				{
				case irr::KEY_KEY_1:
					RequestedMode = NO_MANAGEMENT;
					break;
				case irr::KEY_KEY_2:
					RequestedMode = LIGHTS_NEAREST_NODE;
					break;
				case irr::KEY_KEY_3:
					RequestedMode = LIGHTS_IN_ZONE;
					break;
				default:
					handled = false;
					break;
				}
				// Runs after unlisted keys too, where it just sets the same choice again.
				if (NO_MANAGEMENT == RequestedMode)
					SceneManager->setLightManager(0);
				else
					SceneManager->setLightManager(this);
			}
			return handled;
		}
		void OnPreRender(core::array<scene::ISceneNode*>& lightList) override
		{
			Mode = RequestedMode;
			SceneLightList = &lightList;
		}
		void OnPostRender() override
		{
			// Hidden lights have to be shown again, since invisible nodes would be missing from
			// the next frame's light list.
			for (u32 i = 0; i < SceneLightList->size(); i++)
				(*SceneLightList)[i]->setVisible(true);
		}
		void OnRenderPassPreRender(scene::E_SCENE_NODE_RENDER_PASS renderPass) override
		{
			CurrentRenderPass = renderPass;
		}
		void OnRenderPassPostRender(scene::E_SCENE_NODE_RENDER_PASS renderPass) override
		{
			// The choice per cube matters in the solid pass alone, so later passes go without
			// these lights.
			if (scene::ESNRP_SOLID == renderPass)
				for (u32 i = 0; i < SceneLightList->size(); ++i)
					(*SceneLightList)[i]->setVisible(false);
		}
		void OnNodePreRender(scene::ISceneNode* node) override
		{
			if (scene::ESNRP_SOLID != CurrentRenderPass || node->getType() != scene::ESNT_CUBE)
				return;
			if (LIGHTS_NEAREST_NODE == Mode)
			{
				const core::vector3df nodePosition = node->getAbsolutePosition();
				core::array<LightDistanceElement> sortingArray;
				for (u32 i = 0; i < SceneLightList->size(); ++i)
				{
					scene::ISceneNode* lightNode = (*SceneLightList)[i];
					// Squared distances sort in the same order as real ones and spare a square
					// root.
					sortingArray.push_back(LightDistanceElement(
					    lightNode,
					    lightNode->getAbsolutePosition().getDistanceFromSQ(nodePosition)));
				}
				sortingArray.sort();
				// After the ascending sort the nearest three sit at indices 0 to 2. With fewer
				// than three lights, all stay on.
				for (u32 i = 0; i < sortingArray.size(); ++i)
					sortingArray[i].node->setVisible(i < 3);
			}
			else if (LIGHTS_IN_ZONE == Mode)
			{
				// Lights switched on for the previous cube would otherwise spill over to this one;
				// directional lights belong to no place and stay as they are.
				for (u32 i = 0; i < SceneLightList->size(); ++i)
				{
					if ((*SceneLightList)[i]->getType() != scene::ESNT_LIGHT)
						continue;
					scene::ILightSceneNode* lightNode =
					    static_cast<scene::ILightSceneNode*>((*SceneLightList)[i]);
					if (video::ELT_DIRECTIONAL != lightNode->getLightData().Type)
						lightNode->setVisible(false);
				}
				if (scene::ISceneNode* parentZone = findZone(node))
					turnOnZoneLights(parentZone);
			}
		}
		void OnNodePostRender(scene::ISceneNode*) override {}

	private:
		// Climbs the parents to the nearest empty node. From a small cube it passes the large cube
		// and reaches zoneRoot; past the top of the tree the parent is null and the result is 0.
		scene::ISceneNode* findZone(scene::ISceneNode* node)
		{
			if (!node)
				return 0;
			if (node->getType() == scene::ESNT_EMPTY)
				return node;
			return findZone(node->getParent());
		}
		// Searches the subtree in depth, as lights here sit three levels down: zoneRoot, cube,
		// billboard, light. It doesn't look below a light.
		void turnOnZoneLights(scene::ISceneNode* node)
		{
			const core::list<scene::ISceneNode*>& children = node->getChildren();
			for (core::list<scene::ISceneNode*>::ConstIterator child = children.begin();
			     child != children.end(); ++child)
			{
				if ((*child)->getType() == scene::ESNT_LIGHT)
					(*child)->setVisible(true);
				else
					turnOnZoneLights(*child);
			}
		}
		struct LightDistanceElement
		{
			LightDistanceElement() {}
			LightDistanceElement(scene::ISceneNode* n, f64 d) : node(n), distance(d) {}
			scene::ISceneNode* node = 0;
			f64 distance = 0;
			bool operator<(const LightDistanceElement& other) const
			{
				return distance < other.distance;
			}
		};
	};
} // namespace

int main(int argc, char** argv)
{
	const twin::Options options(argc, argv);
	IrrlichtDevice* device = createDevice(options.driver, core::dimension2d<u32>(640, 480), 32);
	if (!device)
		return 1;
	device->setWindowCaption(L"Managed Lights - Qelbind Lesson 17");
	const f32 lightRadius = 60.f;
	video::IVideoDriver* driver = device->getVideoDriver();
	scene::ISceneManager* smgr = device->getSceneManager();
	gui::IGUIEnvironment* guienv = device->getGUIEnvironment();
	gui::IGUISkin* skin = guienv->getSkin();
	skin->setColor(gui::EGDC_BUTTON_TEXT, video::SColor(255, 255, 255, 255));
	if (gui::IGUIFont* font = guienv->getFont("../media/fontlucida.png"))
		skin->setFont(font);
	guienv->addStaticText(L"1 - No light management", core::rect<s32>(10, 10, 200, 30));
	guienv->addStaticText(L"2 - Closest 3 lights", core::rect<s32>(10, 30, 200, 50));
	guienv->addStaticText(L"3 - Lights in zone", core::rect<s32>(10, 50, 200, 70));

	// Five columns by three rows make 15 zones with three lights each, 45 in total, far more than
	// the eight that fixed-function drivers commonly offer at once.
	for (f32 zoneX = -100.f; zoneX <= 100.f; zoneX += 50.f)
		for (f32 zoneY = -60.f; zoneY <= 60.f; zoneY += 60.f)
		{
			scene::ISceneNode* zoneRoot = smgr->addEmptySceneNode();
			zoneRoot->setPosition(core::vector3df(zoneX, zoneY, 0));
			scene::IMeshSceneNode* node = smgr->addCubeSceneNode(15, zoneRoot);
			scene::ISceneNodeAnimator* rotation =
			    smgr->createRotationAnimator(core::vector3df(0.25f, 0.5f, 0.75f));
			node->addAnimator(rotation);
			rotation->drop();
			const core::vector3df places[3] = {{0, -14, 30}, {-21, -14, -21}, {21, -14, -21}};
			const video::SColorf colours[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
			for (int i = 0; i < 3; ++i)
			{
				// Being children of the rotating cube, the billboards and their lights circle with
				// it.
				scene::IBillboardSceneNode* billboard = smgr->addBillboardSceneNode(node);
				billboard->setPosition(places[i]);
				billboard->setMaterialType(video::EMT_TRANSPARENT_ADD_COLOR);
				billboard->setMaterialTexture(0, driver->getTexture("../media/particle.bmp"));
				billboard->setMaterialFlag(video::EMF_LIGHTING, false);
				if (!options.control)
					smgr->addLightSceneNode(billboard, core::vector3df(0, 0, 0), colours[i],
					                        lightRadius);
			}
			// From here node means the small cube, a child of the large one and so in the same
			// zone.
			node = smgr->addCubeSceneNode(5, node);
			node->setPosition(core::vector3df(0, 21, 0));
		}
	smgr->addCameraSceneNode(0, core::vector3df(0, 0, -130), core::vector3df(0, 0, 0));
	// The program starts unmanaged, matching the initial RequestedMode; the first press of 2 or 3
	// installs the manager.
	CMyLightManager* myLightManager = new CMyLightManager(smgr);
	smgr->setLightManager(0);
	device->setEventReceiver(myLightManager);

	while (device->run())
	{
		driver->beginScene(true, true, video::SColor(255, 100, 101, 140));
		smgr->drawAll();
		guienv->drawAll();
		driver->endScene();
	}
	myLightManager->drop();
	device->drop();
	return 0;
}
