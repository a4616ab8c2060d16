// Cameras: the three kinds, their settings, the frame they report, the revolve operation and the
// exported vector rotation; first-person and orbit cameras driven by real X input.
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "qeltest.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>

namespace core = irr::core;
namespace scene = irr::scene;

namespace
{
	// A quarter turn in radians, the unit of the rotation and revolve calls below.
	const float halfPi = 1.57079632679f;
	const float tolerance = 1e-5f;

	struct Vec
	{
		float x, y, z;
	};

	::testing::AssertionResult same(const char* expr, const char*, const core::vector3df& got,
	                                const Vec& want)
	{
		// nearVector takes the wanted value first and the measured one second, the reverse of this
		// function's own order.
		const ::testing::AssertionResult result =
		    qeltest::nearVector(core::vector3df(want.x, want.y, want.z), got, tolerance);
		if (result)
			return result;
		// The macro passes in the source text of the checked expression; putting it in front shows
		// which vector was off.
		return ::testing::AssertionFailure() << expr << ": " << result.message();
	}

	::testing::AssertionResult same(const char* expr, const char* w, const QEL_VECTOR& got,
	                                const Vec& want)
	{
		return same(expr, w, qel::vector(got), want);
	}

	TEST(RotateVectorAroundAxis, WorkedValues)
	{
		// The results fit v + sin(angle) * (a x v) + (1 - cos(angle)) * (a x (a x v)) for axis a.
		// With v = (0, 0, 1), a = (0, 2, 0) and a quarter turn, the products are (2, 0, 0) and (0,
		// 0, -4), which sum to (2, 0, -3). With a zero axis both products vanish.
		const struct
		{
			Vec v, axis;
			float angle;
			Vec expected;
		} cases[] = {
		    {{1, 0, 0}, {0, 0, 1}, halfPi, {0, 1, 0}},
		    {{0, 0, 1}, {1, 0, 0}, halfPi, {0, -1, 0}}, // right-hand rule
		    {{0, 0, 1}, {0, 1, 0}, -halfPi, {-1, 0, 0}},
		    {{1, 2, 3}, {0, 0, 1}, 2 * halfPi, {-1, -2, 3}},
		    {{0, 0, 1}, {0, 2, 0}, halfPi, {2, 0, -3}}, // the axis is not normalised: it scales
		    {{3, 4, 5}, {0, 0, 0}, 1.0f, {3, 4, 5}},    // a zero axis turns nothing
		};
		for (const auto& c : cases)
		{
			QEL_VECTOR v = {c.v.x, c.v.y, c.v.z};
			const QEL_VECTOR axis = {c.axis.x, c.axis.y, c.axis.z};
			// Turns v in place, so each case works on its own copy of the table's vector.
			rotateVectorAroundAxis(&v, &axis, c.angle);
			EXPECT_PRED_FORMAT2(same, v, c.expected)
			    << "(" << c.v.x << ", " << c.v.y << ", " << c.v.z << ") by " << c.angle;
		}
	}

	TEST(RotateVectorAroundAxis, ZeroAngleLeavesTheVectorExactly)
	{
		// Compared exactly, without tolerance: at angle 0 the result has to be the input bit for
		// bit, even with a large component and an axis that is not of unit length.
		QEL_VECTOR v = {0.1f, -7.25f, 1e6f};
		const QEL_VECTOR axis = {0.3f, 0.4f, 5.0f};
		rotateVectorAroundAxis(&v, &axis, 0.0f);
		EXPECT_EQ(0.1f, v.x);
		EXPECT_EQ(-7.25f, v.y);
		EXPECT_EQ(1e6f, v.z);
	}

	class Cameras : public qeltest::NullDeviceTest
	{
	protected:
		// QelAddCamera takes only a position and a target, so the up vector is set in a second
		// call. Each use adds another camera, which stays in the scene until the fixture ends.
		scene::ICameraSceneNode* camera(const Vec& position, const Vec& target, const Vec& up)
		{
			auto* cam = qel::object<scene::ICameraSceneNode>(
			    QelAddCamera(position.x, position.y, position.z, target.x, target.y, target.z));
			QelSetCameraUpDirection(qel::handle(cam), up.x, up.y, up.z);
			return cam;
		}
	};

