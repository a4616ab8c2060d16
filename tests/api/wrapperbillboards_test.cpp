// Billboard groups through the flat functions: creation and ownership, indices and colours,
// removal, failure values, shading and the far margin, and what OpenGL draws.
#include "qelbind/CBillboardGroupSceneNode.h"
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "qeltest.h"

using namespace irr;
using scene::CBillboardGroupSceneNode;

namespace
{
	// Gives null when the node is of another kind. The tests dereference the result directly, so
	// they pass only handles of real groups.
	CBillboardGroupSceneNode* group(QEL_HANDLE handle)
	{
		return dynamic_cast<CBillboardGroupSceneNode*>(qel::object<scene::ISceneNode>(handle));
	}

	// Each billboard owns four consecutive vertices, so billboard 2 starts at vertex 8. The
	// pointer goes straight into the group's buffer: fetch it again after billboards are added or
	// removed, since their places shift.
	const video::S3DVertex* corners(QEL_HANDLE handle, u32 billboard)
	{
		return static_cast<const video::S3DVertex*>(group(handle)->getMeshBuffer().getVertices()) +
		       4 * billboard;
	}

	// Origin, no rotation and unit scale, so under the scene root the group's local coordinates
	// equal world coordinates.
	QEL_HANDLE addGroup(QEL_HANDLE parent = 0)
	{
		return QelAddBillboardGroup(parent, -1, 0, 0, 0, 0, 0, 0, 1, 1, 1);
	}

	class Billboards : public qeltest::NullDeviceTest
	{
	};

	TEST_F(Billboards, GroupIsANodeUnderItsParentWithTheLibrarysReference)
	{
		// Parent 0 means the scene root. Position, rotation and scale all differ, so arguments
		// passed on in the wrong order would be noticed.
		const QEL_HANDLE root = QelAddBillboardGroup(0, 7, 1, 2, 3, 0, 90, 0, 2, 2, 2);
		ASSERT_NE(0u, root);
		CBillboardGroupSceneNode* node = group(root);
		ASSERT_NE(nullptr, node);
		EXPECT_EQ(qel::engine.smgr->getRootSceneNode(), node->getParent());
		EXPECT_EQ(7, node->getID());
		EXPECT_EQ(core::vector3df(1, 2, 3), node->getPosition());
		EXPECT_EQ(core::vector3df(0, 90, 0), node->getRotation());
		EXPECT_EQ(core::vector3df(2, 2, 2), node->getScale());
		EXPECT_EQ(0, QelGetBillboardGroupCount(root));
		// Only the scene graph's reference, as for the engine's nodes.
		EXPECT_EQ(1, node->getReferenceCount());

		const QEL_HANDLE child = addGroup(root);
		EXPECT_EQ(node, group(child)->getParent());

		// Removed from the scene, the group ends unless someone else holds it.
		CBillboardGroupSceneNode* held = group(child);
		// The extra reference keeps the node alive past its removal: the count goes from 1 to 2
		// here, back to 1 when the scene lets go, and the drop below ends it.
		held->grab();
		QelRemoveNode(child);
		EXPECT_EQ(1, held->getReferenceCount()) << "only the test's own reference is left";
		held->drop();
	}

