#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "core/qelgraph.h"

using namespace irr;

namespace
{
	const s32 octreePolysPerNode = 128;
	const f32 noDistanceYet = 1e10f;

	//! Frame 0 at full detail, no loop: the pose every selector of an animated mesh is built from.
	scene::IMesh* firstFrame(scene::IAnimatedMesh* mesh)
	{
		return mesh->getMesh(0, 255, -1, -1);
	}

	scene::ISceneCollisionManager* collisions()
	{
		return qel::engine.smgr->getSceneCollisionManager();
	}

	bool passesMask(scene::ISceneNode* node, s32 idMask)
	{
		return idMask == 0 || (idMask & node->getID()) != 0;
	}

	//! A node may report the terrain type without being the engine's terrain (the library's
	//! spherical terrain does): only a real ITerrainSceneNode may reach the terrain selector.
	scene::ITerrainSceneNode* engineTerrain(scene::ISceneNode* node)
	{
		return dynamic_cast<scene::ITerrainSceneNode*>(node);
	}

	scene::ITriangleSelector* octreeNodeSelector(scene::ISceneNode* node,
	                                             scene::ISceneManager* manager,
	                                             io::IFileSystem* files)
	{
		// The octree node does not hand out its mesh; its serialized "Mesh" names it.
		io::IAttributes* attributes = files->createEmptyAttributes(nullptr);
		if (!attributes)
			return nullptr;
		node->serializeAttributes(attributes);
		const core::stringc name = attributes->getAttributeAsString("Mesh");
		attributes->drop();
		scene::IAnimatedMesh* mesh = manager->getMesh(name);
		if (!mesh)
			return nullptr;
		return manager->createOctreeTriangleSelector(firstFrame(mesh), node, octreePolysPerNode);
	}

	//! The engine's terrain selector takes a negative index count (a level the terrain does not
	//! have, or a patch hidden at its current level) for a huge size and ends the process.
	bool hasIndicesAt(scene::ITerrainSceneNode* terrain, s32 levelOfDetail)
	{
		core::array<s32> levels;
		const s32 patches = terrain->getCurrentLODOfPatches(levels);
		s32 side = 0;
		while ((side + 1) * (side + 1) <= patches)
			++side;
		core::array<u32> indices;
		for (s32 x = 0; x < side; ++x)
			for (s32 z = 0; z < side; ++z)
			{
				if (terrain->getIndicesForPatch(indices, x, z, levelOfDetail) < 0)
					return false;
				if (levelOfDetail >= 0)
					return true; // a level the terrain has serves every patch
			}
		return true;
	}

	//! Builds the selector that suits the node's kind and makes it the node's own.
	void ISceneNode_assignTriangleSelector(scene::ISceneNode* node, scene::ISceneManager* manager,
	                                       io::IFileSystem* files)
	{
		if (!node || !manager || !files)
			return;
		scene::ITriangleSelector* selector = nullptr;
		switch (node->getType())
		{
		case scene::ESNT_OCTREE:
			selector = octreeNodeSelector(node, manager, files);
			break;
		case scene::ESNT_MESH:
			if (scene::IMesh* mesh = static_cast<scene::IMeshSceneNode*>(node)->getMesh())
				selector = manager->createTriangleSelector(mesh, node);
			break;
		case scene::ESNT_ANIMATED_MESH:
			if (scene::IAnimatedMesh* mesh =
			        static_cast<scene::IAnimatedMeshSceneNode*>(node)->getMesh())
				selector = manager->createTriangleSelector(firstFrame(mesh), node);
			break;
		case scene::ESNT_TERRAIN:
			// Terrain-typed nodes of other kinds get none: whatever selector they set stays theirs.
			if (scene::ITerrainSceneNode* terrain = engineTerrain(node))
				selector = manager->createTerrainTriangleSelector(terrain, 0);
			break;
		case scene::ESNT_CUBE:
			selector = manager->createTriangleSelectorFromBoundingBox(node);
			break;
		default:
			break;
		}
		if (!selector)
			return;
		// In a group the library empties when the node leaves: the engine's selector reads its
		// node unowned, and the world keeps the group after the node has gone.
		selector = qel::nodeGroup(selector, node);
		node->setTriangleSelector(selector);
		selector->drop();
	}

