// Occlusion queries on OpenGL, counted against what the window shows; refused on the software
// renderer, which has none.
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "qeltest.h"

using namespace irr;
using qeltest::near;

namespace
{
	//! A 4 x 4 texture, all red.
	QEL_HANDLE red()
	{
		const QEL_HANDLE t = QelCreateTexture("red", 4, 4, ECF_A8R8G8B8);
		auto* pixels = static_cast<u32*>(QelLockTexture(t));
		for (int i = 0; pixels && i < 16; ++i)
			pixels[i] = 0xffff0000;
		QelUnlockTexture(t);
		return t;
	}

	class Occlusion : public qeltest::OpenGLDeviceTest
	{
	protected:
		//! An unlit red sphere of radius 10 at z 60 and, unless hidden, a white wall at z 20
		//! in front of it, seen from the origin.
		void SetUp() override
		{
			OpenGLDeviceTest::SetUp();
			Sphere = QelAddSphereSceneNode(10, 64);
			QelSetNodePosition(Sphere, 0, 0, 60);
			QelSetNodeMaterialFlag(Sphere, QEL_EMF_LIGHTING, 0);
			QelSetNodeMaterialTexture(Sphere, red(), 0);
			Wall = QelAddCubeSceneNode(30);
			QelSetNodePosition(Wall, 0, 0, 35);
			QelSetNodeMaterialFlag(Wall, QEL_EMF_LIGHTING, 0);
			QelAddCamera(0, 0, 0, 0, 0, 100);
		}

		//! Frames with the queries run invisibly after the scene and their counts fetched (two:
		//! the window shows a frame once the next has begun).
		void frameWithQueries(QEL_HANDLE runOnly = 0)
		{
			qeltest::frames(2, [&] {
				QelDrawScene();
				QelRunOcclusionQuery(runOnly, 0);
				QelUpdateOcclusionQuery(runOnly, 1);
			});
		}

		//! Pixels of the window in the sphere's red.
		int redPixels()
		{
			const xwin::Image shot = qeltest::grabWindow("occlusion.png");
			int n = 0;
			for (uint32_t p : shot.pixels)
				n += near(p, 0xff0000, 30);
			return n;
		}

		QEL_HANDLE Sphere = 0, Wall = 0;
	};

	TEST_F(Occlusion, AHiddenNodeCountsNoPixelsAndAVisibleOneItsArea)
	{
		EXPECT_EQ(-1, QelGetOcclusionQueryResult(Sphere)) << "no query yet";
		ASSERT_EQ(1, QelAddOcclusionQuery(Sphere, 0));
		EXPECT_EQ(-1, QelGetOcclusionQueryResult(Sphere)) << "not run yet";
		frameWithQueries();
		EXPECT_EQ(0, QelGetOcclusionQueryResult(Sphere));
		EXPECT_EQ(0, redPixels()) << "the wall hides the sphere";

		QelSetNodeVisibility(Wall, 0);
		frameWithQueries();
		const int shown = redPixels();
		ASSERT_GT(shown, 500);
		// The query draws the same sphere: its count is what the window shows.
		EXPECT_NEAR(shown, QelGetOcclusionQueryResult(Sphere), shown / 50);
	}

	TEST_F(Occlusion, TheQueryRunsInvisiblyUnlessAsked)
	{
		ASSERT_EQ(1, QelAddOcclusionQuery(Sphere, 0));
		QelSetNodeVisibility(Wall, 0);
		// Once drawn, so that the sphere's world place is known: hidden nodes are not moved.
		qeltest::frames(1, [] { QelDrawScene(); });
		QelSetNodeVisibility(Sphere, 0);
		frameWithQueries();
		EXPECT_GT(QelGetOcclusionQueryResult(Sphere), 500) << "counted while not drawn";
		EXPECT_EQ(0, redPixels()) << "an invisible query leaves the picture alone";
		qeltest::frames(2, [&] {
			QelDrawScene();
			QelRunOcclusionQuery(Sphere, 1);
			QelUpdateOcclusionQuery(Sphere, 1);
		});
		EXPECT_GT(redPixels(), 500) << "a visible query draws its geometry";
	}

	TEST_F(Occlusion, ACallersMeshStandsInAndRemovalForgetsTheCount)
	{
		QelSetNodeVisibility(Wall, 0);
		ASSERT_EQ(1, QelAddOcclusionQuery(Sphere, 0));
		frameWithQueries();
		const int whole = QelGetOcclusionQueryResult(Sphere);
		ASSERT_GT(whole, 500);
		// A flat square of 4 x 4 units in the sphere's place, turned to face the camera.
		const QEL_HANDLE square = QelAddHillPlaneMesh("square", 2, 2, 2, 2, 0, 0, 0, 0, 1, 1);
		QelSetNodeRotation(Sphere, 270, 0, 0);
		ASSERT_EQ(1, QelAddOcclusionQuery(Sphere, square));
		frameWithQueries();
		const int stand = QelGetOcclusionQueryResult(Sphere);
		EXPECT_GT(stand, 20);
		EXPECT_LT(stand, whole / 4) << "the square, not the sphere, was counted";
		QelRemoveOcclusionQuery(Sphere);
		EXPECT_EQ(-1, QelGetOcclusionQueryResult(Sphere));
		QelRemoveOcclusionQuery(Sphere); // nothing left to remove: no harm
	}

	TEST_F(Occlusion, NodesWithoutAMeshNeedOne)
	{
		const QEL_HANDLE empty = QelAddBillBoardToScene(10, 10, 0, 0, 60);
		const std::string out =
		    qeltest::captureOutput([&] { EXPECT_EQ(0, QelAddOcclusionQuery(empty, 0)); });
		EXPECT_NE(std::string::npos, out.find("QelAddOcclusionQuery: ")) << out;
	}

	class SoftwareOcclusion : public qeltest::SoftwareDeviceTest
	{
	};

	TEST_F(SoftwareOcclusion, RefusedWithoutQueriesAndNothingIsKnown)
	{
		const QEL_HANDLE sphere = QelAddSphereSceneNode(10, 16);
		const std::string out =
		    qeltest::captureOutput([&] { EXPECT_EQ(0, QelAddOcclusionQuery(sphere, 0)); });
		EXPECT_NE(std::string::npos, out.find("QelAddOcclusionQuery: the driver has no")) << out;
		qeltest::frames(1, [&] {
			QelDrawScene();
			QelRunOcclusionQuery(0, 0);
			QelUpdateOcclusionQuery(0, 1);
		});
		EXPECT_EQ(-1, QelGetOcclusionQueryResult(sphere));
	}
} // namespace