	TEST_F(Billboards, AddsReturnIndicesAndKeepWhatWasGiven)
	{
		const QEL_HANDLE g = addGroup();
		// Each row holds the arguments for one add and, in color, what the group should have
		// stored. In the last row 456 becomes 200, 513 becomes 1, -1 becomes 255 and 0x1234
		// becomes 0x34.
		const struct
		{
			bool axis;
			core::vector3df position;
			f32 width, height, roll;
			int alpha, red, green, blue;
			video::SColor color;
		} cases[] = {
		    {false, {1, 2, 3}, 4, 5, 30, 255, 10, 20, 30, {255, 10, 20, 30}},
		    {true, {-4, 0, 2}, 2, 8, 0, 128, 0, 255, 0, {128, 0, 255, 0}},
		    // Colour components read their low byte only.
		    {false, {0, 0, 0}, 1, 1, -45, 256 + 200, 512 + 1, -1, 0x1234, {200, 1, 255, 0x34}},
		};
		for (int i = 0; i < 3; ++i)
		{
			const auto& c = cases[i];
			// The axis variant takes three more floats, the axis 0, 2, 0, between the height and
			// the roll.
			const int index =
			    c.axis
			        ? QelAddAxisBillboardToGroup(g, c.position.X, c.position.Y, c.position.Z,
			                                     c.width, c.height, 0, 2, 0, c.roll, c.alpha, c.red,
			                                     c.green, c.blue)
			        : QelAddBillboardToGroup(g, c.position.X, c.position.Y, c.position.Z, c.width,
			                                 c.height, c.roll, c.alpha, c.red, c.green, c.blue);
			// Indices count up from 0 in the order of adding, whichever of the two calls was used.
			EXPECT_EQ(i, index);
		}
		// Stops the test if the count is off, because the loop below reads billboards 0 to 2
		// without further checks.
		ASSERT_EQ(3, QelGetBillboardGroupCount(g));
		for (u32 i = 0; i < 3; ++i)
		{
			SCOPED_TRACE(i);
			const auto& c = cases[i];
			const CBillboardGroupSceneNode::SBillboard& b = group(g)->getBillboard(i);
			EXPECT_EQ(c.position, b.Position);
			EXPECT_EQ(core::dimension2df(c.width, c.height), b.Size);
			EXPECT_EQ(c.roll, b.Roll);
			EXPECT_EQ(c.axis, b.HasAxis);
			// The axis keeps its length of 2, so it is stored without being normalised; a
			// billboard without an axis reads as zero.
			EXPECT_EQ(c.axis ? core::vector3df(0, 2, 0) : core::vector3df(0, 0, 0), b.Axis);
			EXPECT_EQ(c.color, b.Color);
			// The colour has to be on all four corners, or the quad would be drawn with a
			// gradient.
			for (u32 k = 0; k < 4; ++k)
				EXPECT_EQ(c.color, corners(g, i)[k].Color);
		}
	}

	TEST_F(Billboards, FailureValuesForNoGroupAnotherNodeAndNoSuchBillboard)
	{
		// A valid scene node of the wrong kind: the calls have to check the type and not only for
		// 0.
		const QEL_HANDLE cube =
		    qel::handle<scene::ISceneNode>(qel::engine.smgr->addCubeSceneNode());
		for (const QEL_HANDLE h : {QEL_HANDLE(0), cube})
		{
			SCOPED_TRACE(h);
			EXPECT_EQ(-1, QelAddBillboardToGroup(h, 0, 0, 0, 1, 1, 0, 255, 255, 255, 255));
			EXPECT_EQ(-1,
			          QelAddAxisBillboardToGroup(h, 0, 0, 0, 1, 1, 0, 1, 0, 0, 255, 255, 255, 255));
			EXPECT_EQ(0, QelRemoveBillboardFromGroup(h, 0));
			EXPECT_EQ(0, QelGetBillboardGroupCount(h));
			EXPECT_EQ(0, QelSetBillboardGroupColor(h, 0, 255, 255, 255, 255));
			// These five return nothing, so the check is simply that they come back when there is
			// no group to work on.
			QelClearBillboardGroup(h);
			QelUpdateBillboardGroup(h);
			QelSetBillboardGroupShadows(h, 0, -1, 0, 1, 0.5f);
			QelResetBillboardGroupShadows(h);
			QelSetBillboardGroupFarDistance(h, 10);
		}

		const QEL_HANDLE g = addGroup();
		ASSERT_EQ(0, QelAddBillboardToGroup(g, 0, 0, 0, 1, 1, 0, 255, 1, 2, 3));
		// One below the range, one past the end of a group holding a single billboard, and a huge
		// value. Four times 1 << 30 is 2^32, which wraps to 0 in 32 bits, so an offset computed
		// before the range check would land on billboard 0.
		for (const int index : {-1, 1, 1 << 30})
		{
			SCOPED_TRACE(index);
			EXPECT_EQ(0, QelRemoveBillboardFromGroup(g, index));
			EXPECT_EQ(0, QelSetBillboardGroupColor(g, index, 255, 255, 255, 255));
		}
		EXPECT_EQ(1, QelGetBillboardGroupCount(g));
		// The refused calls must leave the one billboard and its colour as they were.
		EXPECT_EQ(video::SColor(255, 1, 2, 3), corners(g, 0)[0].Color);
	}

