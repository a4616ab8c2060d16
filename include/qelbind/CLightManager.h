// A light manager that chooses the lights each node is drawn with.
#ifndef C_LIGHT_MANAGER_H_INCLUDED
#define C_LIGHT_MANAGER_H_INCLUDED

#include <ISceneManager.h>
#include <ISceneNode.h>
// After the scene manager and node: the engine's header uses them without including them.
#include <ILightManager.h>

namespace irr
{
	namespace scene
	{
		//! Switches lights on and off around each node's drawing, in one of three ways: every
		//! light on, the nearest few on, or the lights in the node's zone on. A zone is the
		//! nearest ancestor that is an empty scene node; nodes and lights outside every zone
		//! share the root's.
		class CLightManager : public ILightManager
		{
		public:
			//! How the lights of a node are chosen.
			enum E_MODE
			{
				//! Every light for every node (the driver still takes only as many as it can).
				EM_ALL = 1,
				//! The given number of lights nearest to each node's world position.
				EM_NEAREST = 2,
				//! The lights in the node's zone.
				EM_ZONE = 3
			};

			//! \param mode How lights are chosen. \param lightsPerNode For EM_NEAREST: how many.
			CLightManager(E_MODE mode, u32 lightsPerNode);
			//! Leaves the count of managers that choose lights per node.
			~CLightManager() override;
			//! \return True while a manager lives whose lights depend on the node drawn (the
			//! nearest lights or a zone's): nodes that draw others with them then keep to
			//! their own drawing.
			static bool choosesPerNode() { return PerNodeManagers > 0; }

			//! Keeps the frame's lights. \param lightList The lights the scene will draw with.
			void OnPreRender(core::array<ISceneNode*>& lightList) override;
			//! Turns every light back on, as the scene had them.
			void OnPostRender() override;
			//! Notes the pass: lights are chosen for solid and transparent nodes only.
			/** \param renderPass The pass about to be drawn. */
			void OnRenderPassPreRender(E_SCENE_NODE_RENDER_PASS renderPass) override;
			//! Nothing to do after a pass.
			/** \param renderPass The pass just drawn. */
			void OnRenderPassPostRender(E_SCENE_NODE_RENDER_PASS renderPass) override;
			//! Chooses the node's lights by the mode. \param node The node about to be drawn.
			void OnNodePreRender(ISceneNode* node) override;
			//! Nothing to do after a node.
			/** \param node The node just drawn. */
			void OnNodePostRender(ISceneNode* node) override;

			//! The zone a node or light belongs to.
			/** \param node Any scene node, or 0.
			\return The nearest empty scene node above it, or 0 (the root's zone). */
			static ISceneNode* zoneOf(ISceneNode* node);

		private:
			E_MODE Mode;
			u32 LightsPerNode;
			E_SCENE_NODE_RENDER_PASS Pass = ESNRP_NONE;
			core::array<ISceneNode*>* Lights = nullptr;
			//! Live managers in a mode other than EM_ALL.
			static u32 PerNodeManagers;
		};
	} // namespace scene
} // namespace irr

#endif
