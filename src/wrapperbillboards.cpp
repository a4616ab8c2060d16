/*
 * Offers billboard groups, many billboards held by one scene node, as flat functions on handles.
 * Apart from the creating call, each function first turns its handle back into a group; a handle
 * of 0 or of another kind of node makes it do nothing and return -1 or 0 where it returns a value.
 * Billboards are named by their index in the group, as the adding calls return it. Running out of
 * memory while creating, adding or clearing is caught and logged here.
 */
#include "CBillboardGroupSceneNode.h"
#include "qelglobals.h"
#include "qelglue.h"

#include <new>

using namespace irr;

namespace
{
	//! The group behind a handle; null for 0 or for a node of another kind.
	scene::CBillboardGroupSceneNode* group(QEL_HANDLE handle)
	{
		// The cast checks the node's real type at run time and passes null through. It can only do
		// so for a node that still exists, so handles of destroyed nodes must not get here.
		return dynamic_cast<scene::CBillboardGroupSceneNode*>(
		    qel::object<scene::ISceneNode>(handle));
	}

	//! One line for a failed allocation; nothing may be thrown across the flat interface.
	void logOutOfMemory(const char* function)
	{
		if (device)
			device->getLogger()->log(function, "out of memory", ELL_ERROR);
	}

	// Shared by both adding calls: a null axis adds a plain billboard, otherwise one with that
	// axis. Returns the new billboard's index, so the third one gives 2, or -1 for a bad handle or
	// lack of memory.
	int addTo(scene::CBillboardGroupSceneNode* g, const char* function,
	          const core::vector3df& position, const core::dimension2df& size,
	          const core::vector3df* axis, f32 roll, const video::SColor& color)
	{
		if (!g)
			return -1;
		try
		{
			if (axis)
				g->addBillboardWithAxis(position, size, *axis, roll, color);
			else
				g->addBillboard(position, size, roll, color);
		}
		catch (const std::bad_alloc&)
		{
			logOutOfMemory(function);
			return -1;
		}
		return static_cast<int>(g->getBillboardCount()) - 1;
	}
} // namespace

extern "C" {
QEL_API QEL_HANDLE QEL_CALL QelAddBillboardGroup(QEL_HANDLE parent, int id, float posX, float posY,
                                                 float posZ, float rotX, float rotY, float rotZ,
                                                 float scaleX, float scaleY, float scaleZ)
{
	// A parent of 0 puts the group directly under the scene's root.
	scene::ISceneNode* p =
	    parent ? qel::object<scene::ISceneNode>(parent) : smgr->getRootSceneNode();
	scene::CBillboardGroupSceneNode* node = nullptr;
	try
	{
		node = new scene::CBillboardGroupSceneNode(p, smgr, id, core::vector3df(posX, posY, posZ),
		                                           core::vector3df(rotX, rotY, rotZ),
		                                           core::vector3df(scaleX, scaleY, scaleZ));
	}
	catch (const std::bad_alloc&)
	{
		logOutOfMemory("QelAddBillboardGroup");
		return 0;
	}
	// The creation reference is the library's, released by QelStop, as for its other nodes.
	keepUntilStop(node);
	// The template argument is spelled out so that the handle holds the ISceneNode address, which
	// is what group() reads it back as.
	return qel::handle<scene::ISceneNode>(node);
}

QEL_API int QEL_CALL QelAddBillboardToGroup(QEL_HANDLE g, float x, float y, float z, float width,
                                            float height, float roll, int alpha, int red, int green,
                                            int blue)
{
	return addTo(group(g), "QelAddBillboardToGroup", core::vector3df(x, y, z),
	             core::dimension2df(width, height), nullptr, roll,
	             qel::color(alpha, red, green, blue));
}

QEL_API int QEL_CALL QelAddAxisBillboardToGroup(QEL_HANDLE g, float x, float y, float z,
                                                float width, float height, float axisX, float axisY,
                                                float axisZ, float roll, int alpha, int red,
                                                int green, int blue)
{
	const core::vector3df axis(axisX, axisY, axisZ);
	return addTo(group(g), "QelAddAxisBillboardToGroup", core::vector3df(x, y, z),
	             core::dimension2df(width, height), &axis, roll,
	             qel::color(alpha, red, green, blue));
}

QEL_API int QEL_CALL QelRemoveBillboardFromGroup(QEL_HANDLE g, int index)
{
	scene::CBillboardGroupSceneNode* node = group(g);
	// Negative indices are refused before the cast, which would turn -1 into 4294967295. The
	// result is 1 only when the node reports a removal.
	return node && index >= 0 && node->removeBillboard(static_cast<u32>(index)) ? 1 : 0;
}

QEL_API int QEL_CALL QelGetBillboardGroupCount(QEL_HANDLE g)
{
	scene::CBillboardGroupSceneNode* node = group(g);
	// 0 means either an empty group or a handle that is not a group.
	return node ? static_cast<int>(node->getBillboardCount()) : 0;
}

QEL_API int QEL_CALL QelSetBillboardGroupColor(QEL_HANDLE g, int index, int alpha, int red,
                                               int green, int blue)
{
	scene::CBillboardGroupSceneNode* node = group(g);
	// As with removal, the sign is tested before the cast, and 1 means that the node accepted the
	// index.
	return node && index >= 0 &&
	               node->setBillboardColor(static_cast<u32>(index),
	                                       qel::color(alpha, red, green, blue))
	           ? 1
	           : 0;
}

QEL_API void QEL_CALL QelClearBillboardGroup(QEL_HANDLE g)
{
	if (scene::CBillboardGroupSceneNode* node = group(g))
	{
		try
		{
			node->clearBillboards();
		}
		catch (const std::bad_alloc&)
		{
			// Nothing is returned, so this log line is the caller's only sign of the failure.
			logOutOfMemory("QelClearBillboardGroup");
		}
	}
}

QEL_API void QEL_CALL QelUpdateBillboardGroup(QEL_HANDLE g)
{
	if (scene::CBillboardGroupSceneNode* node = group(g))
		node->updateBillboards();
}

QEL_API void QEL_CALL QelSetBillboardGroupShadows(QEL_HANDLE g, float lightX, float lightY,
                                                  float lightZ, float intensity, float ambient)
{
	if (scene::CBillboardGroupSceneNode* node = group(g))
		node->applyVertexShadows(core::vector3df(lightX, lightY, lightZ), intensity, ambient);
}

QEL_API void QEL_CALL QelResetBillboardGroupShadows(QEL_HANDLE g)
{
	if (scene::CBillboardGroupSceneNode* node = group(g))
		node->resetVertexShadows();
}

QEL_API void QEL_CALL QelSetBillboardGroupFarDistance(QEL_HANDLE g, float distance)
{
	if (scene::CBillboardGroupSceneNode* node = group(g))
		node->setFarDistance(distance);
}
}