	TEST_F(Billboards, RemovalMovesLaterBillboardsDownAndClearEmptiesTheGroup)
	{
		const QEL_HANDLE g = addGroup();
		// The red component carries the billboard's original number and x is ten times that
		// number, so each one can be recognised after the indices have moved.
		for (int i = 0; i < 4; ++i)
			ASSERT_EQ(i, QelAddBillboardToGroup(g, 10.f * i, 0, 0, 2, 2, 0, 255, i, 0, 0));
		scene::ICameraSceneNode* camera =
		    qel::engine.smgr->addCameraSceneNode(0, {15, 0, -50}, {15, 0, 0});
		// No frame is drawn in this test, so the camera's absolute position is brought up to date
		// by hand before the group turns towards it.
		camera->updateAbsolutePosition();

		EXPECT_EQ(1, QelRemoveBillboardFromGroup(g, 1));
		ASSERT_EQ(3, QelGetBillboardGroupCount(g));
		// Held across the later removal and the clear, which therefore have to change this same
		// buffer in place.
		const scene::IMeshBuffer& buffer = group(g)->getMeshBuffer();
		// Three billboards at four vertices and six indices each: 12 and 18.
		EXPECT_EQ(12u, buffer.getVertexCount());
		EXPECT_EQ(18u, buffer.getIndexCount());
		// Original numbers of the billboards left after number 1 went; the position in this array
		// is the new index.
		const int remaining[3] = {0, 2, 3};
		for (u32 i = 0; i < 3; ++i)
		{
			SCOPED_TRACE(i);
			EXPECT_EQ(core::vector3df(10.f * remaining[i], 0, 0),
			          group(g)->getBillboard(i).Position);
			EXPECT_EQ(u32(remaining[i]), corners(g, i)[0].Color.getRed());
			// The first index of quad i must point at vertex 4 * i. Had the old values been kept,
			// the quad now at 1 would still start at vertex 8 instead of 4.
			EXPECT_EQ(4 * i, u32(buffer.getIndices()[6 * i]));
		}
		// The corners drawn next are the remaining billboards' own.
		QelUpdateBillboardGroup(g);
		for (u32 i = 0; i < 3; ++i)
		{
			const video::S3DVertex* v = corners(g, i);
			// Corners 0 and 2 lie diagonally opposite, so their midpoint is the billboard's centre
			// whichever way the quad is turned.
			EXPECT_TRUE(((v[0].Pos + v[2].Pos) * 0.5f).equals({10.f * remaining[i], 0, 0}, 1e-4f))
			    << i;
		}
		// The box shrinks back around what is left.
		EXPECT_EQ(core::aabbox3df(-2, -2, -2, 32, 2, 2), group(g)->getBoundingBox());
		// Index 2 is by now the billboard created at x = 30, so the right edge of the box comes in
		// from 32 to 22.
		EXPECT_EQ(1, QelRemoveBillboardFromGroup(g, 2));
		EXPECT_EQ(core::aabbox3df(-2, -2, -2, 22, 2, 2), group(g)->getBoundingBox());

		QelClearBillboardGroup(g);
		EXPECT_EQ(0, QelGetBillboardGroupCount(g));
		EXPECT_EQ(0u, buffer.getVertexCount());
		EXPECT_EQ(0u, buffer.getIndexCount());
		// With no billboards left the box is a cube from -1 to 1, not the last extent.
		EXPECT_EQ(core::aabbox3df(-1, -1, -1, 1, 1, 1), group(g)->getBoundingBox());
		// After a clear, indices start from 0 again.
		EXPECT_EQ(0, QelAddBillboardToGroup(g, 0, 0, 0, 1, 1, 0, 255, 255, 255, 255));
	}

