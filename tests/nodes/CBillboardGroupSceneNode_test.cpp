// The batched billboard group: bounds, buffer layout, facing in near and far mode, roll, fixed
// axes, vertex shadows, drawing without a camera, and real pictures on OpenGL.
#include "qelbind/CBillboardGroupSceneNode.h"
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "qeltest.h"

#include <cmath>
#include <cstdlib>

using namespace irr;
using scene::CBillboardGroupSceneNode;

namespace
{
	// Corners lie in the order upper left, upper right, lower right, lower left, as seen by the
	// camera before any roll, so 0 to 1 spans the width and 3 to 0 the height. Billboard n starts
	// at vertex 4n. The index is not checked here; callers keep it below getBillboardCount().
	const video::S3DVertex* corners(const CBillboardGroupSceneNode* group, u32 billboard)
	{
		return static_cast<const video::S3DVertex*>(group->getMeshBuffer().getVertices()) +
		       4 * billboard;
	}

	//! Unit normal of a billboard's quad as drawn.
	core::vector3df quadNormal(const CBillboardGroupSceneNode* group, u32 billboard)
	{
		// The cross product of the width edge and the height edge. Before the first update all
		// four corners coincide, so both edges are zero and the result has no direction;
		// parallel() then answers false.
		const video::S3DVertex* v = corners(group, billboard);
		return (v[1].Pos - v[0].Pos).crossProduct(v[3].Pos - v[0].Pos).normalize();
	}

	// Compares directions without regard to sign, because a quad's normal may point to the camera
	// or away from it. The arguments are copies, so normalizing them leaves the caller's vectors
	// alone. The tolerance is on the cosine, not the angle: 1e-4 allows about 0.8 degrees, 1e-6
	// about 0.08. A zero vector gives |0 - 1| = 1 and so counts as parallel to nothing.
	bool parallel(core::vector3df a, core::vector3df b, f32 tolerance = 1e-4f)
	{
		a.normalize();
		b.normalize();
		return std::fabs(std::fabs(a.dotProduct(b)) - 1.f) < tolerance;
	}

	// Gives each test an empty group under the root node and no camera. Most tests call
	// updateBillboards() themselves after cameraAt(), so corners can be examined without drawing a
	// frame.
	class BillboardGroup : public qeltest::NullDeviceTest
	{
	protected:
		void SetUp() override
		{
			qeltest::NullDeviceTest::SetUp();
			Group = new CBillboardGroupSceneNode(qel::engine.smgr->getRootSceneNode(),
			                                     qel::engine.smgr, -1);
		}
		void TearDown() override
		{
			// Gives back the reference that new made, while the device still exists. The root node
			// holds its own reference to the group as its parent.
			Group->drop();
			qeltest::NullDeviceTest::TearDown();
		}

		scene::ICameraSceneNode* cameraAt(const core::vector3df& position,
		                                  const core::vector3df& target = {0, 0, 0})
		{
			// The camera is made on first use rather than in SetUp(), because the test of drawing
			// without a camera needs a scene that has none. Later calls move the same one.
			if (!Camera)
				Camera = qel::engine.smgr->addCameraSceneNode(0, position, target);
			Camera->setPosition(position);
			Camera->setTarget(target);
			// No frame is drawn between moving the camera and updating the group, so the absolute
			// position has to be brought up to date by hand. Otherwise it would still be the one
			// from before the move.
			Camera->updateAbsolutePosition();
			return Camera;
		}

		//! Vertex positions of the whole buffer, for before/after comparisons.
		core::array<core::vector3df> positions() const
		{
			// The positions are copied out, since the next update writes over the vertices in
			// place and a kept pointer would compare the buffer with itself.
			core::array<core::vector3df> out;
			for (u32 i = 0; i < Group->getBillboardCount(); ++i)
				for (u32 k = 0; k < 4; ++k)
					out.push_back(corners(Group, i)[k].Pos);
			return out;
		}

		// The test owns one reference to Group. Camera belongs to the scene manager and is not
		// dropped here; it stays null until the first cameraAt().
		CBillboardGroupSceneNode* Group = nullptr;
		scene::ICameraSceneNode* Camera = nullptr;
	};

