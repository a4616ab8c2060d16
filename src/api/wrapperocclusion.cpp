// Occlusion queries: how many pixels of a node's geometry pass the depth test, asked of the
// graphics card after the scene is drawn.
#include "core/qelglobals.h"
#include "core/qelglue.h"

using namespace irr;

namespace
{
	//! The geometry a query draws: the caller's mesh, else the node's own where it is a mesh
	//! node of any kind (the engine finds it only for plain and animated mesh nodes).
	const scene::IMesh* queryMesh(scene::ISceneNode* node, QEL_HANDLE mesh)
	{
		if (mesh)
			return qel::frame(mesh, 0);
		switch (node->getType())
		{
		case scene::ESNT_MESH:
		case scene::ESNT_SPHERE:
		case scene::ESNT_CUBE:
		case scene::ESNT_OCTREE:
			return static_cast<scene::IMeshSceneNode*>(node)->getMesh();
		default:
			return nullptr; // the engine takes an animated node's current frame
		}
	}

	void needQueries()
	{
		if (!qel::engine.driver->queryFeature(video::EVDF_OCCLUSION_QUERY))
			qel::refuse("the driver has no occlusion queries");
	}
} // namespace

extern "C" {
QEL_API int QEL_CALL QelAddOcclusionQuery(QEL_HANDLE node, QEL_HANDLE mesh)
{
	return qel::guard(__func__, 0, [&] {
		scene::ISceneNode* target = qel::node(node);
		const scene::IMesh* geometry = queryMesh(target, mesh);
		needQueries();
		if (!geometry && target->getType() != scene::ESNT_ANIMATED_MESH)
			qel::refuse("the node has no mesh of its own: pass one");
		qel::engine.driver->addOcclusionQuery(target, geometry);
		return 1;
	});
}

QEL_API void QEL_CALL QelRemoveOcclusionQuery(QEL_HANDLE node)
{
	qel::guard(__func__, [&] { qel::engine.driver->removeOcclusionQuery(qel::node(node)); });
}

QEL_API void QEL_CALL QelRunOcclusionQuery(QEL_HANDLE node, int visible)
{
	qel::guard(__func__, [&] {
		scene::ISceneNode* target = qel::node(node, qel::OPTIONAL); // 0: every query
		if (target)
			qel::engine.driver->runOcclusionQuery(target, qel::flag(visible));
		else
			qel::engine.driver->runAllOcclusionQueries(qel::flag(visible));
	});
}

QEL_API void QEL_CALL QelUpdateOcclusionQuery(QEL_HANDLE node, int block)
{
	qel::guard(__func__, [&] {
		scene::ISceneNode* target = qel::node(node, qel::OPTIONAL); // 0: every query
		if (target)
			qel::engine.driver->updateOcclusionQuery(target, qel::flag(block));
		else
			qel::engine.driver->updateAllOcclusionQueries(qel::flag(block));
	});
}

QEL_API int QEL_CALL QelGetOcclusionQueryResult(QEL_HANDLE node)
{
	// 0 is an answer here (nothing shows), so a failure reads as the engine's "not known".
	return qel::guard(__func__, -1, [&] {
		const u32 pixels = qel::engine.driver->getOcclusionQueryResult(qel::node(node));
		return pixels == ~0u ? -1 : static_cast<int>(pixels);
	});
}
}
