// Frame animation of animated mesh nodes, the generated MD2 model, and the six animators.
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "qeltest.h"

#include <set>

using namespace irr;
using qeltest::near;

namespace
{
	std::string zumlin()
	{
		return qeltest::buildDir() + "/media/zumlin.md2";
	}

	//! Runs the scene's animation pass at a given engine time, as QelDrawScene does.
	void animateAt(u32 timeMs)
	{
		// The timer and the pass get the same time, so a node or animator that asks the timer
		// agrees with one that uses the argument. Nothing is drawn.
		qel::engine.device->getTimer()->setTime(timeMs);
		qel::engine.smgr->getRootSceneNode()->OnAnimate(timeMs);
	}

	class Animation : public qeltest::NullDeviceTest
	{
	protected:
		void SetUp() override
		{
			// The base class comes first because it opens the device whose timer is used next.
			qeltest::NullDeviceTest::SetUp();
			// With the timer stopped, time moves only when a test sets it, so results do not
			// depend on the speed of the machine. Animators created in a test without an own start
			// time begin at 1000.
			qel::engine.device->getTimer()->stop();
			qel::engine.device->getTimer()->setTime(1000);
		}

		scene::IAnimatedMeshSceneNode* addModel()
		{
			// A model that fails to load gives null, which each caller checks. The node belongs to
			// the scene manager, so callers do not drop it.
			scene::IAnimatedMesh* mesh = qel::engine.smgr->getMesh(zumlin().c_str());
			if (!mesh)
				return nullptr;
			return qel::engine.smgr->addAnimatedMeshSceneNode(mesh);
		}

		static QEL_HANDLE h(scene::ISceneNode* node) { return qel::handle(node); }
	};

	TEST_F(Animation, GeneratedModelHasEveryStandardSequence)
	{
		scene::IAnimatedMesh* mesh = qel::engine.smgr->getMesh(zumlin().c_str());
		ASSERT_NE(nullptr, mesh);
		// The cast in the next step is valid only for an MD2 mesh, hence the stop here for any
		// other type.
		ASSERT_EQ(scene::EAMT_MD2, mesh->getMeshType());
		auto* md2 = static_cast<scene::IAnimatedMeshMD2*>(mesh);
		// Frames 0 to 198: every sequence of the engine's table, the last one included, lies
		// inside the model, so none is cut short.
		const s32 lastFrame = static_cast<s32>(mesh->getFrameCount()) - 1;
		for (int sequence = 0; sequence < scene::EMAT_COUNT; ++sequence)
		{
			s32 begin = 0, end = 0, fps = 0;
			md2->getFrameLoop(static_cast<scene::EMD2_ANIMATION_TYPE>(sequence), begin, end, fps);
			EXPECT_LE(end, lastFrame) << "sequence " << sequence;
			if (end - begin >= 4) // more than one frame of the file (the engine counts quarters)
			{
				// The first frame and one a quarter into a sequence are different poses. The engine
				// interpolates into one buffer, so the first pose is copied out.
				std::vector<core::vector3df> first;
				const scene::IMeshBuffer* a = mesh->getMesh(begin)->getMeshBuffer(0);
				for (u32 v = 0; v < a->getVertexCount(); ++v)
					first.push_back(a->getPosition(v));
				// A quarter of the way in, not the end, because a looping sequence may finish
				// close to its first pose. A length of 20 compares frame begin with begin + 5.
				const scene::IMeshBuffer* b =
				    mesh->getMesh(begin + (end - begin) / 4)->getMeshBuffer(0);
				ASSERT_EQ(first.size(), b->getVertexCount());
				// The largest distance any vertex has moved. One vertex beyond half a unit is
				// enough, since a sequence may move only part of the body.
				f32 moved = 0;
				for (u32 v = 0; v < first.size(); ++v)
					moved = core::max_(moved, first[v].getDistanceFrom(b->getPosition(v)));
				EXPECT_GT(moved, 0.5f) << "sequence " << sequence << " does not move";
			}
		}
		// Frame names give the engine its named sequences too (pain1 to 3 and death1 to 3
		// share a name once the digits are stripped, as in the classic models).
		EXPECT_EQ(17, md2->getAnimationCount());
		// About 44 units tall, centred on the origin, facing +x.
		const core::aabbox3df box = mesh->getMesh(0)->getBoundingBox();
		EXPECT_NEAR(44.f, box.getExtent().Y, 4.f);
		EXPECT_NEAR(0.f, box.getCenter().Y, 3.f);
		EXPECT_GT(box.MaxEdge.X, 8.f);
	}

