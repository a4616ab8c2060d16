/*
 * Creates the engine's cameras and reads or changes their target, up vector, far distance and
 * field of view. Directions are worked out from position, target and up vector, not from the
 * node's rotation: forward gives the viewing direction and side crosses it with the up vector.
 * QelRevolveCamera builds on both, turns the vectors through rotate, and writes position, target
 * and up vector back together. The turning itself is done by the exported rotateVectorAroundAxis,
 * which rotate reaches through the API's own vector type.
 */
#include "core/qelglobals.h"
#include "core/qelglue.h"

#include <cmath>
#include <cstddef>

// The header's EKEY_ACTION, SKeyMap and E_LIGHT_TYPE share their names with the engine's, so
// this file names the engine's types in full instead of opening its namespaces.
namespace core = irr::core;
namespace scene = irr::scene;
using irr::f32;

// QelAddFPSCamera hands the caller's array to the engine by a cast, with no copying of records.
// Size and both offsets must agree, or entries would be read from the wrong places.
static_assert(sizeof(::SKeyMap) == sizeof(irr::SKeyMap), "key map records match");
static_assert(offsetof(::SKeyMap, Action) == offsetof(irr::SKeyMap, Action), "action first");
static_assert(offsetof(::SKeyMap, KeyCode) == offsetof(irr::SKeyMap, KeyCode), "key code second");
// Checking this enumerator catches an action inserted or removed before it on one side only, which
// would shift its number.
static_assert(EKA_JUMP_UP == static_cast<int>(irr::EKA_JUMP_UP), "engine's action numbering");

namespace
{
	//! Target minus position over its length; the zero vector stays zero.
	core::vector3df forward(scene::ICameraSceneNode* cam)
	{
		// From position (0, 0, 0) to target (0, 0, 10) the length is 10 and the result (0, 0, 1).
		core::vector3df f = cam->getTarget() - cam->getPosition();
		// Camera and target may coincide; dividing by that zero length would fill the vector with
		// NaN.
		const f32 length = f.getLength();
		if (length != 0.0f)
		{
			f.X = f.X / length;
			f.Y = f.Y / length;
			f.Z = f.Z / length;
		}
		return f;
	}

	//! F x U, not normalised.
	core::vector3df side(const core::vector3df& f, const core::vector3df& u)
	{
		// For f = (0, 0, 1) and u = (0, 1, 0) this gives (-1, 0, 0), so a positive strafe in
		// QelRevolveCamera then moves towards negative X. The length is 1 only when both inputs
		// have length 1 and are perpendicular.
		return core::vector3df(f.Y * u.Z - f.Z * u.Y, f.Z * u.X - f.X * u.Z, f.X * u.Y - f.Y * u.X);
	}

	// Turns v in place by an angle in radians. The copies are needed because the exported function
	// works on QEL_VECTOR, not on the engine's vector.
	void rotate(core::vector3df& v, const core::vector3df& axis, f32 angle)
	{
		QEL_VECTOR value = qel::vector(v);
		const QEL_VECTOR around = qel::vector(axis);
		rotateVectorAroundAxis(&value, &around, angle);
		v = qel::vector(value);
	}
} // namespace

