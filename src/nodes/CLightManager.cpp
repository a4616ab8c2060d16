/*
 * Chooses which lights are on for each solid or transparent node, by hiding and showing the light
 * nodes just before it is drawn. The frame's light list is borrowed from OnPreRender until
 * OnPostRender, and the current pass is noted in between.
 */
#include "qelbind/CLightManager.h"

#include <ILightSceneNode.h>

#include <algorithm>
#include <vector>

namespace irr
{
	namespace scene
	{
		u32 CLightManager::PerNodeManagers = 0;

		CLightManager::CLightManager(E_MODE mode, u32 lightsPerNode)
		    : Mode(mode), LightsPerNode(lightsPerNode)
		{
			// The comparison adds 1 or 0. The destructor repeats it, so Mode must keep its value
			// for the count to balance.
			PerNodeManagers += Mode != EM_ALL;
		}

		CLightManager::~CLightManager()
		{
			PerNodeManagers -= Mode != EM_ALL;
		}

		void CLightManager::OnPreRender(core::array<ISceneNode*>& lightList)
		{
			Lights = &lightList;
		}

		void CLightManager::OnPostRender()
		{
			if (!Lights)
				return;
			// The last node drawn may have left lights hidden, so all in the list are shown again.
			for (u32 i = 0; i < Lights->size(); ++i)
				(*Lights)[i]->setVisible(true);
			Lights = nullptr;
		}

		void CLightManager::OnRenderPassPreRender(E_SCENE_NODE_RENDER_PASS renderPass)
		{
			Pass = renderPass;
		}

		void CLightManager::OnRenderPassPostRender(E_SCENE_NODE_RENDER_PASS) {}

		// Finds the nearest empty node above, not counting the node itself. Null means no zone, so
		// in EM_ZONE unzoned nodes are lit by unzoned lights.
		ISceneNode* CLightManager::zoneOf(ISceneNode* node)
		{
			for (ISceneNode* up = node ? node->getParent() : nullptr; up; up = up->getParent())
				if (up->getType() == ESNT_EMPTY)
					return up;
			return nullptr;
		}

		void CLightManager::OnNodePreRender(ISceneNode* node)
		{
			// Lights are switched for the nodes that are lit; shadows, sky and the rest keep
			// the frame's lights.
			if (!Lights || !node || (Pass != ESNRP_SOLID && Pass != ESNRP_TRANSPARENT))
				return;
			core::array<ISceneNode*>& lights = *Lights;
			switch (Mode)
			{
			case EM_ALL:
				for (u32 i = 0; i < lights.size(); ++i)
					lights[i]->setVisible(true);
				break;
			case EM_NEAREST:
			{
				const core::vector3df at = node->getAbsolutePosition();
				std::vector<std::pair<f64, ISceneNode*>> byDistance;
				for (u32 i = 0; i < lights.size(); ++i)
					byDistance.emplace_back(lights[i]->getAbsolutePosition().getDistanceFromSQ(at),
					                        lights[i]);
				// Squared distances sort like real ones, and the stable sort keeps list order on
				// ties. With LightsPerNode 2 and squares 9, 1, 4, the second and third lights stay
				// on; with 0, none do.
				std::stable_sort(byDistance.begin(), byDistance.end(),
				                 [](const auto& a, const auto& b) { return a.first < b.first; });
				for (size_t i = 0; i < byDistance.size(); ++i)
					byDistance[i].second->setVisible(i < LightsPerNode);
				break;
			}
			case EM_ZONE:
			{
				ISceneNode* zone = zoneOf(node);
				for (u32 i = 0; i < lights.size(); ++i)
					lights[i]->setVisible(zoneOf(lights[i]) == zone);
				break;
			}
			}
		}

		void CLightManager::OnNodePostRender(ISceneNode*) {}
	} // namespace scene
} // namespace irr