	TEST_F(Cameras, OrientationReportsUpForwardAndSide)
	{
		const struct
		{
			const char* name;
			Vec position, target, up;
			// In order: the up vector as it was set, the forward direction at length 1, and
			// forward x up. For forward (0, 0, 1) and up (0, 2, 0) the product is (-2, 0, 0), so
			// the side vector takes on the length of up. With the target at the position forward
			// is zero, and so is the side.
			Vec first, second, third;
		} cases[] = {
		    {"looking along +z",
		     {0, 0, 0},
		     {0, 0, 10},
		     {0, 1, 0},
		     {0, 1, 0},
		     {0, 0, 1},
		     {-1, 0, 0}},
		    {"up of length 2", {0, 0, 0}, {0, 0, 10}, {0, 2, 0}, {0, 2, 0}, {0, 0, 1}, {-2, 0, 0}},
		    {"up not square to forward",
		     {5, 5, 5},
		     {5, 5, 9},
		     {0, 1, 1},
		     {0, 1, 1},
		     {0, 0, 1},
		     {-1, 0, 0}},
		    {"target at the position",
		     {1, 2, 3},
		     {1, 2, 3},
		     {0, 1, 0},
		     {0, 1, 0},
		     {0, 0, 0},
		     {0, 0, 0}},
		};
		for (const auto& c : cases)
		{
			scene::ICameraSceneNode* cam = camera(c.position, c.target, c.up);
			QEL_VECTOR first, second, third;
			QelGetCameraOrientation(qel::handle(cam), &first, &second, &third);
			EXPECT_PRED_FORMAT2(same, first, c.first) << c.name;
			EXPECT_PRED_FORMAT2(same, second, c.second) << c.name;
			EXPECT_PRED_FORMAT2(same, third, c.third) << c.name;
		}
	}

	TEST_F(Cameras, RevolveTurnsAndMovesInTheCamerasFrame)
	{
		// up2 is twice as long as up; the cases that use it show that its length scales both turns
		// and moves.
		const Vec origin = {0, 0, 0}, ahead = {0, 0, 10}, up = {0, 1, 0}, up2 = {0, 2, 0};
		const struct
		{
			const char* name;
			Vec position, target, up;
			// The first three are angles in radians about up, side and forward; the last three are
			// distances along forward, side and up.
			float yaw, pitch, roll, drive, strafe, elevate;
			// The new target lies one unit ahead, not at its old distance: driving 5 from the
			// origin with a target at z = 10 gives position z = 5 and target z = 6. Turns come
			// before moves, so a quarter yaw followed by a drive of 2 ends at x = 2. With the
			// target at the position, forward and side are zero and only the elevation has an
			// effect.
			Vec newPosition, newTarget, newUp;
		} cases[] = {
		    {"nothing", origin, ahead, up, 0, 0, 0, 0, 0, 0, origin, {0, 0, 1}, up},
		    {"drive", origin, ahead, up, 0, 0, 0, 5, 0, 0, {0, 0, 5}, {0, 0, 6}, up},
		    {"drive off the origin",
		     {10, 0, 0},
		     {10, 0, 10},
		     up,
		     0,
		     0,
		     0,
		     5,
		     0,
		     0,
		     {10, 0, 5},
		     {10, 0, 6},
		     up},
		    {"strafe", origin, ahead, up, 0, 0, 0, 0, 1, 0, {-1, 0, 0}, {-1, 0, 1}, up},
		    {"elevate", origin, ahead, up, 0, 0, 0, 0, 0, 3, {0, 3, 0}, {0, 3, 1}, up},
		    {"yaw", origin, ahead, up, halfPi, 0, 0, 0, 0, 0, origin, {1, 0, 0}, up},
		    {"pitch", origin, ahead, up, 0, halfPi, 0, 0, 0, 0, origin, {0, 1, 0}, {0, 0, -1}},
		    {"roll", origin, ahead, up, 0, 0, halfPi, 0, 0, 0, origin, {0, 0, 1}, {-1, 0, 0}},
		    {"yaw then drive", origin, ahead, up, halfPi, 0, 0, 2, 0, 0, {2, 0, 0}, {3, 0, 0}, up},
		    {"up of length 2, yaw",
		     origin,
		     ahead,
		     up2,
		     halfPi,
		     0,
		     0,
		     0,
		     0,
		     0,
		     origin,
		     {2, 0, -3},
		     up2},
		    {"up of length 2, strafe",
		     origin,
		     ahead,
		     up2,
		     0,
		     0,
		     0,
		     0,
		     1,
		     0,
		     {-2, 0, 0},
		     {-2, 0, 1},
		     up2},
		    {"target at the position",
		     {1, 2, 3},
		     {1, 2, 3},
		     up,
		     1,
		     0,
		     0,
		     5,
		     3,
		     2,
		     {1, 4, 3},
		     {1, 4, 3},
		     up},
		};
		for (const auto& c : cases)
		{
			scene::ICameraSceneNode* cam = camera(c.position, c.target, c.up);
			QelRevolveCamera(qel::handle(cam), c.yaw, c.pitch, c.roll, c.drive, c.strafe,
			                 c.elevate);
			// All three are checked in every case, since a move has to carry the target along and
			// a turn may change the up vector.
			EXPECT_PRED_FORMAT2(same, cam->getPosition(), c.newPosition) << c.name;
			EXPECT_PRED_FORMAT2(same, cam->getTarget(), c.newTarget) << c.name;
			EXPECT_PRED_FORMAT2(same, cam->getUpVector(), c.newUp) << c.name;
		}
	}