extern "C" {
QEL_API QEL_HANDLE QEL_CALL QelAddCamera(float x, float y, float z, float targetX, float targetY,
                                         float targetZ)
{
	return qel::guard(__func__, [&] {
		return qel::handle(qel::engine.smgr->addCameraSceneNode(
		    nullptr, core::vector3df(x, y, z), core::vector3df(targetX, targetY, targetZ), -1));
	});
}

QEL_API QEL_HANDLE QEL_CALL QelAddFPSCamera(QEL_HANDLE parent, float rotateSpeed, float moveSpeed,
                                            int id, const SKeyMap* keyMap, int keyMapSize,
                                            int noVerticalMovement, float jumpSpeed)
{
	// A moveSpeed of 300 units per second reaches the engine as 0.3. Without a key map the size
	// passed is 0, whatever keyMapSize says.
	return qel::guard(__func__, [&] {
		// The engine takes the move speed in units per millisecond; callers give units per
		// second.
		const f32 perMillisecond = moveSpeed / 1000.0f;
		// The engine copies the key map (it only lacks const); a negative size would read past
		// it.
		irr::SKeyMap* keys = reinterpret_cast<irr::SKeyMap*>(const_cast<SKeyMap*>(keyMap));
		return qel::handle(qel::engine.smgr->addCameraSceneNodeFPS(
		    qel::node(parent, qel::OPTIONAL), rotateSpeed, perMillisecond, id, keys,
		    keys && keyMapSize > 0 ? keyMapSize : 0, qel::flag(noVerticalMovement), jumpSpeed));
	});
}

QEL_API QEL_HANDLE QEL_CALL QelAddMayaCamera(QEL_HANDLE parent, float rotateSpeed, float zoomSpeed,
                                             float moveSpeed)
{
	return qel::guard(__func__, [&] {
		// Unlike the FPS camera's move speed, these speeds go to the engine unscaled.
		return qel::handle(qel::engine.smgr->addCameraSceneNodeMaya(
		    qel::node(parent, qel::OPTIONAL), rotateSpeed, zoomSpeed, moveSpeed, -1));
	});
}

QEL_API void QEL_CALL QelSetActiveCamera(QEL_HANDLE cam)
{
	qel::guard(__func__, [&] {
		// Camera 0 is let through as null here, while the setters below ask for a real camera.
		qel::engine.smgr->setActiveCamera(qel::node<scene::ICameraSceneNode>(cam, qel::OPTIONAL));
	});
}

QEL_API void QEL_CALL QelSetCameraTarget(QEL_HANDLE cam, float x, float y, float z)
{
	qel::guard(__func__, [&] {
		qel::node<scene::ICameraSceneNode>(cam)->setTarget(core::vector3df(x, y, z));
	});
}

QEL_API void QEL_CALL QelGetCameraTarget(QEL_HANDLE cam, float* x, float* y, float* z)
{
	qel::guard(__func__, [&] {
		const core::vector3df& target = qel::node<scene::ICameraSceneNode>(cam)->getTarget();
		qel::store(x, target.X), qel::store(y, target.Y), qel::store(z, target.Z);
	});
}

QEL_API void QEL_CALL QelSetCameraUpDirection(QEL_HANDLE cam, float x, float y, float z)
{
	qel::guard(__func__, [&] {
		qel::node<scene::ICameraSceneNode>(cam)->setUpVector(core::vector3df(x, y, z));
	});
}

QEL_API void QEL_CALL QelGetCameraOrientation(QEL_HANDLE cam, QEL_VECTOR* up, QEL_VECTOR* ahead,
                                              QEL_VECTOR* across)
{
	qel::guard(__func__, [&] {
		scene::ICameraSceneNode* c = qel::node<scene::ICameraSceneNode>(cam);
		// Only the viewing direction is normalised; the up vector is reported as the camera holds
		// it. When target and position coincide, ahead and across are both zero.
		const core::vector3df f = forward(c);
		const core::vector3df u = c->getUpVector();
		qel::store(up, u);
		qel::store(ahead, f);
		qel::store(across, side(f, u));
	});
}

QEL_API void QEL_CALL QelSetCameraClipDistance(QEL_HANDLE cam, float distance)
{
	qel::guard(__func__, [&] { qel::node<scene::ICameraSceneNode>(cam)->setFarValue(distance); });
}

QEL_API void QEL_CALL QelSetCameraFOV(QEL_HANDLE cam, float fov)
{
	qel::guard(__func__, [&] { qel::node<scene::ICameraSceneNode>(cam)->setFOV(fov); });
}

QEL_API void QEL_CALL QelSetCameraUpAtRightAngle(QEL_HANDLE cam)
{
	qel::guard(__func__, [&] {
		scene::ICameraSceneNode* c = qel::node<scene::ICameraSceneNode>(cam);
		const core::vector3df f = forward(c);
		c->setUpVector(core::vector3df(-f.X, f.Z, f.Y));
	});
}

QEL_API void QEL_CALL QelRevolveCamera(QEL_HANDLE cam, float yaw, float pitch, float roll,
                                       float drive, float strafe, float elevate)
{
	// The order of the turns matters: yaw turns f about the up vector, pitch turns f and u about
	// the same side axis, and roll turns u about the f that results. Angles are in radians. If
	// target and position coincide, f and s are zero, a zero axis turns nothing, and only elevate
	// still moves the camera.
	qel::guard(__func__, [&] {
		scene::ICameraSceneNode* c = qel::node<scene::ICameraSceneNode>(cam);
		core::vector3df f = forward(c);
		core::vector3df u = c->getUpVector();
		// The side axis stays as it was before the turns.
		const core::vector3df s = side(f, u);
		rotate(f, u, yaw);
		rotate(f, s, pitch);
		rotate(u, s, pitch);
		rotate(u, f, roll);
		// The move follows the turned f and u but the side axis from before the turns. A drive of
		// 5 goes 5 times f.
		const core::vector3df position = c->getPosition() + (f * drive + s * strafe + u * elevate);
		c->setPosition(position);
		// The target is placed one f ahead of the new position, so its earlier distance is not
		// kept: a target 10 units away ends up about 1 unit away.
		c->setTarget(position + f);
		c->setUpVector(u);
	});
}

// Plain arithmetic: it needs no device.
QEL_API void QEL_CALL rotateVectorAroundAxis(QEL_VECTOR* vector, const QEL_VECTOR* axis,
                                             float angle)
{
	qel::shield(__func__, [&] {
		qel::need(vector, "vector");
		qel::need(axis, "axis");
		// A quaternion holds the sine and cosine of half the angle. For a quarter turn about (0,
		// 1, 0), Y and W are both about 0.7071, m02 becomes 1 and m22 becomes 0, so (0, 0, 1)
		// turns into (1, 0, 0).
		const f32 half = angle * 0.5f;
		const f32 s = static_cast<f32>(std::sin(static_cast<double>(half)));
		const f32 c = static_cast<f32>(std::cos(static_cast<double>(half)));
		// A quaternion from an axis that is not normalised first.
		const f32 X = s * axis->x, Y = s * axis->y, Z = s * axis->z, W = c;
		// These terms form a pure rotation when X, Y, Z and W have squares that sum to 1, which
		// holds for an axis of length 1. A zero axis gives the identity matrix.
		const f32 m00 = 1.0f - 2.0f * Y * Y - 2.0f * Z * Z;
		const f32 m01 = 2.0f * X * Y - 2.0f * Z * W;
		const f32 m02 = 2.0f * X * Z + 2.0f * Y * W;
		const f32 m10 = 2.0f * X * Y + 2.0f * Z * W;
		const f32 m11 = 1.0f - 2.0f * X * X - 2.0f * Z * Z;
		const f32 m12 = 2.0f * Y * Z - 2.0f * X * W;
		const f32 m20 = 2.0f * X * Z - 2.0f * Y * W;
		const f32 m21 = 2.0f * Y * Z + 2.0f * X * W;
		const f32 m22 = 1.0f - 2.0f * X * X - 2.0f * Y * Y;
		// The copy keeps the old components: y and z are computed after x has been overwritten.
		const QEL_VECTOR v = *vector;
		vector->x = v.x * m00 + v.y * m01 + v.z * m02;
		vector->y = v.x * m10 + v.y * m11 + v.z * m12;
		vector->z = v.x * m20 + v.y * m21 + v.z * m22;
	});
}
}
