/*
 * Waits until the time passes a set finish, then once tells a callback about the node and queues
 * the node for deletion.
 */
#include "nodes/CSceneNodeAnimatorLeave.h"

#include <ISceneManager.h>
#include <ISceneNode.h>

namespace irr
{
	namespace scene
	{
		CSceneNodeAnimatorLeave::CSceneNodeAnimatorLeave(ISceneManager* manager, u32 finishTime,
		                                                 void (*leaving)(ISceneNode* node))
		    : SceneManager(manager), FinishTime(finishTime), HasFinished(false), Leaving(leaving)
		{
		}

		void CSceneNodeAnimatorLeave::animateNode(ISceneNode* node, u32 timeMs)
		{
			if (HasFinished || timeMs <= FinishTime)
				return;
			// Set before the callback runs, so that a nested or later call does nothing.
			HasFinished = true;
			if (!node || !SceneManager)
				return;
			// A node without a parent is queued without the callback.
			if (Leaving && node->getParent())
				Leaving(node);
			SceneManager->addToDeletionQueue(node);
		}

		ISceneNodeAnimator* CSceneNodeAnimatorLeave::createClone(ISceneNode*, ISceneManager*)
		{
			return new CSceneNodeAnimatorLeave(SceneManager, FinishTime, Leaving);
		}
	} // namespace scene
} // namespace irr
