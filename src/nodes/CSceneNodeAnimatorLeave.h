#ifndef QEL_C_SCENE_NODE_ANIMATOR_LEAVE_H_INCLUDED
#define QEL_C_SCENE_NODE_ANIMATOR_LEAVE_H_INCLUDED

#include <ISceneNodeAnimator.h>

namespace irr
{
	namespace scene
	{
		//! The engine's delete animator with a word to its owner first: the library holds
		//! things on nodes (collision groups, handle records) that must end with the node,
		//! and the engine's own animator ends it unseen.
		class CSceneNodeAnimatorLeave : public ISceneNodeAnimator
		{
		public:
			//! \param leaving Called with the node once, just before it is queued for deletion.
			CSceneNodeAnimatorLeave(ISceneManager* manager, u32 finishTime,
			                        void (*leaving)(ISceneNode* node));

			//! Queues the node for deletion once the finish time has passed.
			void animateNode(ISceneNode* node, u32 timeMs) override;

			//! \return True once the node has been queued.
			bool hasFinished() const override { return HasFinished; }

			//! \return ESNAT_DELETION, as the engine's.
			ESCENE_NODE_ANIMATOR_TYPE getType() const override { return ESNAT_DELETION; }

			//! \return A copy with the same finish time and owner.
			ISceneNodeAnimator* createClone(ISceneNode* node,
			                                ISceneManager* newManager = 0) override;

		private:
			ISceneManager* SceneManager;
			u32 FinishTime;
			bool HasFinished;
			void (*Leaving)(ISceneNode* node);
		};
	} // namespace scene
} // namespace irr

#endif
