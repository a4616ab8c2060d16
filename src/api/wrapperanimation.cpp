/*
 * Lets C callers drive animated meshes and attach animators to scene nodes through handles instead
 * of pointers. Every exported function does its work inside qel::guard, where handles are first
 * turned back into engine objects and refused if they do not fit. The mesh functions forward to
 * the node and keep no state here, but several engine setters overwrite what others set, so call
 * order matters. The QelAdd functions create an animator and pass it through attach, which leaves
 * the node as its owner. An animator handle therefore serves only while its node holds that
 * animator.
 */
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "core/qelgraph.h"

using namespace irr;

namespace
{
	// Indexed by the caller's sequence number, so the order is part of the interface: 0 gives
	// EMAT_STAND, 6 EMAT_JUMP and 20 EMAT_BOOM. An entry inserted in the middle would shift the
	// numbers after it for existing callers.
	const scene::EMD2_ANIMATION_TYPE md2Table[] = {scene::EMAT_STAND,
	                                               scene::EMAT_RUN,
	                                               scene::EMAT_ATTACK,
	                                               scene::EMAT_PAIN_A,
	                                               scene::EMAT_PAIN_B,
	                                               scene::EMAT_PAIN_C,
	                                               scene::EMAT_JUMP,
	                                               scene::EMAT_FLIP,
	                                               scene::EMAT_SALUTE,
	                                               scene::EMAT_FALLBACK,
	                                               scene::EMAT_WAVE,
	                                               scene::EMAT_POINT,
	                                               scene::EMAT_CROUCH_STAND,
	                                               scene::EMAT_CROUCH_WALK,
	                                               scene::EMAT_CROUCH_ATTACK,
	                                               scene::EMAT_CROUCH_PAIN,
	                                               scene::EMAT_CROUCH_DEATH,
	                                               scene::EMAT_DEATH_FALLBACK,
	                                               scene::EMAT_DEATH_FALLFORWARD,
	                                               scene::EMAT_DEATH_FALLBACKSLOW,
	                                               scene::EMAT_BOOM};

	// Also indexed by the caller's number: 0 leaves joints alone, 1 copies the mesh's joint
	// positions to the joint nodes, 2 lets the joint nodes move the mesh.
	const scene::E_JOINT_UPDATE_ON_RENDER jointTable[] = {scene::EJUOR_NONE, scene::EJUOR_READ,
	                                                      scene::EJUOR_CONTROL};

	//! The collision animator behind a handle; other animators are refused.
	scene::ISceneNodeAnimatorCollisionResponse* collisionResponse(QEL_HANDLE animator)
	{
		scene::ISceneNodeAnimator* a = qel::animator(animator);
		// The static_cast below checks nothing at run time, so this type test is what makes it
		// valid; qel::refuse must not come back here.
		if (a->getType() != scene::ESNAT_COLLISION_RESPONSE)
			qel::refuse("the animator is no collision animator");
		return static_cast<scene::ISceneNodeAnimatorCollisionResponse*>(a);
	}

	//! The node keeps the only lasting reference to its animator.
	QEL_HANDLE attach(scene::ISceneNode* target, scene::ISceneNodeAnimator* animator)
	{
		// A creator that yields null attaches nothing, and the caller gets handle 0.
		if (!animator)
			return 0;
		// A new animator starts with one reference. addAnimator raises that to two and drop
		// returns it to one, held by the node. Dropping first would destroy the animator before
		// the node had it.
		target->addAnimator(animator);
		animator->drop();
		return qel::handle(animator);
	}
} // namespace