	TEST_F(Cameras, UpAtRightAngleIsAPermutationOfForward)
	{
		// The rows fit up = (-x, z, y) for a unit forward (x, y, z): straight down, (0, -1, 0),
		// gives (0, 0, -1). For forward along +x the result is (-1, 0, 0), exactly opposite to
		// forward.
		const struct
		{
			Vec target, up;
		} cases[] = {
		    {{0, -10, 0}, {0, 0, -1}}, // straight down
		    {{0, 10, 0}, {0, 0, 1}},   // straight up
		    {{0, 0, 10}, {0, 1, 0}},   // along +z
		    {{10, 0, 0}, {-1, 0, 0}},  // along +x: not square to forward
		};
		for (const auto& c : cases)
		{
			// All cameras begin with up (0, 1, 0), so in the +z case the call has to arrive at the
			// value that was already there.
			scene::ICameraSceneNode* cam = camera({0, 0, 0}, c.target, {0, 1, 0});
			QelSetCameraUpAtRightAngle(qel::handle(cam));
			EXPECT_PRED_FORMAT2(same, cam->getUpVector(), c.up)
			    << "target " << c.target.x << ", " << c.target.y << ", " << c.target.z;
		}
	}

	TEST_F(Cameras, SettersReachTheCamera)
	{
		const QEL_HANDLE first = QelAddCamera(1, 2, 3, 4, 5, 6);
		auto* cam = qel::object<scene::ICameraSceneNode>(first);
		ASSERT_NE(nullptr, cam);
		// Adding a camera also makes it the active one; the orbit and first-person cameras below
		// take over in the same way.
		EXPECT_EQ(cam, qel::engine.smgr->getActiveCamera());
		EXPECT_EQ(qel::engine.smgr->getRootSceneNode(), cam->getParent());
		EXPECT_EQ(-1, cam->getID());
		EXPECT_PRED_FORMAT2(same, cam->getPosition(), (Vec{1, 2, 3}));

		float x = 0, y = 0, z = 0;
		QelGetCameraTarget(first, &x, &y, &z);
		EXPECT_EQ(4.0f, x);
		EXPECT_EQ(5.0f, y);
		EXPECT_EQ(6.0f, z);
		QelSetCameraTarget(first, -7, 8, 9.5f);
		QelGetCameraTarget(first, &x, &y, &z);
		// The inner parentheses keep the commas from being read as separate macro arguments.
		EXPECT_PRED_FORMAT2(same, (core::vector3df(x, y, z)), (Vec{-7, 8, 9.5f}));

		QelSetCameraUpDirection(first, 0, 0, 3); // kept as given
		EXPECT_PRED_FORMAT2(same, cam->getUpVector(), (Vec{0, 0, 3}));
		QelSetCameraClipDistance(first, 12345.0f);
		EXPECT_EQ(12345.0f, cam->getFarValue());
		QelSetCameraFOV(first, 0.75f);
		EXPECT_EQ(0.75f, cam->getFOV());

		const QEL_HANDLE orbit = QelAddMayaCamera(first, -500, 100, 300);
		EXPECT_EQ(qel::object<scene::ICameraSceneNode>(orbit), qel::engine.smgr->getActiveCamera());
		// The first argument is the parent: the orbit camera hangs under the first one, not under
		// the scene root.
		EXPECT_EQ(cam, qel::object<scene::ICameraSceneNode>(orbit)->getParent());
		EXPECT_EQ(-1, qel::object<scene::ICameraSceneNode>(orbit)->getID());
		EXPECT_EQ(1u, qel::object<scene::ICameraSceneNode>(orbit)->getAnimators().size());

		const QEL_HANDLE walker = QelAddFPSCamera(0, 100, 500, 42, nullptr, 0, 257, 3);
		EXPECT_EQ(qel::object<scene::ICameraSceneNode>(walker),
		          qel::engine.smgr->getActiveCamera());
		EXPECT_EQ(42, qel::object<scene::ICameraSceneNode>(walker)->getID());

		// Two cameras have been added since, each becoming active, so this call has something to
		// undo.
		QelSetActiveCamera(first);
		EXPECT_EQ(cam, qel::engine.smgr->getActiveCamera());
	}