	TEST_F(BillboardGroup, BoxStartsAtUnitCubeAndOnlyGrows)
	{
		EXPECT_EQ(core::aabbox3df(-1, -1, -1, 1, 1, 1), Group->getBoundingBox());
		// The radius is 0 while the group is empty, although the box is already a cube of side 2,
		// whose half diagonal would be about 1.73.
		EXPECT_EQ(0.f, Group->getRadius());
		EXPECT_EQ(1u, Group->getMaterialCount());
		// There is one material for the whole group, and an index past the count yields that same
		// one.
		EXPECT_EQ(&Group->getMaterial(0), &Group->getMaterial(7));
		EXPECT_TRUE(Group->getMaterial(0).Lighting);

		// The larger of width and height pads the position on every axis.
		Group->addBillboard({10, 0, 0}, {2, 4});
		// The pad is 4, the larger of 2 and 4. Position 10 covers 6 to 14 in x and -4 to 4 in y
		// and z; joined with the starting cube, x runs from -1 to 14.
		EXPECT_EQ(core::aabbox3df(-1, -4, -4, 14, 4, 4), Group->getBoundingBox());
		// The radius is half the box's diagonal: sides of 15, 8 and 8 give sqrt(353) / 2, about
		// 9.39.
		EXPECT_FLOAT_EQ(core::vector3df(15, 8, 8).getLength() * 0.5f, Group->getRadius());

		// A small billboard inside the box changes nothing.
		Group->addBillboard({0, 0, 0}, {0.5f, 0.5f});
		EXPECT_EQ(core::aabbox3df(-1, -4, -4, 14, 4, 4), Group->getBoundingBox());
		EXPECT_EQ(2u, Group->getBillboardCount());
	}