	TEST_F(Animation, Md2SequencesGoThroughTheTable)
	{
		scene::IAnimatedMeshSceneNode* node = addModel();
		ASSERT_NE(nullptr, node);
		auto* md2 = static_cast<scene::IAnimatedMeshMD2*>(node->getMesh());
		for (int sequence = 0; sequence <= QEL_EMAT_BOOM; ++sequence)
		{
			QelPlayNodeMD2Animation(h(node), sequence);
			s32 begin = 0, end = 0, fps = 0;
			// The engine's own table says which frames to expect, so the wrapper's numbers must
			// mean the same sequences as the engine's.
			md2->getFrameLoop(static_cast<scene::EMD2_ANIMATION_TYPE>(sequence), begin, end, fps);
			EXPECT_EQ(begin, node->getStartFrame()) << sequence;
			EXPECT_EQ(end, node->getEndFrame()) << sequence;
		}
		// Values past the table leave the animation as it was.
		QelPlayNodeMD2Animation(h(node), QEL_EMAT_RUN);
		// Taken after a valid sequence was set, so the loop below can tell an ignored value from
		// one that resets the range.
		const s32 start = node->getStartFrame(), end = node->getEndFrame();
		for (int bad : {21, -1, 1000})
		{
			QelPlayNodeMD2Animation(h(node), bad);
			EXPECT_EQ(start, node->getStartFrame()) << bad;
			EXPECT_EQ(end, node->getEndFrame()) << bad;
		}
	}

	TEST_F(Animation, Md2SequencesByTheModelsOwnNames)
	{
		scene::IAnimatedMeshSceneNode* node = addModel();
		ASSERT_NE(nullptr, node);
		auto* md2 = static_cast<scene::IAnimatedMeshMD2*>(node->getMesh());
		s32 begin = 0, end = 0, fps = 0;
		// The frames expected come from the engine's table, while the call under test goes by the
		// names stored in the model. Both must lead to the same range.
		md2->getFrameLoop(scene::EMAT_RUN, begin, end, fps);
		EXPECT_EQ(1, QelPlayNodeMD2AnimationByName(h(node), "run"));
		EXPECT_EQ(begin, node->getStartFrame());
		EXPECT_EQ(end, node->getEndFrame());
		// A name the model lacks, or none, leaves the sequence as it was.
		const std::string out = qeltest::captureOutput([&] {
			EXPECT_EQ(0, QelPlayNodeMD2AnimationByName(h(node), "no such sequence"));
			EXPECT_EQ(0, QelPlayNodeMD2AnimationByName(h(node), nullptr));
		});
		// The message must name the function that was called, so a user can find the faulty call.
		EXPECT_NE(std::string::npos, out.find("QelPlayNodeMD2AnimationByName")) << out;
		EXPECT_EQ(begin, node->getStartFrame());
		EXPECT_EQ(end, node->getEndFrame());
	}

	TEST_F(Animation, WithoutLoopTheSequenceStandsOnItsLastFrame)
	{
		for (const int loop : {1, 0})
		{
			scene::IAnimatedMeshSceneNode* node = addModel();
			ASSERT_NE(nullptr, node);
			QelSetNodeLoopMode(h(node), loop);
			EXPECT_EQ(loop == 1, node->getLoopMode());
			QelPlayNodeMD2AnimationByName(h(node), "run");
			const int first = node->getStartFrame(), last = node->getEndFrame();
			// Distinct frames seen during the last five seconds. A sequence that has stopped
			// leaves just one entry, its end frame; one that loops leaves many.
			std::set<int> late;
			animateAt(1000);
			for (u32 t = 1000; t <= 20000; t += 50)
			{
				animateAt(t);
				// The first 14 seconds are left out so that the sequence without a loop has had
				// time to reach its end.
				if (t > 15000)
					late.insert(QelGetNodeAnimationFrame(h(node)));
			}
			if (loop)
				EXPECT_GT(late.size(), 3u) << "a looping sequence goes round";
			else
				EXPECT_EQ(std::set<int>{last}, late) << "frames " << first << " to " << last;
			// The next round adds its own node, and this one would otherwise stay in the scene and
			// be animated along with it.
			node->remove();
		}
	}