	TEST_F(Cameras, FirstPersonSettingsReachTheAnimator)
	{
		// W is the forward key here while the default is the cursor key, so the first entry's key
		// code tells which map is in use.
		const SKeyMap keys[] = {{EKA_MOVE_FORWARD, irr::KEY_KEY_W},
		                        {EKA_MOVE_BACKWARD, irr::KEY_KEY_S},
		                        {EKA_JUMP_UP, irr::KEY_SPACE}};
		const struct
		{
			const SKeyMap* map;
			int size;
			// Expected entries in the animator's map: the engine's default has 5, the one above 3.
			unsigned count;
			irr::EKEY_CODE forwardKey;
		} cases[] = {
		    {nullptr, 0, 5, irr::KEY_UP}, // the engine's cursor keys
		    {keys, 3, 3, irr::KEY_KEY_W},
		    {keys, 0, 5, irr::KEY_UP},  // an empty map means the default keys
		    {keys, -2, 5, irr::KEY_UP}, // as does a negative size: nothing reads past the map
		};
		for (const auto& c : cases)
		{
			// The speed goes in as 500 units per second and has to reach the animator as 500 /
			// 1000 = 0.5 per millisecond.
			auto* cam = qel::object<scene::ICameraSceneNode>(
			    QelAddFPSCamera(0, 80, 500, -1, c.map, c.size, 0, 3));
			ASSERT_EQ(1u, cam->getAnimators().size());
			// The cast is unchecked; it relies on the first-person animator being the only one,
			// which the size check above makes sure of as far as the number goes.
			auto* fps =
			    static_cast<scene::ISceneNodeAnimatorCameraFPS*>(*cam->getAnimators().begin());
			EXPECT_FLOAT_EQ(0.5f, fps->getMoveSpeed()) << "units per millisecond";
			EXPECT_FLOAT_EQ(80.0f, fps->getRotateSpeed());
			ASSERT_EQ(c.count, fps->getKeyMap().size()) << c.size;
			EXPECT_EQ(irr::EKA_MOVE_FORWARD, fps->getKeyMap()[0].Action) << c.size;
			EXPECT_EQ(c.forwardKey, fps->getKeyMap()[0].KeyCode) << c.size;
			// Takes the camera out again so that the next case starts without it.
			cam->remove();
		}
	}

