// The edges a caller draws between objects (a node under a parent, a group inside a
// combination), refused where they would close a cycle the engine walks without end.
#ifndef QEL_GRAPH_H_INCLUDED
#define QEL_GRAPH_H_INCLUDED

#include <irrlicht.h>

namespace qel
{
	//! Moves the child under the parent; refuses the root as a child and a parent that is the
	//! child itself or one of its descendants.
	void adopt(irr::scene::ISceneNode* parent, irr::scene::ISceneNode* child);

	//! Adds the group to the combination; refuses the combination itself and any group that
	//! already holds it, at any depth.
	void combine(irr::scene::IMetaTriangleSelector* combination,
	             irr::scene::ITriangleSelector* group);

	//! Takes the node out of the scene (the root, or a node already out, stays as it is): what
	//! the library holds on it and below it (collision groups, grass, checked handles) ends.
	void removeNode(irr::scene::ISceneNode* node);

	//! The engine's delete animator, except that the node's collision groups, grass and checked
	//! handles end with it as they do when the caller removes it.
	//! \return The animator, with its creation reference.
	irr::scene::ISceneNodeAnimator* createDeleteAnimator(irr::u32 milliseconds);
} // namespace qel

#endif