	TEST_F(Animation, StandingSequenceOfTheModelPlaysItsFrames)
	{
		scene::IAnimatedMeshSceneNode* node = addModel();
		ASSERT_NE(nullptr, node);
		QelPlayNodeMD2Animation(h(node), QEL_EMAT_STAND);
		const int first = node->getStartFrame(), last = node->getEndFrame();
		EXPECT_EQ(0, first);
		EXPECT_GT(last, first);
		animateAt(1000);
		std::set<int> seen;
		// Steps of 50 ms over eight seconds. Each frame read must lie in the range, and more than
		// 20 different ones must turn up, so neither a frozen pose nor a jump outside passes.
		for (u32 t = 1000; t <= 9000; t += 50)
		{
			animateAt(t);
			const int frame = QelGetNodeAnimationFrame(h(node));
			EXPECT_GE(frame, first);
			EXPECT_LE(frame, last);
			seen.insert(frame);
		}
		EXPECT_GT(seen.size(), 20u) << "the standing sequence does not advance";
	}

	TEST_F(Animation, FramesRangeSpeedAndReadBack)
	{
		scene::IAnimatedMeshSceneNode* node = addModel();
		ASSERT_NE(nullptr, node);

		// The range is in the engine's frame numbers and is passed on as it stands.
		QelSetNodeAnimationRange(h(node), 4, 40);
		EXPECT_EQ(4, node->getStartFrame());
		EXPECT_EQ(40, node->getEndFrame());

		// Read-back truncates toward zero.
		node->setCurrentFrame(12.9f);
		EXPECT_EQ(12, QelGetNodeAnimationFrame(h(node)));
		QelSetNodeAnimationFrame(h(node), 7);
		EXPECT_FLOAT_EQ(7.f, node->getFrameNr());

		QelSetNodeAnimationSpeed(h(node), 10);
		EXPECT_FLOAT_EQ(10.f, node->getAnimationSpeed());
		// The first pass gives the node its starting time. Without it the next pass would have no
		// earlier time to count its 500 ms from.
		animateAt(1000);
		animateAt(1500);
		EXPECT_EQ(12, QelGetNodeAnimationFrame(h(node))); // 7 + 10 frames/s * 0.5 s

		// Speed 0 stops the animation where it is.
		QelSetNodeAnimationSpeed(h(node), 0);
		// More than three seconds pass here. At the earlier speed the frame would have moved on by
		// over 30.
		for (u32 t = 1600; t <= 5000; t += 400)
			animateAt(t);
		EXPECT_EQ(12, QelGetNodeAnimationFrame(h(node)));
	}

	TEST_F(Animation, JointModesAndTransitions)
	{
		const std::string ninja = qeltest::engineMedia("ninja.b3d");
		ASSERT_FALSE(ninja.empty());
		scene::IAnimatedMesh* mesh = qel::engine.smgr->getMesh(ninja.c_str());
		ASSERT_NE(nullptr, mesh);
		scene::IAnimatedMeshSceneNode* node = qel::engine.smgr->addAnimatedMeshSceneNode(mesh);
		ASSERT_GT(node->getJointCount(), 0u);
		QelSetNodeAnimationSpeed(h(node), 15);

		// Mode READ: the joint nodes follow the animation; NONE: they are left alone.
		auto jointMoves = [&]() {
			// Starts from frame 0 each time. At 15 frames/s the 800 ms between the two passes are
			// 12 frames, enough for the joint to take another pose.
			node->setCurrentFrame(0);
			animateAt(2000);
			node->render(); // joint nodes are read on render
			scene::IBoneSceneNode* joint = node->getJointNode(3u);
			// Rotation and position are added into one vector, so a joint that turns and one that
			// shifts are both noticed by a single comparison.
			const core::vector3df before = joint->getRotation() + joint->getPosition();
			animateAt(2800);
			node->render();
			const core::vector3df after = joint->getRotation() + joint->getPosition();
			return !before.equals(after, 0.001f);
		};
		QelSetJointMode(h(node), QEL_JOINT_MODE_NONE);
		// The nodes must stay put here although the mesh itself is animated and rendered in the
		// same way as below.
		EXPECT_FALSE(jointMoves());
		QelSetJointMode(h(node), QEL_JOINT_MODE_READ);
		EXPECT_TRUE(jointMoves());
		// Modes past the table change nothing: still READ.
		QelSetJointMode(h(node), 3);
		QelSetJointMode(h(node), -1);
		EXPECT_TRUE(jointMoves());

		// CONTROL: the caller moves joints; animateJoints poses them from the animation.
		QelSetJointMode(h(node), QEL_JOINT_MODE_CONTROL);
		scene::IBoneSceneNode* joint = node->getJointNode(3u);
		node->setCurrentFrame(1);
		// In this mode setting the frame alone does not pose the joints; this call does, so it
		// follows each change of frame before the joint is read.
		QelAnimateJoints(h(node));
		const core::vector3df atOne = joint->getRotation();
		node->setCurrentFrame(10);
		QelAnimateJoints(h(node));
		// The joint must differ between frames 1 and 10, which shows that the second call posed it
		// anew.
		EXPECT_FALSE(atOne.equals(joint->getRotation(), 0.001f));

		// A blend time: the engine switches to joint control for it and back without.
		QelSetTransitionTime(h(node), 0.5f);
		animateAt(3000);
		QelSetTransitionTime(h(node), 0.f);
		animateAt(3100);
	}