	//! Real key and mouse input (the private X server's, or SendInput on Windows; capture off:
	//! the engine routes events to the active camera). The virtual clock is stopped and stepped by
	//! hand.
	class CameraInput : public qeltest::OpenGLDeviceTest
	{
	protected:
		void SetUp() override
		{
			qeltest::OpenGLDeviceTest::SetUp();
			// A fatal failure in the base SetUp returns only from that function, so without this
			// check the code below would go on with no device.
			if (HasFatalFailure())
				return;
			window = qeltest::inputWindow();
			ASSERT_NE(0ul, window);
			// From here the engine's time moves only when advance() sets it, so distances depend
			// on the chosen step and not on the speed of the machine.
			qel::engine.device->getTimer()->stop();
			qel::engine.smgr->addCubeSceneNode(10);
			// The pointer starts in the middle of the window, the point from which the orbit test
			// counts its drag.
			xdotool("mousemove --sync --window " + std::to_string(window) + " " +
			        std::to_string(Width / 2) + " " + std::to_string(Height / 2));
		}

		void TearDown() override
		{
			// Releases the keys and the button even if a test stopped half-way; otherwise they
			// would stay down for the next one. This comes before the base class takes the window
			// away.
			xdotool("keyup Up w s");
			xdotool("mouseup 1");
			qeltest::OpenGLDeviceTest::TearDown();
		}

		// Sends one input command. The assertion ends only this helper, so the calling test
		// carries on after a failure, though it is marked as failed.
		static void xdotool(const std::string& args)
		{
			ASSERT_TRUE(qeltest::sendInput(args)) << args;
		}

		//! Frames at the current virtual time, with pauses so that X events arrive.
		void settle(int n = 4)
		{
			// By default about 80 ms of real time over four frames, while the virtual clock stands
			// still.
			for (int i = 0; i < n; ++i)
			{
				std::this_thread::sleep_for(std::chrono::milliseconds(20));
				qeltest::frames(1, [] { QelDrawScene(); });
			}
		}

		//! Moves the virtual clock on and draws one frame.
		void advance(unsigned ms)
		{
			// setTime takes an absolute time, hence the current time plus the step. The frame
			// after it is what lets the animators see the difference.
			qel::engine.device->getTimer()->setTime(qel::engine.device->getTimer()->getTime() + ms);
			qeltest::frames(1, [] { QelDrawScene(); });
		}

		unsigned long window = 0;
	};