	void ISceneNode_assignTriangleSelectors(scene::ISceneNode* node, scene::ISceneManager* manager,
	                                        io::IFileSystem* files)
	{
		if (!node)
			return;
		ISceneNode_assignTriangleSelector(node, manager, files);
		for (scene::ISceneNode* child : node->getChildren())
			ISceneNode_assignTriangleSelectors(child, manager, files);
	}

	void ISceneNode_gatherTriangleSelectors(scene::ISceneNode* node,
	                                        scene::IMetaTriangleSelector* combined)
	{
		if (!node || !combined)
			return;
		if (scene::ITriangleSelector* selector = node->getTriangleSelector())
			combined->addTriangleSelector(selector);
		for (scene::ISceneNode* child : node->getChildren())
			ISceneNode_gatherTriangleSelectors(child, combined);
	}

	void ISceneManager_assignTriangleSelectors(scene::ISceneManager* manager,
	                                           io::IFileSystem* files)
	{
		if (manager)
			ISceneNode_assignTriangleSelectors(manager->getRootSceneNode(), manager, files);
	}

	void ISceneManager_gatherTriangleSelectors(scene::ISceneManager* manager,
	                                           scene::IMetaTriangleSelector* combined)
	{
		if (manager)
			ISceneNode_gatherTriangleSelectors(manager->getRootSceneNode(), combined);
	}

	//! Box pick of the node's descendants by a world line: the nearest farthest box corner wins,
	//! measured in each candidate's local space; ties keep the node met first.
	void getNodeRayBB(scene::ISceneNode* node, const core::line3df& line, s32 idMask, bool recurse,
	                  f32& bestDistance, scene::ISceneNode*& bestNode)
	{
		for (scene::ISceneNode* child : node->getChildren())
		{
			if (child->isVisible() && passesMask(child, idMask))
			{
				core::matrix4 toLocal;
				if (!child->getAbsoluteTransformation().getInverse(toLocal))
					continue; // a degenerate transform hides the whole subtree
				core::line3df local = line;
				toLocal.transformVect(local.start);
				toLocal.transformVect(local.end);
				const core::aabbox3df& box = child->getBoundingBox();
				if (box.intersectsWithLine(local))
				{
					core::vector3df corners[8];
					box.getEdges(corners);
					f32 distance = 0.f;
					for (const core::vector3df& corner : corners)
						distance = core::max_(distance, local.start.getDistanceFromSQ(corner));
					if (distance < bestDistance)
					{
						bestDistance = distance;
						bestNode = child;
					}
				}
			}
			if (recurse)
				getNodeRayBB(child, line, idMask, recurse, bestDistance, bestNode);
		}
	}

	//! Box pick of the node's descendants by a world point: the first box holding it, faces
	//! included.
	bool getNodePointBB(scene::ISceneNode* node, const core::vector3df& point, s32 idMask,
	                    bool recurse, scene::ISceneNode*& found)
	{
		for (scene::ISceneNode* child : node->getChildren())
		{
			if (child->isVisible() && passesMask(child, idMask))
			{
				core::matrix4 toLocal;
				if (!child->getAbsoluteTransformation().getInverse(toLocal))
					continue;
				core::vector3df local = point;
				toLocal.transformVect(local);
				if (child->getBoundingBox().isPointInside(local))
				{
					found = child;
					return true;
				}
			}
			if (recurse && getNodePointBB(child, point, idMask, recurse, found))
				return true;
		}
		return false;
	}

	//! The caller's group on the node, which empties when the node leaves the scene; the
	//! caller holds its creation reference.
	QEL_HANDLE built(scene::ITriangleSelector* selector, scene::ISceneNode* node)
	{
		return qel::handle(qel::nodeGroup(selector, node));
	}

	core::line3df ray(const QEL_VECTOR* start, const QEL_VECTOR* end)
	{
		return core::line3df(qel::vector(*qel::need(start, "start")),
		                     qel::vector(*qel::need(end, "end")));
	}
} // namespace