	TEST_F(BillboardGroup, EachBillboardAddsFourVerticesAndTwoTriangles)
	{
		const video::SColor red(255, 255, 0, 0), blue(128, 0, 0, 255);
		Group->addBillboard({1, 2, 3}, {2, 2}, 0, red);
		Group->addBillboardWithAxis({4, 5, 6}, {2, 2}, {0, 1, 0}, 30, blue);

		const scene::IMeshBuffer& buffer = Group->getMeshBuffer();
		ASSERT_EQ(8u, buffer.getVertexCount());
		ASSERT_EQ(12u, buffer.getIndexCount());
		EXPECT_EQ(video::EIT_16BIT, buffer.getIndexType());
		// The second quad repeats the first one's pattern with 4 added to every index, so the two
		// share no vertices.
		const u16 expected[12] = {0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4};
		for (u32 i = 0; i < 12; ++i)
			EXPECT_EQ(expected[i], buffer.getIndices()[i]) << i;

		const core::vector2df tcoords[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
		for (u32 b = 0; b < 2; ++b)
			for (u32 k = 0; k < 4; ++k)
			{
				const video::S3DVertex& v = corners(Group, b)[k];
				// The stored normal is a fixed upward one, not the direction the quad faces;
				// quadNormal() works that out from the corners instead.
				EXPECT_EQ(core::vector3df(0, 1, 0), v.Normal);
				EXPECT_EQ(tcoords[k], v.TCoords);
				EXPECT_EQ(b ? blue : red, v.Color);
				// Until the first update every corner sits on the centre.
				EXPECT_EQ(Group->getBillboard(b).Position, v.Pos);
			}

		EXPECT_FALSE(Group->getBillboard(0).HasAxis);
		EXPECT_TRUE(Group->getBillboard(1).HasAxis);
		EXPECT_EQ(core::vector3df(0, 1, 0), Group->getBillboard(1).Axis);
		EXPECT_EQ(30.f, Group->getBillboard(1).Roll);
	}

	TEST_F(BillboardGroup, NearModeFacesEachBillboardFarModeFacesAllOneWay)
	{
		Group->addBillboard({-5, 0, 0}, {1, 1});
		Group->addBillboard({5, 0, 0}, {1, 1});
		Group->addBillboardWithAxis({0, 0, 0}, {1, 1}, {0, 1, 0});
		// The boxes reach from -6 to 6 in x and -1 to 1 in y and z, a radius of about 6.2. Near
		// mode thus ends about 262 units from the centre, between the two distances used below.
		ASSERT_LT(Group->getRadius(), 10.f);

		// 200 from a group of radius below 10: near (200 < radius + 256).
		const core::vector3df nearCam(0, 0, -200);
		cameraAt(nearCam);
		Group->updateBillboards();
		// Just the two free billboards are checked here: one with an axis turns about that axis
		// alone and need not face the camera fully.
		for (u32 i = 0; i < 2; ++i)
		{
			SCOPED_TRACE(i);
			EXPECT_TRUE(parallel(quadNormal(Group, i), Group->getBillboard(i).Position - nearCam));
		}
		// Seen from 200 away, the quads at -5 and 5 are turned about 0.05 radians apart, which
		// lowers the cosine by about 0.00125, far more than the tolerance.
		EXPECT_FALSE(parallel(quadNormal(Group, 0), quadNormal(Group, 1), 1e-6f));

		// 300 away: far, every quad faces along the view to the group's centre.
		cameraAt({0, 0, -300});
		Group->updateBillboards();
		for (u32 i = 0; i < 3; ++i)
		{
			SCOPED_TRACE(i);
			// The view is level here, so the billboard with the vertical axis can face it squarely
			// too and all three are held to the same rule.
			EXPECT_TRUE(parallel(quadNormal(Group, i), {0, 0, 1}, 1e-6f));
		}
	}

	TEST_F(BillboardGroup, FarModeWaitsUntilTheCameraMovedAbout32Units)
	{
		Group->addBillboard({-5, 0, 0}, {1, 1});
		Group->addBillboard({5, 0, 0}, {1, 1});
		cameraAt({0, 0, -300});
		Group->updateBillboards();
		const core::array<core::vector3df> first = positions();

		// 20 units: 400 < 1000, nothing is recomputed although the view turned.
		cameraAt({20, 0, -300});
		Group->updateBillboards();
		EXPECT_TRUE(first == positions());

		// 40 units from the last full update: 1600 >= 1000, recomputed.
		cameraAt({40, 0, -300});
		// The distance counts from the camera position of the last recomputation, not of the last
		// call. Counted from the last call, this step would again be 20 units, and a camera
		// drifting slowly would never trigger an update.
		Group->updateBillboards();
		EXPECT_FALSE(first == positions());
		EXPECT_TRUE(parallel(quadNormal(Group, 0), core::vector3df(0, 0, 0) - Camera->getPosition(),
		                     1e-5f));
	}

	TEST_F(BillboardGroup, FarModeFollowsAGroupThatMoved)
	{
		Group->addBillboard({0, 0, 0}, {2, 2});
		cameraAt({0, 0, -500});
		Group->updateBillboards();
		// 10 units: far below the camera's 31.6, yet the quad must go with its node.
		Group->setPosition({10, 0, 0});
		// setPosition() changes the relative transformation alone; this call carries it into the
		// absolute one that places the corners.
		Group->updateAbsolutePosition();
		Group->updateBillboards();
		const video::S3DVertex* v = corners(Group, 0);
		// Corners 0 and 2 are opposite each other, so their mean is the quad's centre whatever way
		// it faces.
		EXPECT_TRUE(((v[0].Pos + v[2].Pos) * 0.5f).equals({10, 0, 0}, 1e-4f));
	}

	TEST_F(BillboardGroup, NearModeRecomputesEveryTime)
	{
		Group->addBillboard({0, 0, 0}, {1, 1});
		cameraAt({0, 0, -50});
		Group->updateBillboards();
		const core::array<core::vector3df> first = positions();
		// One unit, squared 1, is far below the 1000 that far mode waits for, so a change here
		// shows that near mode does not use that threshold.
		cameraAt({1, 0, -50});
		Group->updateBillboards();
		EXPECT_FALSE(first == positions());
	}

	TEST_F(BillboardGroup, CornersRollAndAxes)
	{
		// Camera on -Z looking along +Z: right is +X, up is +Y.
		cameraAt({0, 0, -100}, {0, 0, 0});
		Group->addBillboard({0, 0, 0}, {4, 2});                    // plain
		Group->addBillboard({0, 0, 0}, {4, 2}, 90);                // rolled a quarter turn
		Group->addBillboardWithAxis({0, 0, 0}, {4, 2}, {0, 1, 0}); // upright
		Group->updateBillboards();

		const video::S3DVertex* plain = corners(Group, 0);
		const core::vector3df expectPlain[4] = {{-2, 1, 0}, {2, 1, 0}, {2, -1, 0}, {-2, -1, 0}};
		for (u32 k = 0; k < 4; ++k)
			EXPECT_TRUE(plain[k].Pos.equals(expectPlain[k], 1e-4f)) << k;

		// Roll 90: the width lies along the vertical, the height along the horizontal.
		const video::S3DVertex* rolled = corners(Group, 1);
		// A positive roll turns the width direction from right towards up. At 90 degrees half the
		// width is (0, 2, 0) and half the height is (-1, 0, 0), so corner 0, minus the first plus
		// the second, is (-1, -2, 0).
		const core::vector3df expectRolled[4] = {{-1, -2, 0}, {-1, 2, 0}, {1, 2, 0}, {1, -2, 0}};
		for (u32 k = 0; k < 4; ++k)
			EXPECT_TRUE(rolled[k].Pos.equals(expectRolled[k], 1e-4f)) << k;

		// Seen from above at 45 degrees, a free billboard tilts back; the one with the vertical
		// axis keeps vertical sides and only turns about Y.
		cameraAt({-70, 70, -70}, {0, 0, 0});
		Group->updateBillboards();
		const video::S3DVertex* free = corners(Group, 0);
		// The left side's top and bottom corners would share x and z if the quad stood upright.
		// Tilted to this view, they differ by about 0.82 in each, a sum of about 1.63.
		EXPECT_GT(std::fabs(free[0].Pos.X - free[3].Pos.X) +
		              std::fabs(free[0].Pos.Z - free[3].Pos.Z),
		          0.1f);
		const video::S3DVertex* upright = corners(Group, 2);
		EXPECT_TRUE((upright[0].Pos - upright[3].Pos).equals({0, 2, 0}, 1e-4f));
		EXPECT_TRUE((upright[1].Pos - upright[2].Pos).equals({0, 2, 0}, 1e-4f));
		EXPECT_NEAR(0.f, (upright[1].Pos - upright[0].Pos).Y, 1e-5f);
		// Its width runs across the horizontal view direction (1, 0, 1).
		EXPECT_NEAR(0.f, (upright[1].Pos - upright[0].Pos).dotProduct({1, 0, 1}), 1e-4f);
	}

	TEST_F(BillboardGroup, NodeTransformationMovesAndTurnsTheCorners)
	{
		Group->setPosition({100, 0, 0});
		Group->setRotation({0, 90, 0});
		Group->updateAbsolutePosition();
		Group->addBillboardWithAxis({0, 0, 10}, {2, 2}, {0, 0, 1});
		cameraAt({100, 50, 0}, {110, 0, 0});
		Group->updateBillboards();
		const video::S3DVertex* v = corners(Group, 0);
		const core::vector3df centre = (v[0].Pos + v[2].Pos) * 0.5f;
		// Rotated 90 degrees about Y, local +Z lands on world +X.
		EXPECT_TRUE(centre.equals({110, 0, 0}, 1e-3f));
		// The axis turns with the node as well: local (0, 0, 1) becomes world (1, 0, 0), and the
		// side from corner 3 to corner 0 runs along it.
		EXPECT_TRUE((v[0].Pos - v[3].Pos).normalize().equals({1, 0, 0}, 1e-4f));
	}

	TEST_F(BillboardGroup, VertexShadowsByDirectionFromTheOrigin)
	{
		const video::SColor colour(200, 100, 60, 250);
		const video::SColor half(200, 50, 30, 125);
		// The position serves as the shading direction: the factor is the ambient part plus the
		// intensity times the cosine between that direction and the way back to the light, clamped
		// to 0 and 1, and it scales red, green and blue.
		const struct
		{
			core::vector3df position;
			video::SColor shaded;
		} cases[] = {
		    {{0, 10, 0}, colour},                       // 0.5 + 1, clamped to 1
		    {{0, -10, 0}, video::SColor(200, 0, 0, 0)}, // 0.5 - 1, clamped to 0; alpha kept
		    {{10, 0, 0}, half},                         // side-on: ambient only
		    {{0, 0, 0}, half},                          // no direction: ambient only
		};
		for (const auto& c : cases)
			Group->addBillboard(c.position, {1, 1}, 0, colour);

		Group->applyVertexShadows({0, -1, 0}, 1, 0.5f);
		for (u32 i = 0; i < 4; ++i)
			for (u32 k = 0; k < 4; ++k)
				EXPECT_EQ(cases[i].shaded, corners(Group, i)[k].Color) << i << "," << k;

		// Shading always starts from the billboard's own colour, not from the last result.
		Group->applyVertexShadows({0, -1, 0}, 0.25f, 0.25f);
		for (u32 k = 0; k < 4; ++k)
		{
			// Only the direction of the position counts, not its length: 10 units up gives 0.25 +
			// 0.25 = 0.5, not 0.25 + 2.5.
			EXPECT_EQ(half, corners(Group, 0)[k].Color);
			EXPECT_EQ(video::SColor(200, 0, 0, 0), corners(Group, 1)[k].Color);
			// 100 * 0.25 = 25, 60 * 0.25 = 15, 250 * 0.25 = 62.5 truncated to 62.
			EXPECT_EQ(video::SColor(200, 25, 15, 62), corners(Group, 2)[k].Color);
		}

		Group->resetVertexShadows();
		for (u32 i = 0; i < Group->getBillboardCount(); ++i)
			for (u32 k = 0; k < 4; ++k)
				EXPECT_EQ(colour, corners(Group, i)[k].Color);
	}

	TEST_F(BillboardGroup, DrawsInOneCallWithoutCameraAndWithoutItsChildren)
	{
		Group->addBillboard({0, 0, 0}, {2, 2});
		Group->addBillboard({5, 0, 0}, {2, 2});
		Group->addBillboard({-5, 0, 0}, {2, 2});
		qel::engine.smgr->addCubeSceneNode(1, Group);
		// Without a camera there is nothing to face, so the update leaves the corners on their
		// centres; the triangles are still sent and counted.
		ASSERT_EQ(nullptr, qel::engine.smgr->getActiveCamera());

		const core::array<core::vector3df> before = positions();
		qeltest::frames(1, [] { qel::engine.smgr->drawAll(); });
		// Only the group's six triangles: the cube under it is never registered.
		EXPECT_EQ(6u, qel::engine.driver->getPrimitiveCountDrawn());
		EXPECT_TRUE(before == positions());

		Group->setVisible(false);
		qeltest::frames(1, [] { qel::engine.smgr->drawAll(); });
		// The driver's count is per frame, so a hidden group brings it back to 0.
		EXPECT_EQ(0u, qel::engine.driver->getPrimitiveCountDrawn());
	}

	TEST_F(BillboardGroup, EveryBillboardIsDrawnAtItsSizeFromAnyAngle)
	{
		const struct
		{
			// An empty axis stands for a free billboard. The straight views put the camera's up
			// direction, or the axis, along the line of sight, where a plain cross product gives
			// no width direction. The axis of length 5 must not stretch the quad.
			const char* what;
			core::vector3df camera, target, position, axis;
			f32 width, height;
		} cases[] = {
		    {"16.7 degrees above the view axis", {0, 0, 0}, {0, 0, 100}, {0, 30, 100}, {}, 10, 10},
		    {"far corner of a wide view", {0, 0, 0}, {0, 0, 100}, {-60, 45, 80}, {}, 10, 4},
		    {"straight above", {0, 100, 0}, {0, 0, 0}, {0, 0, 0}, {}, 10, 10},
		    {"straight below", {0, -100, 0}, {0, 0, 0}, {0, 0, 0}, {}, 6, 12},
		    {"axis, 45 degrees above",
		     {-50, 70.710678f, -50},
		     {0, 0, 0},
		     {0, 0, 0},
		     {0, 1, 0},
		     20,
		     10},
		    {"long axis, from the side", {100, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 5}, 8, 3},
		    {"along the axis", {0, 100, 0}, {0, 0, 0}, {0, 0, 0}, {0, 1, 0}, 20, 10},
		};
		for (const auto& c : cases)
		{
			SCOPED_TRACE(c.what);
			for (const bool far : {false, true})
			{
				SCOPED_TRACE(far ? "far" : "near");
				// The fixture's one group serves every case, and corners(Group, 0) must be the
				// billboard added in this round.
				Group->clearBillboards();
				// Far: the same view line from 50 times as far, beyond a margin of 0.
				Group->setFarDistance(far ? 0.f : 1e6f);
				const core::vector3df eye =
				    far ? c.target + (c.camera - c.target) * 50.f : c.camera;
				if (c.axis == core::vector3df())
					Group->addBillboard(c.position, {c.width, c.height});
				else
					Group->addBillboardWithAxis(c.position, {c.width, c.height}, c.axis);
				cameraAt(eye, c.target);
				Group->updateBillboards();

				const video::S3DVertex* v = corners(Group, 0);
				EXPECT_NEAR(c.width, v[0].Pos.getDistanceFrom(v[1].Pos), 1e-3f);
				EXPECT_NEAR(c.width, v[3].Pos.getDistanceFrom(v[2].Pos), 1e-3f);
				EXPECT_NEAR(c.height, v[0].Pos.getDistanceFrom(v[3].Pos), 1e-3f);
				EXPECT_NEAR(0.f, (v[1].Pos - v[0].Pos).dotProduct(v[3].Pos - v[0].Pos), 1e-3f);
				EXPECT_TRUE(((v[0].Pos + v[2].Pos) * 0.5f).equals(c.position, 1e-3f));
				if (c.axis == core::vector3df())
				{
					// In far mode the quad faces along the line to the centre of the box, not to
					// its own position. In the first case the box joins the starting cube with the
					// padded billboard, which puts its centre at (0, 19.5, 54.5) while the
					// billboard is at (0, 30, 100).
					EXPECT_TRUE(
					    parallel(quadNormal(Group, 0),
					             eye - (far ? Group->getBoundingBox().getCenter() : c.position)));
				}
			}
		}
	}

	TEST_F(BillboardGroup, PastSixteenBitIndicesEveryQuadKeepsItsOwnCorners)
	{
		// This makes 400,000 vertices, well past the 65,536 that 16-bit indices can name. The
		// billboards form a grid of 400 by 250, so neighbours have different centres and a corner
		// taken from another quad shows.
		const u32 count = 100000;
		for (u32 i = 0; i < count; ++i)
			Group->addBillboard({f32(i % 400), f32(i / 400), 0}, {0.5f, 0.5f});
		cameraAt({200, 125, -400}, {200, 125, 0});
		Group->updateBillboards();

		const scene::IMeshBuffer& buffer = Group->getMeshBuffer();
		ASSERT_EQ(4 * count, buffer.getVertexCount());
		ASSERT_EQ(6 * count, buffer.getIndexCount());
		ASSERT_EQ(video::EIT_32BIT, buffer.getIndexType());
		// getIndices() is typed for 16-bit indices whatever the buffer holds. The cast is right
		// only because the index type was asserted just above.
		const u32* indices = reinterpret_cast<const u32*>(buffer.getIndices());
		const video::S3DVertex* v = corners(Group, 0);
		const u32 pattern[6] = {0, 1, 2, 2, 3, 0};
		// Mistakes are counted and checked once at the end, so a systematic error does not print
		// hundreds of thousands of failures.
		u32 wrong = 0;
		for (u32 i = 0; i < count; ++i)
		{
			core::vector3df centre(0, 0, 0);
			for (u32 k = 0; k < 6; ++k)
			{
				const u32 index = indices[6 * i + k];
				wrong += index != 4 * i + pattern[k];
				// A bad index has already been counted; this test keeps it from reading beyond the
				// vertices.
				if (index < 4 * count)
					centre += v[index].Pos / 6.f;
			}
			// Corners 0 and 2 twice, 1 and 3 once: their mean is the quad's own centre.
			wrong += !centre.equals(Group->getBillboard(i).Position, 1e-2f);
		}
		EXPECT_EQ(0u, wrong);

		qeltest::frames(1, [] { qel::engine.smgr->drawAll(); });
		EXPECT_EQ(2 * count, qel::engine.driver->getPrimitiveCountDrawn());
	}

	//! The corners of billboard b as the group draws them, worked out step by step: unit
	//! directions across and along the view, the roll, then half the size either way.
	void referenceCorners(const CBillboardGroupSceneNode* g, const scene::ICameraSceneNode* cam,
	                      u32 index, core::vector3df out[4])
	{
		const core::matrix4& m = g->getAbsoluteTransformation();
		const core::vector3df p = cam->getAbsolutePosition();
		// Up comes from the camera node's own rotation, not from its target, so a rolled camera
		// rolls the free billboards with it.
		core::vector3df up(0, 1, 0);
		cam->getAbsoluteTransformation().rotateVect(up);
		up.normalize();
		// Returns the unit width direction, at right angles to both a and w. When these are
		// parallel their product vanishes, so a is tipped by half a unit along x, then along z in
		// case both lie along x. For a = (0, 1, 0) and w = (0, -1, 0), the first tip gives (0, 0,
		// -0.5), normalized to (0, 0, -1).
		auto across = [&](const core::vector3df& a, const core::vector3df& w) {
			for (const core::vector3df& tip :
			     {core::vector3df(0, 0, 0), core::vector3df(0.5f, 0, 0),
			      core::vector3df(0, 0, 0.5f)})
			{
				const core::vector3df h = (a + tip).crossProduct(w);
				if (h.getLengthSQ() > 1e-12f)
					return core::vector3df(h).normalize();
			}
			// Reached when w itself is zero, as with a near camera exactly on the billboard. A
			// free billboard then collapses onto its centre.
			return core::vector3df(0, 0, 0);
		};
		core::vector3df c = g->getBoundingBox().getCenter();
		m.transformVect(c);
		const f32 limit = g->getRadius() + g->getFarDistance();
		// Both sides are squared to spare a root, and a distance equal to the limit already counts
		// as far.
		const bool far = (p - c).getLengthSQ() >= limit * limit;

		const CBillboardGroupSceneNode::SBillboard& b = g->getBillboard(index);
		core::vector3df q = b.Position;
		m.transformVect(q);
		// Far billboards share one view direction, from the camera to the group's centre; a near
		// one gets its own.
		const core::vector3df w = (far ? c - p : q - p).normalize();
		core::vector3df h, v;
		if (b.HasAxis)
		{
			v = b.Axis;
			m.rotateVect(v);
			// The node's matrix also holds its scale, so the turned axis has to be brought back to
			// unit length or it would stretch the height.
			v.normalize();
			h = across(v, w);
		}
		else
		{
			h = across(up, w);
			// w and h are perpendicular unit vectors, so v is one too. With w = (0, 0, 1) and h =
			// (1, 0, 0) it is (0, 1, 0).
			v = w.crossProduct(h);
		}
		const f64 r = b.Roll * core::DEGTORAD64;
		// The size is used as it was given: the node's scale moves the centres apart but does not
		// widen the quads.
		const core::vector3df rh = (h * f32(cos(r)) + v * f32(sin(r))) * (b.Size.Width / 2);
		const core::vector3df rv = (v * f32(cos(r)) - h * f32(sin(r))) * (b.Size.Height / 2);
		out[0] = q - rh + rv;
		out[1] = q + rh + rv;
		out[2] = q + rh - rv;
		out[3] = q - rh - rv;
	}

	TEST_F(BillboardGroup, CornersMatchTheirStepByStepConstructionForManyViews)
	{
		// A group placed, turned and scaled, with a mix of sizes, rolls and axes.
		Group->setPosition({30, -5, 12});
		Group->setRotation({10, 35, -20});
		Group->setScale({2, 1.5f, 0.5f});
		Group->updateAbsolutePosition();
		std::srand(5);
		// Yields -1 to 1 in steps of 0.001. The fixed seed repeats the same group on each run with
		// the same library, and the expected corners are worked out from the stored billboards, so
		// no particular values matter.
		auto unit = [] { return f32(std::rand() % 2001 - 1000) / 1000.f; };
		for (u32 i = 0; i < 503; ++i)
		{
			const core::vector3df p(unit() * 60, unit() * 40, unit() * 60);
			const core::dimension2df size(1 + std::rand() % 8, 1 + std::rand() % 8);
			// Every third billboard has a random roll and every fourth an axis, so any twelve in a
			// row hold all four combinations. The axis has a y of 1 to 3 and therefore cannot be
			// zero.
			const f32 roll = i % 3 ? 0.f : unit() * 180;
			if (i % 4 == 0)
				Group->addBillboardWithAxis(p, size, {unit(), unit() + 2, unit()}, roll,
				                            video::SColor(255, i % 256, 0, 0));
			else
				Group->addBillboard(p, size, roll, video::SColor(255, i % 256, 0, 0));
		}

		const struct
		{
			core::vector3df camera, target, cameraRotation;
		} views[] = {
		    {{0, 20, -150}, {30, 0, 0}, {0, 0, 0}},      // near, from the front
		    {{80, 90, 70}, {30, -5, 12}, {0, 0, 0}},     // near, from above at a slant
		    {{30, 300, 12}, {30, -5, 12}, {0, 0, 0}},    // straight above the centre
		    {{20, 10, 15}, {25, 0, 0}, {0, 0, 30}},      // inside the group, camera rolled
		    {{900, 200, -700}, {30, -5, 12}, {0, 0, 0}}, // far
		    {{30, -900, 12}, {30, -5, 12}, {0, 0, 0}},   // far, straight below
		};
		for (const auto& view : views)
		{
			SCOPED_TRACE(view.camera.X);
			scene::ICameraSceneNode* cam = cameraAt(view.camera, view.target);
			// The camera is shared by the views, so each one sets its rotation, zero included;
			// otherwise the roll of 30 degrees would carry over into the far views.
			cam->setRotation(view.cameraRotation);
			cam->updateAbsolutePosition();
			Group->setFarDistance(Group->getFarDistance()); // every view starts afresh
			Group->updateBillboards();
			u32 wrong = 0;
			for (u32 i = 0; i < Group->getBillboardCount(); ++i)
			{
				core::vector3df expected[4];
				referenceCorners(Group, cam, i, expected);
				for (u32 k = 0; k < 4; ++k)
					if (!corners(Group, i)[k].Pos.equals(expected[k], 2e-3f))
					{
						// At most three corners are named for each view; the count still covers
						// them all.
						if (++wrong < 4)
							ADD_FAILURE() << "billboard " << i << " corner " << k;
					}
			}
			EXPECT_EQ(0u, wrong);
		}
	}

	class BillboardGroupPicture : public qeltest::OpenGLDeviceTest
	{
	};

	TEST_F(BillboardGroupPicture, NearAndFarGroupsShowTheirColours)
	{
		// The near group has a radius of about 46 and its camera is about 102 away, inside the
		// limit of about 302. The far one has a radius of about 182 and is seen from about 504,
		// beyond its limit of about 438. Spacing and size grow along with the distance, so the
		// quads stay large enough to sample.
		const struct
		{
			const char* name;
			core::vector3df camera;
			f32 spacing, size;
		} cases[] = {
		    {"billboardgroup_near.png", {0, 20, -100}, 20, 15},
		    {"billboardgroup_far.png", {0, 100, -500}, 80, 60},
		};
		for (const auto& c : cases)
		{
			SCOPED_TRACE(c.name);
			CBillboardGroupSceneNode* group = new CBillboardGroupSceneNode(
			    qel::engine.smgr->getRootSceneNode(), qel::engine.smgr, -1);
			// Lighting is switched off so that the vertex colours reach the screen unchanged; the
			// scene has no lights.
			group->getMaterial(0).Lighting = false;
			group->addBillboard({-c.spacing, 0, 0}, {c.size, c.size}, 0,
			                    video::SColor(255, 255, 0, 0));
			group->addBillboard({c.spacing, 0, 0}, {c.size, c.size}, 45,
			                    video::SColor(255, 0, 255, 0));
			group->addBillboardWithAxis({0, c.spacing, 0}, {c.size, c.size}, {0, 1, 0}, 0,
			                            video::SColor(255, 0, 0, 255));
			scene::ICameraSceneNode* camera =
			    qel::engine.smgr->addCameraSceneNode(0, c.camera, {0, 0, 0});

			qeltest::frames(
			    3, [] { qel::engine.smgr->drawAll(); }, 40, 40, 40);
			const xwin::Image shot = qeltest::grabWindow(c.name);
			ASSERT_FALSE(shot.empty());

			scene::ISceneCollisionManager* coll = qel::engine.smgr->getSceneCollisionManager();
			// Projects a world point through the camera and reads the window's pixel there. It is
			// used after the frames, when the camera's matrices match the picture.
			auto pixelAt = [&](const core::vector3df& p) {
				const core::position2di s = coll->getScreenCoordinatesFrom3DPosition(p, camera);
				return shot.at(s.X, s.Y);
			};
			EXPECT_TRUE(qeltest::near(pixelAt({-c.spacing, 0, 0}), 0xff0000));
			EXPECT_TRUE(qeltest::near(pixelAt({c.spacing, 0, 0}), 0x00ff00));
			EXPECT_TRUE(qeltest::near(pixelAt({0, c.spacing, 0}), 0x0000ff));
			// The mirror image of the blue billboard's place holds nothing, so the background, 40
			// or 0x28 in each channel, must show.
			EXPECT_TRUE(qeltest::near(pixelAt({0, -c.spacing, 0}), 0x282828));
			EXPECT_TRUE(qeltest::near(shot.at(2, 2), 0x282828));

			// Two references have to go, the scene's and the one from new, so that the next case
			// starts without this group. The camera belongs to the scene alone, so removing it is
			// enough.
			group->remove();
			group->drop();
			camera->remove();
		}
	}

	TEST_F(BillboardGroupPicture, SeenFromStraightAboveAndPastSixteenBitIndices)
	{
		CBillboardGroupSceneNode* group = new CBillboardGroupSceneNode(
		    qel::engine.smgr->getRootSceneNode(), qel::engine.smgr, -1);
		group->getMaterial(0).Lighting = false;
		// 16,384 billboards fill 16-bit indices; they sit out of sight below the ground.
		for (u32 i = 0; i < 16384; ++i)
			group->addBillboard({0, -1000, 0}, {1, 1}, 0, video::SColor(255, 255, 255, 255));
		// These two start at vertices 65,536 and 65,540. Cut to 16 bits, their indices would
		// become 0 and 4 and draw hidden quads instead of the coloured ones.
		group->addBillboard({-20, 0, 0}, {16, 16}, 0, video::SColor(255, 255, 0, 0));
		group->addBillboard({20, 0, 0}, {16, 16}, 0, video::SColor(255, 0, 255, 0));
		scene::ICameraSceneNode* camera =
		    qel::engine.smgr->addCameraSceneNode(0, {0, 100, 0}, {0, 0, 0});

		qeltest::frames(
		    3, [] { qel::engine.smgr->drawAll(); }, 40, 40, 40);
		const xwin::Image shot = qeltest::grabWindow("billboardgroup_above.png");
		ASSERT_FALSE(shot.empty());
		scene::ISceneCollisionManager* coll = qel::engine.smgr->getSceneCollisionManager();
		auto pixelAt = [&](const core::vector3df& p) {
			const core::position2di s = coll->getScreenCoordinatesFrom3DPosition(p, camera);
			return shot.at(s.X, s.Y);
		};
		// Whole quads at their size: centre and points 6 units out along both ground axes.
		for (const core::vector3df& d :
		     {core::vector3df(0, 0, 0), core::vector3df(6, 0, 6), core::vector3df(-6, 0, -6)})
		{
			EXPECT_TRUE(qeltest::near(pixelAt(core::vector3df(-20, 0, 0) + d), 0xff0000));
			EXPECT_TRUE(qeltest::near(pixelAt(core::vector3df(20, 0, 0) + d), 0x00ff00));
		}
		// The quad reaches 8 units from its centre, so 10 units out must already be background; a
		// quad drawn too large fails here.
		EXPECT_TRUE(qeltest::near(pixelAt({-20, 0, 10}), 0x282828));
		EXPECT_TRUE(qeltest::near(pixelAt({0, 0, 0}), 0x282828));
		group->remove();
		group->drop();
	}

	class BillboardGroupSoftware : public qeltest::SoftwareDeviceTest
	{
	};

	// The same group past the 16-bit limit, on the software driver: the last two billboards must
	// still appear in their own places and colours.
	TEST_F(BillboardGroupSoftware, PastSixteenBitIndicesOnADriverWithout32BitOnes)
	{
		CBillboardGroupSceneNode* group = new CBillboardGroupSceneNode(
		    qel::engine.smgr->getRootSceneNode(), qel::engine.smgr, -1);
		group->getMaterial(0).Lighting = false;
		group->getMaterial(0).BackfaceCulling = false;
		for (u32 i = 0; i < 16384; ++i)
			group->addBillboard({0, -1000, 0}, {1, 1}, 0, video::SColor(255, 255, 255, 255));
		group->addBillboard({-20, 0, 0}, {16, 16}, 0, video::SColor(255, 255, 0, 0));
		group->addBillboard({20, 0, 0}, {16, 16}, 0, video::SColor(255, 0, 255, 0));
		// Seen level from 100 units away, the filler billboards 1000 units down lie far outside
		// the view.
		scene::ICameraSceneNode* camera =
		    qel::engine.smgr->addCameraSceneNode(0, {0, 0, -100}, {0, 0, 0});
		qeltest::frames(
		    2, [] { qel::engine.smgr->drawAll(); }, 40, 40, 40);
		const xwin::Image shot = qeltest::grabWindow("billboardgroup_software.png");
		ASSERT_FALSE(shot.empty());
		scene::ISceneCollisionManager* coll = qel::engine.smgr->getSceneCollisionManager();
		auto pixelAt = [&](const core::vector3df& p) {
			const core::position2di s = coll->getScreenCoordinatesFrom3DPosition(p, camera);
			return shot.at(s.X, s.Y);
		};
		// The colours are compared with an explicit tolerance of 24 here, where the OpenGL
		// pictures use the helper's default.
		EXPECT_TRUE(qeltest::near(pixelAt({-20, 0, 0}), 0xff0000, 24));
		EXPECT_TRUE(qeltest::near(pixelAt({20, 0, 0}), 0x00ff00, 24));
		EXPECT_TRUE(qeltest::near(pixelAt({0, 0, 0}), 0x282828, 24));
		group->remove();
		group->drop();
	}
} // namespace