	TEST_F(Billboards, ShadowsStayOnForLaterBillboardsUntilReset)
	{
		const QEL_HANDLE g = addGroup();
		ASSERT_EQ(0, QelAddBillboardToGroup(g, 0, 10, 0, 1, 1, 0, 200, 100, 60, 250));
		// The light points straight down and the billboard sits above the group's origin, so it
		// keeps its full colour.
		QelSetBillboardGroupShadows(g, 0, -1, 0, 1, 0.5f);
		EXPECT_EQ(video::SColor(200, 100, 60, 250), corners(g, 0)[0].Color); // lit from above

		// Side-on and below, added and recoloured while the shading is on: shaded too.
		ASSERT_EQ(1, QelAddBillboardToGroup(g, 10, 0, 0, 1, 1, 0, 200, 100, 60, 250));
		ASSERT_EQ(2, QelAddAxisBillboardToGroup(g, 0, -10, 0, 1, 1, 0, 1, 0, 0, 200, 100, 60, 250));
		EXPECT_EQ(1, QelSetBillboardGroupColor(g, 0, 255, 20, 40, 60));
		// Shading goes by where a billboard lies from the group's origin: above keeps everything,
		// side-on keeps half (100, 60, 250 become 50, 30, 125), below turns black. Alpha stays at
		// 200 throughout.
		const video::SColor shaded[3] = {{255, 20, 40, 60}, {200, 50, 30, 125}, {200, 0, 0, 0}};
		for (u32 i = 0; i < 3; ++i)
			for (u32 k = 0; k < 4; ++k)
				EXPECT_EQ(shaded[i], corners(g, i)[k].Color) << i << "," << k;

		// The unshaded colours come back, so shading must not overwrite the stored ones. The
		// billboard added next lies below the origin, where it would be black if the shading were
		// still on.
		QelResetBillboardGroupShadows(g);
		ASSERT_EQ(3, QelAddBillboardToGroup(g, 0, -10, 0, 1, 1, 0, 255, 9, 9, 9));
		const video::SColor own[4] = {
		    {255, 20, 40, 60}, {200, 100, 60, 250}, {200, 100, 60, 250}, {255, 9, 9, 9}};
		for (u32 i = 0; i < 4; ++i)
			EXPECT_EQ(own[i], corners(g, i)[0].Color) << i;
	}

	TEST_F(Billboards, FarDistanceDecidesWhenAllFaceOneWay)
	{
		const QEL_HANDLE g = addGroup();
		QelAddBillboardToGroup(g, -5, 0, 0, 1, 1, 0, 255, 255, 255, 255);
		QelAddBillboardToGroup(g, 5, 0, 0, 1, 1, 0, 255, 255, 255, 255);
		scene::ICameraSceneNode* camera =
		    qel::engine.smgr->addCameraSceneNode(0, {0, 0, -300}, {0, 0, 0});
		camera->updateAbsolutePosition();
		// The quad's normal, from the two edges that meet at corner 0, scaled to length 1 so that
		// two quads can be compared. It fetches the corners on each call and so sees the latest
		// update.
		auto facing = [&](u32 i) {
			const video::S3DVertex* v = corners(g, i);
			return (v[1].Pos - v[0].Pos).crossProduct(v[3].Pos - v[0].Pos).normalize();
		};

		// 300 from a group of radius below 10: far by default, both quads face +Z.
		QelUpdateBillboardGroup(g);
		EXPECT_TRUE(facing(0).equals(facing(1), 1e-6f));
		// A margin of 1000 makes the same camera near: each quad faces the camera on its own,
		// at once, without waiting for the camera to move.
		QelSetBillboardGroupFarDistance(g, 1000);
		EXPECT_EQ(1000.f, group(g)->getFarDistance());
		QelUpdateBillboardGroup(g);
		// The billboards stand at x = -5 and 5 with the camera between them at x = 0, so quads
		// facing it one by one have to differ in direction.
		EXPECT_FALSE(facing(0).equals(facing(1), 1e-4f));
	}

	TEST_F(Billboards, AGroupChangedInFarModeDrawsItsNewBillboardsAtOnce)
	{
		const QEL_HANDLE g = addGroup();
		QelAddBillboardToGroup(g, 0, 0, 0, 2, 2, 0, 255, 255, 255, 255);
		scene::ICameraSceneNode* camera =
		    qel::engine.smgr->addCameraSceneNode(0, {0, 0, -500}, {0, 0, 0});
		camera->updateAbsolutePosition();
		// This first update, seen from 500 away, gives the group far-mode corners for the camera
		// position that the second update meets again.
		QelUpdateBillboardGroup(g);
		// The camera stays put: far mode would keep its corners, but the new billboard has
		// none yet.
		ASSERT_EQ(1, QelAddBillboardToGroup(g, 4, 0, 0, 2, 2, 0, 255, 255, 255, 255));
		QelUpdateBillboardGroup(g);
		// Fetched after the second update, since the add has changed the buffer.
		const video::S3DVertex* v = corners(g, 1);
		// Corners 1 and 3 are the neighbours of corner 0, so the two distances are the quad's
		// sides, both 2 as given.
		EXPECT_NEAR(2.f, v[0].Pos.getDistanceFrom(v[1].Pos), 1e-4f);
		EXPECT_NEAR(2.f, v[0].Pos.getDistanceFrom(v[3].Pos), 1e-4f);
	}