	// ---------------------------------------------------------------- animators

	TEST_F(Animation, AnimatorsBelongToTheirNode)
	{
		scene::ISceneNode* node = qel::engine.smgr->addEmptySceneNode();
		const float xs[] = {0}, ys[] = {0}, zs[] = {0};
		scene::IMetaTriangleSelector* world = qel::engine.smgr->createMetaTriangleSelector();
		// The entries of a braced list are evaluated from first to last, so the animators join the
		// node in this order. The loop below relies on it when it walks both lists side by side.
		const QEL_HANDLE animators[] = {
		    QelAddDeleteAnimator(h(node), 100000),
		    QelAddFlyCircleAnimator(h(node), 0, 0, 0, 5, 0.001f),
		    QelAddFlyStraightAnimator(h(node), 0, 0, 0, 1, 1, 1, 1000, 1),
		    QelAddRotationAnimator(h(node), 1, 0, 0),
		    QelAddSplineAnimator(h(node), 1, xs, ys, zs, 0, 1, 0.5f),
		    QelAddCollisionAnimator(qel::handle(world), h(node), 1, 1, 1, 0, 0, 0, 0, 0, 0),
		};
		// Gives up the creator's reference. The collision animator was added before and holds its
		// own, so the selector lives on.
		world->drop();
		ASSERT_EQ(6u, node->getAnimators().getSize());
		auto it = node->getAnimators().begin();
		for (QEL_HANDLE animator : animators)
		{
			ASSERT_NE(0u, animator);
			EXPECT_EQ(animator, qel::handle(*it));
			EXPECT_EQ(1, (*it)->getReferenceCount()) << "only the node holds the animator";
			++it;
		}
		QelRemoveAnimator(h(node), animators[3]);
		EXPECT_EQ(5u, node->getAnimators().getSize());
		// The removed animator was held only by the node, so its handle is used here as a number
		// to compare and never turned back into an object.
		for (scene::ISceneNodeAnimator* left : node->getAnimators())
			EXPECT_NE(animators[3], qel::handle(left));
	}

	TEST_F(Animation, FlyCircleKeepsToItsCircle)
	{
		scene::ISceneNode* still = qel::engine.smgr->addEmptySceneNode();
		scene::ISceneNode* round = qel::engine.smgr->addEmptySceneNode();
		// With radius 0 the node must sit on the centre at any speed, which checks the centre
		// apart from the motion.
		QelAddFlyCircleAnimator(h(still), 3, 4, 5, 0, 0.01f);
		QelAddFlyCircleAnimator(h(round), 3, 4, 5, 10, 0.001f);
		std::set<int> quadrants;
		// 0.001 radians per ms over the 6750 ms up to the last step is 6.75 radians, a little more
		// than the 6.28 of a full turn.
		for (u32 t = 1000; t < 8000; t += 250)
		{
			animateAt(t);
			EXPECT_TRUE(still->getPosition().equals(core::vector3df(3, 4, 5), 1e-4f)) << t;
			const core::vector3df p = round->getPosition();
			EXPECT_NEAR(4.f, p.Y, 1e-4f); // horizontal circle about the up axis
			EXPECT_NEAR(10.f, (p - core::vector3df(3, 4, 5)).getLength(), 1e-3f);
			// Numbers the quarters 0 to 3: 1 is added for X beyond the centre and 2 for Z. The
			// point (11, 4, 11) lies in quarter 3.
			quadrants.insert((p.X > 3 ? 1 : 0) + (p.Z > 5 ? 2 : 0));
		}
		EXPECT_EQ(4u, quadrants.size()) << "one radian per second goes all the way round";
	}