extern "C" {
QEL_API QEL_HANDLE QEL_CALL QelGetCollisionGroupFromComplexMesh(QEL_HANDLE mesh, QEL_HANDLE node)
{
	return qel::guard(__func__, [&] {
		scene::IMesh* frame = qel::frame(mesh, 0);
		scene::ISceneNode* target = qel::node(node);
		return built(
		    qel::engine.smgr->createOctreeTriangleSelector(frame, target, octreePolysPerNode),
		    target);
	});
}

QEL_API QEL_HANDLE QEL_CALL QelGetCollisionGroupFromBox(QEL_HANDLE node)
{
	return qel::guard(__func__, [&] {
		scene::ISceneNode* target = qel::node(node);
		// The root has no box of its own (the engine's box selector reads a null one).
		if (target == qel::engine.smgr->getRootSceneNode())
			qel::refuse("the scene's root has no box");
		return built(qel::engine.smgr->createTriangleSelectorFromBoundingBox(target), target);
	});
}

QEL_API QEL_HANDLE QEL_CALL QelGetCollisionGroupFromTerrain(QEL_HANDLE terrain, int levelOfDetail)
{
	return qel::guard(__func__, [&]() -> QEL_HANDLE {
		scene::ITerrainSceneNode* node = qel::node<scene::ITerrainSceneNode>(terrain);
		if (!hasIndicesAt(node, levelOfDetail))
			return 0;
		return built(qel::engine.smgr->createTerrainTriangleSelector(node, levelOfDetail), node);
	});
}

QEL_API QEL_HANDLE QEL_CALL QelCreateCombinedCollisionGroup(void)
{
	return qel::guard(__func__,
	                  [&] { return qel::handle(qel::engine.smgr->createMetaTriangleSelector()); });
}

QEL_API void QEL_CALL QelAddCollisionGroupToCombination(QEL_HANDLE combined, QEL_HANDLE group)
{
	qel::guard(__func__, [&] { qel::combine(qel::combination(combined), qel::selector(group)); });
}

QEL_API void QEL_CALL QelRemoveCollisionGroupFromCombination(QEL_HANDLE combined, QEL_HANDLE group)
{
	qel::guard(__func__,
	           [&] { qel::combination(combined)->removeTriangleSelector(qel::selector(group)); });
}

QEL_API void QEL_CALL QelRemoveAllCollisionGroupsFromCombination(QEL_HANDLE combined)
{
	qel::guard(__func__, [&] { qel::combination(combined)->removeAllTriangleSelectors(); });
}

QEL_API int QEL_CALL QelGetCollisionPoint(const QEL_VECTOR* start, const QEL_VECTOR* end,
                                          QEL_HANDLE group, QEL_VECTOR* point)
{
	return qel::guard(__func__, [&] {
		const core::line3df line = ray(start, end);
		scene::ITriangleSelector* selector = qel::selector(group);
		core::vector3df hit;
		core::triangle3df triangle;
		scene::ISceneNode* hitNode = nullptr; // the engine now also names the node; not passed on
		if (!collisions()->getCollisionPoint(line, selector, hit, triangle, hitNode))
			return 0;
		qel::store(point, hit);
		return 1;
	});
}

QEL_API int QEL_CALL QelGetCollisionPointAndNormal(const QEL_VECTOR* start, const QEL_VECTOR* end,
                                                   QEL_HANDLE group, QEL_VECTOR* point,
                                                   QEL_VECTOR* normal)
{
	return qel::guard(__func__, [&] {
		const core::line3df line = ray(start, end);
		scene::ITriangleSelector* selector = qel::selector(group);
		qel::need(point, "point"), qel::need(normal, "normal");
		core::vector3df hit;
		core::triangle3df triangle;
		scene::ISceneNode* hitNode = nullptr;
		if (!collisions()->getCollisionPoint(line, selector, hit, triangle, hitNode))
			return 0;
		qel::store(point, hit);
		qel::store(normal, triangle.getNormal().normalize());
		return 1;
	});
}

QEL_API void QEL_CALL QelGetRayFromScreenCoordinates(int x, int y, QEL_HANDLE camera,
                                                     QEL_VECTOR* start, QEL_VECTOR* end)
{
	qel::guard(__func__, [&] {
		// Camera 0: the active one, as the engine takes it.
		const core::line3df line = collisions()->getRayFromScreenCoordinates(
		    core::position2di(x, y), qel::node<scene::ICameraSceneNode>(camera, qel::OPTIONAL));
		qel::store(start, line.start);
		qel::store(end, line.end);
	});
}

QEL_API QEL_HANDLE QEL_CALL QelGetCollisionNodeFromCamera(QEL_HANDLE camera)
{
	return qel::guard(__func__, [&] {
		return qel::handle(collisions()->getSceneNodeFromCameraBB(
		    qel::node<scene::ICameraSceneNode>(camera), 0, false));
	});
}

QEL_API QEL_HANDLE QEL_CALL QelGetCollisionNodeFromRay(const QEL_VECTOR* start,
                                                       const QEL_VECTOR* end)
{
	return qel::guard(__func__, [&] {
		return qel::handle(collisions()->getSceneNodeFromRayBB(ray(start, end), 0, false));
	});
}

QEL_API QEL_HANDLE QEL_CALL QelGetCollisionNodeFromScreenCoordinates(int x, int y)
{
	return qel::guard(__func__, [&] {
		return qel::handle(
		    collisions()->getSceneNodeFromScreenCoordinatesBB(core::position2di(x, y), 0, false));
	});
}

QEL_API void QEL_CALL QelGetScreenCoordinatesFrom3DPosition(int* x, int* y, float posX, float posY,
                                                            float posZ)
{
	qel::guard(__func__, [&] {
		// Whole-screen pixels, as before the engine learned view-port-relative ones.
		const core::position2di pixel = collisions()->getScreenCoordinatesFrom3DPosition(
		    core::vector3df(posX, posY, posZ), nullptr, false);
		qel::store(x, pixel.X);
		qel::store(y, pixel.Y);
	});
}

QEL_API QEL_HANDLE QEL_CALL QelGetChildCollisionNodeFromRay(QEL_HANDLE parent, int idMask,
                                                            int recurse, const QEL_VECTOR* start,
                                                            const QEL_VECTOR* end)
{
	return qel::guard(__func__, [&] {
		scene::ISceneNode* from = qel::node(parent);
		const core::line3df line = ray(start, end);
		f32 bestDistance = noDistanceYet;
		scene::ISceneNode* best = nullptr;
		getNodeRayBB(from, line, idMask, qel::flag(recurse), bestDistance, best);
		return qel::handle(best);
	});
}

QEL_API QEL_HANDLE QEL_CALL QelGetChildCollisionNodeFromPoint(QEL_HANDLE parent, int idMask,
                                                              int recurse, const QEL_VECTOR* point)
{
	return qel::guard(__func__, [&] {
		scene::ISceneNode* from = qel::node(parent);
		scene::ISceneNode* found = nullptr;
		getNodePointBB(from, qel::vector(*qel::need(point, "point")), idMask, qel::flag(recurse),
		               found);
		return qel::handle(found);
	});
}

QEL_API void QEL_CALL QelSetupQelSceneCollision(QEL_HANDLE camera)
{
	qel::guard(__func__, [&] {
		scene::ISceneNode* node = qel::node(camera);
		io::IFileSystem* files = qel::engine.device->getFileSystem();
		ISceneManager_assignTriangleSelectors(qel::engine.smgr, files);
		scene::IMetaTriangleSelector* world = qel::engine.smgr->createMetaTriangleSelector();
		ISceneManager_gatherTriangleSelectors(qel::engine.smgr, world);
		scene::ISceneNodeAnimatorCollisionResponse* response =
		    qel::engine.smgr->createCollisionResponseAnimator(
		        world, node, core::vector3df(3.f, 3.f, 3.f), core::vector3df(0.f, -1.f, 0.f),
		        core::vector3df(0.f, 6.f, 0.f), 0.0005f);
		node->addAnimator(response);
		response->drop();
		world->drop();
	});
}
}