	// ------------------------------------------------------------------ pictures

	class BillboardsPicture : public qeltest::OpenGLDeviceTest
	{
	};

	TEST_F(BillboardsPicture, FlatCallsBuildRecolourRemoveAndDropAGroup)
	{
		// The group stands at y = 10, so the billboards added at y = 0 appear at world height 10
		// and the one at 25 appears at 35, which are the points sampled below.
		const QEL_HANDLE g = QelAddBillboardGroup(0, -1, 0, 10, 0, 0, 0, 0, 1, 1, 1);
		// Without lighting the vertex colours reach the screen unchanged and can be compared with
		// exact values.
		QelSetNodeMaterialFlag(g, QEL_EMF_LIGHTING, 0);
		QelAddBillboardToGroup(g, -30, 0, 0, 20, 20, 0, 255, 255, 0, 0);
		QelAddBillboardToGroup(g, 30, 0, 0, 20, 20, 45, 255, 0, 255, 0);
		QelAddAxisBillboardToGroup(g, 0, 25, 0, 20, 20, 0, 1, 0, 0, 255, 0, 0, 255);
		const QEL_HANDLE camera = QelAddCamera(0, 30, -120, 0, 10, 0);
		ASSERT_NE(0u, camera);

		auto shoot = [&](const char* name) {
			for (int i = 0; i < 3; ++i)
			{
				// 40 is 0x28, so wherever nothing is drawn the picture shows 0x282828.
				QelBeginScene(40, 40, 40);
				QelDrawScene();
				QelEndScene();
			}
			return qeltest::grabWindow(name);
		};
		// Projects a world point through the active camera and reads the pixel there. It needs no
		// node at that point, so it also serves to show that a billboard has gone.
		auto at = [&](const xwin::Image& shot, const core::vector3df& p) {
			const core::position2di s =
			    qel::engine.smgr->getSceneCollisionManager()->getScreenCoordinatesFrom3DPosition(p);
			return shot.at(s.X, s.Y);
		};

		xwin::Image shot = shoot("billboards_flat.png");
		// An empty picture has no pixels to sample, so the test ends here.
		ASSERT_FALSE(shot.empty());
		EXPECT_TRUE(qeltest::near(at(shot, {-30, 10, 0}), 0xff0000));
		EXPECT_TRUE(qeltest::near(at(shot, {30, 10, 0}), 0x00ff00));
		EXPECT_TRUE(qeltest::near(at(shot, {0, 35, 0}), 0x0000ff));
		// The gap in the middle: red ends at x = -20, green starts at about 16 even when rolled by
		// 45 degrees, and blue lies higher up.
		EXPECT_TRUE(qeltest::near(at(shot, {0, 10, 0}), 0x282828));

		// Red goes; green (now index 0) turns yellow; blue is shaded to half by the light.
		EXPECT_EQ(1, QelRemoveBillboardFromGroup(g, 0));
		EXPECT_EQ(1, QelSetBillboardGroupColor(g, 0, 255, 255, 255, 0));
		// With 0 and 0.5 as the last arguments both billboards come out at half strength wherever
		// they lie: 255 becomes 127, or 0x7f, giving 0x7f7f00 for yellow and 0x00007f for blue.
		QelSetBillboardGroupShadows(g, 1, 0, 0, 0, 0.5f);
		shot = shoot("billboards_flat_changed.png");
		// The red billboard's old place shows the background again.
		EXPECT_TRUE(qeltest::near(at(shot, {-30, 10, 0}), 0x282828));
		EXPECT_TRUE(qeltest::near(at(shot, {30, 10, 0}), 0x7f7f00));
		EXPECT_TRUE(qeltest::near(at(shot, {0, 35, 0}), 0x00007f));

		QelRemoveNode(g);
		shot = shoot("billboards_flat_removed.png");
		EXPECT_TRUE(qeltest::near(at(shot, {30, 10, 0}), 0x282828));
		EXPECT_TRUE(qeltest::near(at(shot, {0, 35, 0}), 0x282828));
	}
} // namespace