	TEST_F(Animation, FlyStraightAndRotation)
	{
		scene::ISceneNode* once = qel::engine.smgr->addEmptySceneNode();
		scene::ISceneNode* looping = qel::engine.smgr->addEmptySceneNode();
		scene::ISceneNode* turning = qel::engine.smgr->addEmptySceneNode();
		QelAddFlyStraightAnimator(h(once), 0, 0, 0, 10, 20, 30, 1000, 0);
		// 257 has the low byte 1, so this flight starts again each time it arrives.
		QelAddFlyStraightAnimator(h(looping), 0, 0, 0, 10, 20, 30, 1000, 257); // low byte: true
		QelAddRotationAnimator(h(turning), 1, 2, 0);
		animateAt(1000);
		animateAt(1500);
		// Half of the 1000 ms has passed, so the node is halfway to (10, 20, 30).
		EXPECT_TRUE(once->getPosition().equals(core::vector3df(5, 10, 15), 0.01f));
		// 500 ms are 50 steps of 10 ms, so 1 and 2 degrees per step give 50 and 100.
		EXPECT_TRUE(turning->getRotation().equals(core::vector3df(50, 100, 0), 0.01f))
		    << "degrees per 10 ms";
		animateAt(2250);
		// 1250 ms after the start the single flight stays at its end point.
		EXPECT_TRUE(once->getPosition().equals(core::vector3df(10, 20, 30), 0.01f));
		// The looping flight is 250 ms into its second round, a quarter of the way: 2.5, 5, 7.5.
		EXPECT_TRUE(looping->getPosition().equals(core::vector3df(2.5f, 5, 7.5f), 0.01f));
	}

	TEST_F(Animation, SplinePassesThroughItsPoints)
	{
		scene::ISceneNode* node = qel::engine.smgr->addEmptySceneNode();
		const float xs[] = {0, 10, 20}, ys[] = {0, 0, 0}, zs[] = {0, 5, 0};
		QelAddSplineAnimator(h(node), 3, xs, ys, zs, 2000, 1.f, 0.5f);
		// One point per second from the start time.
		const core::vector3df expected[] = {{0, 0, 0}, {10, 0, 5}, {20, 0, 0}};
		for (int i = 0; i < 3; ++i)
		{
			animateAt(2000 + 1000 * i);
			EXPECT_TRUE(node->getPosition().equals(expected[i], 0.01f))
			    << i << ": " << node->getPosition().X << ", " << node->getPosition().Z;
		}
		// Going back in time is fine here because the position follows from the time alone.
		// Between two points the curve need not pass the exact middle, so only the limits are
		// checked.
		animateAt(2500);
		EXPECT_GT(node->getPosition().X, 1.f);
		EXPECT_LT(node->getPosition().X, 9.f);
		EXPECT_GT(node->getPosition().Z, 1.f);

		// No points: an empty list the engine copes with.
		scene::ISceneNode* empty = qel::engine.smgr->addEmptySceneNode();
		empty->setPosition(core::vector3df(1, 2, 3));
		// With a count of 0 the arrays are not needed and may be null. The node must keep the
		// position it had.
		QelAddSplineAnimator(h(empty), 0, nullptr, nullptr, nullptr, 0, 1, 0.5f);
		animateAt(3000);
		EXPECT_TRUE(empty->getPosition().equals(core::vector3df(1, 2, 3)));
	}