extern "C" {
QEL_API void QEL_CALL QelSetNodeAnimationRange(QEL_HANDLE node, int first, int last)
{
	// Irrlicht clamps the range to the mesh's frames, swaps reversed ends and restarts playback at
	// an end of the range. A frame chosen with QelSetNodeAnimationFrame must therefore be set
	// after the range.
	qel::guard(__func__,
	           [&] { qel::node<scene::IAnimatedMeshSceneNode>(node)->setFrameLoop(first, last); });
}

QEL_API void QEL_CALL QelPlayNodeMD2Animation(QEL_HANDLE node, int sequence)
{
	qel::guard(__func__, [&] {
		scene::IAnimatedMeshSceneNode* target = qel::node<scene::IAnimatedMeshSceneNode>(node);
		// On an MD2 mesh this replaces both frame range and speed with those of the sequence, so a
		// custom speed has to be set afterwards. Meshes of other types are left as they are.
		target->setMD2Animation(
		    qel::entry(md2Table, sequence, "MD2 sequence (QEL_MD2_ANIM_SEQUENCES)"));
	});
}

QEL_API int QEL_CALL QelPlayNodeMD2AnimationByName(QEL_HANDLE node, const char* name)
{
	return qel::guard(__func__, 0, [&] {
		scene::IAnimatedMeshSceneNode* target = qel::node<scene::IAnimatedMeshSceneNode>(node);
		const char* sequence = qel::need(name, "name");
		// The engine reports false, returned as 0, when the mesh is not MD2 or has no animation of
		// that name.
		return target->setMD2Animation(sequence) ? 1 : 0;
	});
}

QEL_API void QEL_CALL QelSetNodeLoopMode(QEL_HANDLE node, int loop)
{
	qel::guard(__func__, [&] {
		qel::node<scene::IAnimatedMeshSceneNode>(node)->setLoopMode(qel::flag(loop));
	});
}

QEL_API void QEL_CALL QelSetNodeAnimationSpeed(QEL_HANDLE node, int framesPerSecond)
{
	qel::guard(__func__, [&] {
		qel::node<scene::IAnimatedMeshSceneNode>(node)->setAnimationSpeed(
		    static_cast<f32>(framesPerSecond));
	});
}

QEL_API int QEL_CALL QelGetNodeAnimationFrame(QEL_HANDLE node)
{
	return qel::guard(__func__, [&] {
		// Playback runs on fractional frames and the cast cuts the fraction off: 12.9 is reported
		// as 12.
		return static_cast<int>(qel::node<scene::IAnimatedMeshSceneNode>(node)->getFrameNr());
	});
}

QEL_API void QEL_CALL QelSetNodeAnimationFrame(QEL_HANDLE node, int frame)
{
	qel::guard(__func__, [&] {
		// The engine clamps the frame to the current range: with a range of 10 to 20, asking for
		// 50 lands on 20.
		qel::node<scene::IAnimatedMeshSceneNode>(node)->setCurrentFrame(static_cast<f32>(frame));
	});
}

QEL_API void QEL_CALL QelSetTransitionTime(QEL_HANDLE node, float seconds)
{
	// Irrlicht keeps whole milliseconds, so 0.25 becomes 250. A changed time also switches the
	// joint mode, to control when non-zero and to none when zero, so a different mode must be set
	// after this call. Blending needs QelAnimateJoints before each render.
	qel::guard(__func__,
	           [&] { qel::node<scene::IAnimatedMeshSceneNode>(node)->setTransitionTime(seconds); });
}

QEL_API void QEL_CALL QelAnimateJoints(QEL_HANDLE node)
{
	// True also updates the joints' absolute positions, so that nodes attached to them can be read
	// in their new place before the scene is drawn.
	qel::guard(__func__,
	           [&] { qel::node<scene::IAnimatedMeshSceneNode>(node)->animateJoints(true); });
}

QEL_API void QEL_CALL QelSetJointMode(QEL_HANDLE node, int mode)
{
	qel::guard(__func__, [&] {
		scene::IAnimatedMeshSceneNode* target = qel::node<scene::IAnimatedMeshSceneNode>(node);
		target->setJointMode(qel::entry(jointTable, mode, "joint mode (QEL_JOINT_MODE)"));
	});
}

QEL_API QEL_HANDLE QEL_CALL QelAddCollisionAnimator(QEL_HANDLE selector, QEL_HANDLE handle,
                                                    float radiusX, float radiusY, float radiusZ,
                                                    float gravityX, float gravityY, float gravityZ,
                                                    float offsetX, float offsetY, float offsetZ)
{
	return qel::guard(__func__, [&] {
		scene::ITriangleSelector* world = qel::selector(selector);
		scene::ISceneNode* target = qel::node(handle);
		// The world selector also replaces any selector the node had.
		target->setTriangleSelector(world);
		// The radii are half sizes: a body 1.8 high takes a radiusY of 0.9. The last argument is
		// the engine's usual sliding value.
		scene::ISceneNodeAnimatorCollisionResponse* response =
		    qel::engine.smgr->createCollisionResponseAnimator(
		        world, target, core::vector3df(radiusX, radiusY, radiusZ),
		        core::vector3df(gravityX, gravityY, gravityZ),
		        core::vector3df(offsetX, offsetY, offsetZ), 0.0005f);
		return attach(target, response);
	});
}

QEL_API void QEL_CALL QelSetCollisionAnimatorEllipsoid(QEL_HANDLE animator, float radiusX,
                                                       float radiusY, float radiusZ, float offsetX,
                                                       float offsetY, float offsetZ)
{
	qel::guard(__func__, [&] {
		scene::ISceneNodeAnimatorCollisionResponse* response = collisionResponse(animator);
		response->setEllipsoidRadius(core::vector3df(radiusX, radiusY, radiusZ));
		response->setEllipsoidTranslation(core::vector3df(offsetX, offsetY, offsetZ));
	});
}

QEL_API void QEL_CALL QelSetCollisionAnimatorGravity(QEL_HANDLE animator, float x, float y, float z)
{
	qel::guard(__func__,
	           [&] { collisionResponse(animator)->setGravity(core::vector3df(x, y, z)); });
}

QEL_API void QEL_CALL QelSetCollisionAnimatorActive(QEL_HANDLE animator, int active)
{
	qel::guard(__func__, [&] { collisionResponse(animator)->setAnimateTarget(qel::flag(active)); });
}

QEL_API QEL_HANDLE QEL_CALL QelAddDeleteAnimator(QEL_HANDLE handle, int milliseconds)
{
	return qel::guard(__func__, [&] {
		// The node first: nothing may be made for a node that is refused.
		scene::ISceneNode* target = qel::node(handle);
		// The library's own: what it holds on the node must end with the node.
		return attach(target, qel::createDeleteAnimator(static_cast<u32>(milliseconds)));
	});
}

QEL_API QEL_HANDLE QEL_CALL QelAddFlyCircleAnimator(QEL_HANDLE handle, float centerX, float centerY,
                                                    float centerZ, float radius, float speed)
{
	return qel::guard(__func__, [&] {
		// The node first: nothing may be made for a node that is refused.
		scene::ISceneNode* target = qel::node(handle);
		// The fixed +Y axis keeps the circle horizontal at height centerY. Speed is in radians per
		// millisecond: 0.001 takes about 6283 ms for a turn.
		return attach(target, qel::engine.smgr->createFlyCircleAnimator(
		                          core::vector3df(centerX, centerY, centerZ), radius, speed,
		                          core::vector3df(0.f, 1.f, 0.f)));
	});
}

QEL_API QEL_HANDLE QEL_CALL QelAddFlyStraightAnimator(QEL_HANDLE handle, float startX, float startY,
                                                      float startZ, float endX, float endY,
                                                      float endZ, int milliseconds, int loop)
{
	return qel::guard(__func__, [&] {
		// The node first: nothing may be made for a node that is refused.
		scene::ISceneNode* target = qel::node(handle);
		// Position follows elapsed time: from x 0 to 100 in 2000 ms, the node is at 25 after 500
		// ms. Looping jumps from the end back to the start; otherwise the node stays at the end.
		return attach(target, qel::engine.smgr->createFlyStraightAnimator(
		                          core::vector3df(startX, startY, startZ),
		                          core::vector3df(endX, endY, endZ), static_cast<u32>(milliseconds),
		                          qel::flag(loop)));
	});
}

QEL_API QEL_HANDLE QEL_CALL QelAddRotationAnimator(QEL_HANDLE handle, float speedX, float speedY,
                                                   float speedZ)
{
	return qel::guard(__func__, [&] {
		// The node first: nothing may be made for a node that is refused.
		scene::ISceneNode* target = qel::node(handle);
		// Irrlicht takes degrees per 10 ms, so a speedY of 0.1 turns the node 10 degrees a second.
		// The turn is added to the node's current rotation.
		return attach(target, qel::engine.smgr->createRotationAnimator(
		                          core::vector3df(speedX, speedY, speedZ)));
	});
}

QEL_API QEL_HANDLE QEL_CALL QelAddSplineAnimator(QEL_HANDLE handle, int count, const float* xs,
                                                 const float* ys, const float* zs, int startTime,
                                                 float speed, float tightness)
{
	return qel::guard(__func__, [&] {
		scene::ISceneNode* target = qel::node(handle);
		core::array<core::vector3df> points;
		// With a count of zero or less the arrays are never read and may be null; the spline then
		// has no points. Otherwise each array must hold at least count values.
		if (count > 0)
		{
			qel::need(xs, "x array"), qel::need(ys, "y array"), qel::need(zs, "z array");
			points.reallocate(static_cast<u32>(count));
		}
		for (int i = 0; i < count; ++i)
			points.push_back(core::vector3df(xs[i], ys[i], zs[i]));
		// The animator copies the points, so the local array may end here. Speed counts points per
		// second along a closed loop: 4 points at speed 2 take 2 seconds a round.
		return attach(target, qel::engine.smgr->createFollowSplineAnimator(startTime, points, speed,
		                                                                   tightness));
	});
}

QEL_API void QEL_CALL QelRemoveAnimator(QEL_HANDLE handle, QEL_HANDLE animator)
{
	qel::guard(__func__, [&] {
		scene::ISceneNode* target = qel::node(handle);
		scene::ISceneNodeAnimator* a = qel::animator(animator);
		// The handle is forgotten while the animator still exists, because removeAnimator drops
		// the node's reference, which after attach is normally the last. Both handles are resolved
		// before this, so a refused one changes nothing.
		qel::forget(animator);
		target->removeAnimator(a);
	});
}
}