	TEST_F(CameraInput, FirstPersonMoveSpeedIsUnitsPerSecond)
	{
		// Only two actions are mapped, and a map replaces the default keys, so the cursor keys do
		// nothing when it is in use.
		const SKeyMap wasd[] = {{EKA_MOVE_FORWARD, irr::KEY_KEY_W},
		                        {EKA_MOVE_BACKWARD, irr::KEY_KEY_S}};
		// In the looking-up rows the camera at z = -100 aims at y = 100 above the origin, a slope
		// of 45 degrees, so 500 splits into 500 / sqrt(2) = 353.55 on both y and z. With vertical
		// movement off, all 500 go along z. 256 has a low byte of 0 and so behaves like 0.
		const struct
		{
			const char* name;
			const SKeyMap* map;
			int size;
			const char* key;
			float speed;
			float targetY;
			int noVertical;
			Vec expected; // after one second held
		} cases[] = {
		    {"cursor up", nullptr, 0, "Up", 500, 0, 0, {0, 0, 500}},
		    {"cursor up, slow", nullptr, 0, "Up", 50, 0, 0, {0, 0, 50}},
		    {"own forward key", wasd, 2, "w", 500, 0, 0, {0, 0, 500}},
		    {"own backward key", wasd, 2, "s", 300, 0, 0, {0, 0, -300}},
		    {"cursor keys replaced", wasd, 2, "Up", 500, 0, 0, {0, 0, 0}},
		    {"looking up", nullptr, 0, "Up", 500, 100, 0, {0, 353.55f, 353.55f}},
		    {"looking up, no vertical movement", nullptr, 0, "Up", 500, 100, 1, {0, 0, 500}},
		    {"flag 256 is false", nullptr, 0, "Up", 500, 100, 256, {0, 353.55f, 353.55f}},
		};
		for (const auto& c : cases)
		{
			auto* cam = qel::object<scene::ICameraSceneNode>(
			    QelAddFPSCamera(0, 100, c.speed, -1, c.map, c.size, c.noVertical, 0));
			// Placed behind the origin so that the target lies along +z, the direction in which
			// the expected values count as forward.
			cam->setPosition(core::vector3df(0, 0, -100));
			cam->setTarget(core::vector3df(0, c.targetY, 0));
			// Frames drawn before the start is read let the animator take up the new position and
			// target first.
			settle();
			const core::vector3df start = cam->getPosition();
			xdotool(std::string("keydown ") + c.key);
			// The key press arrives during these frames, but the clock does not move, so the
			// camera must stay where it is.
			settle();
			EXPECT_PRED_FORMAT2(same, cam->getPosition(), (Vec{start.X, start.Y, start.Z}))
			    << c.name << ": no engine time has passed";
			// One second passes in a single frame: 1000 ms at 0.5 units per millisecond makes 500.
			advance(1000);
			// Taken before the key is released, so it holds just the movement of that one second.
			const core::vector3df moved = cam->getPosition() - start;
			xdotool(std::string("keyup ") + c.key);
			settle();
			// A second step of the same size with the key up; a key still counted as held would
			// add as much again.
			advance(1000);
			EXPECT_TRUE(
			    qeltest::nearVector({c.expected.x, c.expected.y, c.expected.z}, moved, 1.0f))
			    << c.name;
			EXPECT_NEAR(start.Z + moved.Z, cam->getPosition().Z, 0.01f)
			    << c.name << ": stops when the key is released";
			cam->remove();
		}
	}

	TEST_F(CameraInput, OrbitCameraTurnsWithTheMouse)
	{
		auto* cam = qel::object<scene::ICameraSceneNode>(QelAddMayaCamera(0, -1500, 200, 1500));
		settle();
		// Lets the animator place the camera on its orbit first, so that the position read next is
		// the true start of the drag.
		advance(20);
		const core::vector3df before = cam->getPosition();
		const core::vector3df target = cam->getTarget();
		const std::string w = std::to_string(window);
		// The button goes down while the pointer is still at the centre, and frames follow before
		// it moves, so the whole drag counts.
		xdotool("mousedown 1");
		settle(2);
		// Moves 60 pixels to the right in four steps of 15, with frames after each step so that
		// the camera follows the drag bit by bit.
		for (int step = 1; step <= 4; ++step)
		{
			xdotool("mousemove --sync --window " + w + " " + std::to_string(Width / 2 + 15 * step) +
			        " " + std::to_string(Height / 2));
			settle(2);
			advance(20);
		}
		xdotool("mouseup 1");
		settle();
		advance(20);
		const core::vector3df after = cam->getPosition();
		// Taken together the three checks describe a turn: the camera has moved, but kept both its
		// distance from the target and its height.
		EXPECT_GT((after - before).getLength(), 1.0f) << "the camera went round its target";
		EXPECT_NEAR((before - target).getLength(), (after - target).getLength(), 0.5f)
		    << "at the same distance";
		EXPECT_NEAR(before.Y, after.Y, 0.5f) << "a sideways drag turns about the vertical";

		// Without the button held, moving the mouse leaves the camera where it is.
		xdotool("mousemove --sync --window " + w + " 20 20");
		settle();
		advance(20);
		// The pointer has jumped to a far corner, yet the position must match the earlier one
		// within 1e-5, much tighter than the tolerances for the drag.
		EXPECT_PRED_FORMAT2(same, cam->getPosition(), (Vec{after.X, after.Y, after.Z}));
	}
} // namespace