	TEST_F(Animation, DeleteAnimatorRemovesItsNodeAfterTheTime)
	{
		scene::ISceneNode* node = qel::engine.smgr->addCubeSceneNode();
		// The node is looked up by this number, because after its removal the pointer must not be
		// used any more, not even to ask whether it is still there.
		node->setID(77);
		QelAddDeleteAnimator(h(node), 500);
		for (u32 t = 1000; t < 1500; t += 100)
		{
			qel::engine.device->getTimer()->setTime(t);
			// A full draw and not just the animation pass: the animator only queues the node for
			// removal, and the scene manager clears that queue when it draws.
			qel::engine.smgr->drawAll();
			ASSERT_EQ(node, qel::engine.smgr->getSceneNodeFromId(77)) << "still there at " << t;
		}
		// The animator was added at 1000, so 1000 + 500 = 1500 is the due time. The further pass
		// at 1600 makes sure it lies in the past.
		qel::engine.device->getTimer()->setTime(1500);
		qel::engine.smgr->drawAll();
		qel::engine.device->getTimer()->setTime(1600);
		qel::engine.smgr->drawAll();
		EXPECT_EQ(nullptr, qel::engine.smgr->getSceneNodeFromId(77));
	}

	TEST_F(Animation, CollisionAnimatorMakesTheWorldTheNodesSelector)
	{
		scene::ISceneNode* floor = qel::engine.smgr->addCubeSceneNode(10.f);
		floor->setScale(core::vector3df(100, 1, 100)); // top face at y = 5
		// The scale reaches the absolute transformation only in a scene pass or through this call,
		// and the collision works with the absolute shape of the floor.
		floor->updateAbsolutePosition();
		scene::ITriangleSelector* world =
		    qel::engine.smgr->createTriangleSelectorFromBoundingBox(floor);

		scene::ISceneNode* ball = qel::engine.smgr->addEmptySceneNode();
		ball->setPosition(core::vector3df(0, 30, 0));
		scene::ITriangleSelector* previous =
		    qel::engine.smgr->createTriangleSelectorFromBoundingBox(ball);
		// The node already has a selector, so the test shows that the new one replaces it and is
		// not ignored.
		ball->setTriangleSelector(previous);
		previous->drop();

		// An ellipsoid of radius 2 on all axes, gravity -10 along y and no offset between node and
		// ellipsoid.
		QelAddCollisionAnimator(qel::handle(world), h(ball), 2, 2, 2, 0, -10, 0, 0, 0, 0);
		EXPECT_EQ(world, ball->getTriangleSelector());
		EXPECT_EQ(3, world->getReferenceCount()); // caller, node, animator

		// Time advances in small steps, like the frames of a game, so the fall is worked out bit
		// by bit and not in one leap.
		for (u32 t = 1000; t < 6000; t += 16)
			animateAt(t);
		// The centre rests one radius above the top face: 5 + 2 = 7.
		EXPECT_NEAR(7.f, ball->getPosition().Y, 0.5f) << "rests on the floor";
		world->drop();
	}

	TEST_F(Animation, ARunningCollisionAnimatorTakesNewEllipsoidGravityAndActivity)
	{
		scene::ISceneNode* floor = qel::engine.smgr->addCubeSceneNode(10.f);
		floor->setScale(core::vector3df(100, 1, 100)); // top face at y = 5
		floor->updateAbsolutePosition();
		scene::ITriangleSelector* world =
		    qel::engine.smgr->createTriangleSelectorFromBoundingBox(floor);
		scene::ISceneNode* ball = qel::engine.smgr->addEmptySceneNode();
		ball->setPosition(core::vector3df(0, 30, 0));
		const QEL_HANDLE animator =
		    QelAddCollisionAnimator(qel::handle(world), h(ball), 2, 2, 2, 0, -10, 0, 0, 0, 0);
		// The cast is valid because the handle came from QelAddCollisionAnimator. It lets the test
		// read back the values the setters are meant to change.
		auto* response = static_cast<scene::ISceneNodeAnimatorCollisionResponse*>(
		    qel::object<scene::ISceneNodeAnimator>(animator));
		u32 t = 1000;
		// Captures t by reference, so each call goes on where the last one stopped and time never
		// runs backwards. run(6000) ends with t at 6008, where the next one begins.
		auto run = [&](u32 until) {
			for (; t < until; t += 16)
				animateAt(t);
		};
		run(6000);
		ASSERT_NEAR(7.f, ball->getPosition().Y, 0.5f);
		// A flatter ellipsoid, the node 3 above its centre: the centre rests 1 above the floor.
		QelSetCollisionAnimatorEllipsoid(animator, 2, 1, 2, 0, 3, 0);
		EXPECT_TRUE(qeltest::nearVector({2, 1, 2}, response->getEllipsoidRadius(), 0));
		EXPECT_TRUE(qeltest::nearVector({0, 3, 0}, response->getEllipsoidTranslation(), 0));
		// Lifted again so that the node comes to rest anew with the changed ellipsoid instead of
		// staying where the old one left it.
		ball->setPosition(core::vector3df(0, 30, 0)); // dropped again
		run(12000);
		EXPECT_NEAR(9.f, ball->getPosition().Y, 0.5f) << "5 + 1 + 3";
		// No gravity: lifted, it stays up.
		QelSetCollisionAnimatorGravity(animator, 0, 0, 0);
		ball->setPosition(core::vector3df(0, 20, 0));
		run(15000);
		EXPECT_NEAR(20.f, ball->getPosition().Y, 0.5f);
		// Inactive: moved into the floor, the node stays there.
		QelSetCollisionAnimatorActive(animator, 0);
		EXPECT_FALSE(response->getAnimateTarget());
		// The floor reaches from y = -5 to 5, so this point lies inside it, where a working
		// animator would not leave the node alone.
		ball->setPosition(core::vector3df(0, 0, 0));
		run(17000);
		EXPECT_NEAR(0.f, ball->getPosition().Y, 0.01f) << "passes through the floor";
		// Another animator is refused.
		const QEL_HANDLE turn = QelAddRotationAnimator(h(ball), 0, 1, 0);
		const std::string out =
		    qeltest::captureOutput([&] { QelSetCollisionAnimatorGravity(turn, 0, -1, 0); });
		EXPECT_NE(std::string::npos, out.find("is no collision animator")) << out;
		// Releases the reference the test got on creating the selector; the animator keeps its
		// own.
		world->drop();
	}

