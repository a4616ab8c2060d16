/*
 * Creates billboard group nodes in the scene and passes edits on to them by handle. Billboards are
 * addressed by index: both adding calls go through addTo, which returns the new one's index, and
 * the remove and colour calls take such an index back. Apart from the creating call, each function
 * turns its handle into the group node first and then makes one step on it inside qel::guard. No
 * state is kept here; billboards and shadows live in the node.
 */
#include "qelbind/CBillboardGroupSceneNode.h"
#include "core/qelglobals.h"
#include "core/qelglue.h"

using namespace irr;

namespace
{
	// Adds one billboard, with a fixed axis when axis is not null, and returns its index. The
	// pointer is only read during the call, so a caller's local vector will do.
	int addTo(scene::CBillboardGroupSceneNode* g, const core::vector3df& position,
	          const core::dimension2df& size, const core::vector3df* axis, f32 roll,
	          const video::SColor& color)
	{
		if (axis)
			g->addBillboardWithAxis(position, size, *axis, roll, color);
		else
			g->addBillboard(position, size, roll, color);
		// The new billboard is taken to be the last one: a group that held 4 now counts 5, and the
		// result is 4.
		return static_cast<int>(g->getBillboardCount()) - 1;
	}
} // namespace

extern "C" {
QEL_API QEL_HANDLE QEL_CALL QelAddBillboardGroup(QEL_HANDLE parent, int id, float posX, float posY,
                                                 float posZ, float rotX, float rotY, float rotZ,
                                                 float scaleX, float scaleY, float scaleZ)
{
	return qel::guard(__func__, [&] {
		// Parent 0 is allowed and puts the group directly under the scene's root.
		scene::ISceneNode* p = qel::node(parent, qel::OPTIONAL);
		scene::CBillboardGroupSceneNode* node = new scene::CBillboardGroupSceneNode(
		    p ? p : qel::engine.smgr->getRootSceneNode(), qel::engine.smgr, id,
		    core::vector3df(posX, posY, posZ), core::vector3df(rotX, rotY, rotZ),
		    core::vector3df(scaleX, scaleY, scaleZ));
		// The node comes from a plain new, not from a scene manager call, so its creation
		// reference has to be settled here, before the handle goes out.
		qel::ownedByScene(node);
		return qel::handle(node);
	});
}

QEL_API int QEL_CALL QelAddBillboardToGroup(QEL_HANDLE g, float x, float y, float z, float width,
                                            float height, float roll, int alpha, int red, int green,
                                            int blue)
{
	// The fallback is -1 because 0 is a real result, the index of the first billboard.
	return qel::guard(__func__, -1, [&] {
		return addTo(qel::node<scene::CBillboardGroupSceneNode>(g), core::vector3df(x, y, z),
		             core::dimension2df(width, height), nullptr, roll,
		             qel::color(alpha, red, green, blue));
	});
}

QEL_API int QEL_CALL QelAddAxisBillboardToGroup(QEL_HANDLE g, float x, float y, float z,
                                                float width, float height, float axisX, float axisY,
                                                float axisZ, float roll, int alpha, int red,
                                                int green, int blue)
{
	return qel::guard(__func__, -1, [&] {
		const core::vector3df axis(axisX, axisY, axisZ);
		return addTo(qel::node<scene::CBillboardGroupSceneNode>(g), core::vector3df(x, y, z),
		             core::dimension2df(width, height), &axis, roll,
		             qel::color(alpha, red, green, blue));
	});
}

QEL_API int QEL_CALL QelRemoveBillboardFromGroup(QEL_HANDLE g, int index)
{
	return qel::guard(__func__, [&] {
		scene::CBillboardGroupSceneNode* node = qel::node<scene::CBillboardGroupSceneNode>(g);
		// The sign is tested before the cast, since -1 as a u32 would be 4294967295. A negative
		// index gives 0 without touching the group, and so does one that removeBillboard turns
		// down.
		return index >= 0 && node->removeBillboard(static_cast<u32>(index)) ? 1 : 0;
	});
}

QEL_API int QEL_CALL QelGetBillboardGroupCount(QEL_HANDLE g)
{
	return qel::guard(__func__, [&] {
		return static_cast<int>(qel::node<scene::CBillboardGroupSceneNode>(g)->getBillboardCount());
	});
}

QEL_API int QEL_CALL QelSetBillboardGroupColor(QEL_HANDLE g, int index, int alpha, int red,
                                               int green, int blue)
{
	return qel::guard(__func__, [&] {
		scene::CBillboardGroupSceneNode* node = qel::node<scene::CBillboardGroupSceneNode>(g);
		// As in the removal, a negative index ends the test early: the node is not called and the
		// result is 0. Otherwise the node's own answer decides between 1 and 0.
		return index >= 0 && node->setBillboardColor(static_cast<u32>(index),
		                                             qel::color(alpha, red, green, blue))
		           ? 1
		           : 0;
	});
}

QEL_API void QEL_CALL QelClearBillboardGroup(QEL_HANDLE g)
{
	qel::guard(__func__, [&] { qel::node<scene::CBillboardGroupSceneNode>(g)->clearBillboards(); });
}

QEL_API void QEL_CALL QelUpdateBillboardGroup(QEL_HANDLE g)
{
	qel::guard(__func__,
	           [&] { qel::node<scene::CBillboardGroupSceneNode>(g)->updateBillboards(); });
}

QEL_API void QEL_CALL QelSetBillboardGroupShadows(QEL_HANDLE g, float lightX, float lightY,
                                                  float lightZ, float intensity, float ambient)
{
	qel::guard(__func__, [&] {
		qel::node<scene::CBillboardGroupSceneNode>(g)->applyVertexShadows(
		    core::vector3df(lightX, lightY, lightZ), intensity, ambient);
	});
}

QEL_API void QEL_CALL QelResetBillboardGroupShadows(QEL_HANDLE g)
{
	qel::guard(__func__,
	           [&] { qel::node<scene::CBillboardGroupSceneNode>(g)->resetVertexShadows(); });
}

QEL_API void QEL_CALL QelSetBillboardGroupFarDistance(QEL_HANDLE g, float distance)
{
	qel::guard(__func__,
	           [&] { qel::node<scene::CBillboardGroupSceneNode>(g)->setFarDistance(distance); });
}
}
