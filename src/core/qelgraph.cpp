#include "core/qelgraph.h"
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "nodes/CSceneNodeAnimatorLeave.h"

#include <unordered_set>
#include <vector>

using namespace irr;

namespace qel
{
	namespace
	{
		unsigned long long number(const void* object)
		{
			return static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(object));
		}

		//! Whether the group reaches the target through combinations: a depth-first walk over
		//! what the library let in, which has no cycle.
		bool holds(scene::ITriangleSelector* group, const scene::ITriangleSelector* target)
		{
			std::vector<scene::ITriangleSelector*> open{group};
			std::unordered_set<const scene::ITriangleSelector*> seen;
			while (!open.empty())
			{
				scene::ITriangleSelector* s = open.back();
				open.pop_back();
				if (s == target)
					return true;
				if (!seen.insert(s).second)
					continue;
				if (auto* meta = dynamic_cast<scene::IMetaTriangleSelector*>(s))
					for (u32 i = 0; i < meta->getSelectorCount(); ++i)
						if (scene::ITriangleSelector* inner = meta->getSelector(i))
							if (inner != s)
								open.push_back(inner);
			}
			return false;
		}

		void leaving(scene::ISceneNode* node)
		{
			nodesLeaving(node);
			forgetTree(node);
		}
	} // namespace

	void adopt(scene::ISceneNode* parent, scene::ISceneNode* child)
	{
		if (child == qel::engine.smgr->getRootSceneNode())
			refuse("node %#llx is the scene's root, which cannot be a child", number(child));
		if (parent == child)
			refuse("node %#llx cannot be its own parent", number(child));
		for (scene::ISceneNode* above = parent->getParent(); above; above = above->getParent())
			if (above == child)
				refuse("parent %#llx is below node %#llx", number(parent), number(child));
		parent->addChild(child);
	}

	void combine(scene::IMetaTriangleSelector* combination, scene::ITriangleSelector* group)
	{
		if (group == combination)
			refuse("combination %#llx cannot hold itself", number(combination));
		if (holds(group, combination))
			refuse("group %#llx holds combination %#llx", number(group), number(combination));
		combination->addTriangleSelector(group);
	}

	void removeNode(scene::ISceneNode* node)
	{
		if (!node->getParent())
			return; // the root, or a node already out of the scene
		// The engine's selectors keep their node unowned: none may outlive it in a group.
		nodesLeaving(node);
		node->grab();
		node->remove();
		forgetTree(node);
		node->drop();
	}

	scene::ISceneNodeAnimator* createDeleteAnimator(u32 milliseconds)
	{
		const u32 now = qel::engine.device->getTimer()->getTime();
		return new scene::CSceneNodeAnimatorLeave(qel::engine.smgr, now + milliseconds, leaving);
	}
} // namespace qel