	// ---------------------------------------------------------------- the model drawn

	class AnimationDrawn : public qeltest::OpenGLDeviceTest
	{
	protected:
		AnimationDrawn()
		{
			// Set in the constructor, which runs before SetUp, so the size is known when the
			// window opens.
			Width = 640;
			Height = 480;
		}
	};

	TEST_F(AnimationDrawn, ModelStandsTexturedFacingTheCamera)
	{
		scene::IAnimatedMeshSceneNode* node =
		    qel::engine.smgr->addAnimatedMeshSceneNode(qel::engine.smgr->getMesh(zumlin().c_str()));
		ASSERT_NE(nullptr, node);
		video::ITexture* skin =
		    qel::engine.driver->getTexture((qeltest::buildDir() + "/media/zumlin.pcx").c_str());
		ASSERT_NE(nullptr, skin);
		node->setMaterialTexture(0, skin);
		// The scene has no light, so a lit material would come out dark. Without lighting the
		// window shows the colours of the skin, which the counts below depend on.
		node->setMaterialFlag(video::EMF_LIGHTING, false);
		QelPlayNodeMD2Animation(qel::handle(node), QEL_EMAT_STAND);
		// The model faces +x, so a camera at x = 50 looking at the origin sees its front.
		qel::engine.smgr->addCameraSceneNode(nullptr, core::vector3df(50, 0, 0),
		                                     core::vector3df(0, 0, 0));
		qeltest::frames(
		    5, [] { QelDrawScene(); }, 240, 255, 255);
		const xwin::Image shot = qeltest::grabWindow("zumlin_front.png");
		ASSERT_FALSE(shot.empty());
		int green = 0, belly = 0, background = 0;
		for (int y = 0; y < shot.height; ++y)
			for (int x = 0; x < shot.width; ++x)
			{
				// Background is tested first, then green, then belly, and a pixel counts once at
				// most. (100, 160, 90) is green, being 40 above both others; (220, 230, 150) is
				// not, and passes as belly. The background's blue of 255 keeps it out of the belly
				// count.
				const int r = shot.red(x, y), g = shot.green(x, y), b = shot.blue(x, y);
				if (near(shot.at(x, y), 0xf0ffff, 4))
					++background;
				else if (g > r + 40 && g > b + 40)
					++green;
				else if (r > 180 && g > 190 && b < 170)
					++belly; // the pale belly is on the front only
			}
		EXPECT_GT(green, 10000) << "the skin's green";
		EXPECT_GT(belly, 3000) << "the model faces the camera, its outside out";
		// More than half of the 307200 pixels must stay free, so a model that is far too large or
		// too close fails.
		EXPECT_GT(background, 640 * 480 / 2);
		EXPECT_FALSE(near(shot.at(320, 240), 0xf0ffff, 20)) << "the model is in the middle";
	}
} // namespace
