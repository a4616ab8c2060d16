// The blend-operation material flag on OpenGL, read from what the window shows.
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "qeltest.h"

using namespace irr;
using qeltest::near;

namespace
{
	class BlendOperation : public qeltest::OpenGLDeviceTest
	{
	protected:
		//! An unlit cube at x with a red texture.
		QEL_HANDLE redCube(float x, float y)
		{
			const QEL_HANDLE cube = QelAddCubeSceneNode(10);
			QelSetNodePosition(cube, x, y, 0);
			QelSetNodeMaterialFlag(cube, QEL_EMF_LIGHTING, 0);
			QelSetNodeMaterialTexture(cube, Red, 0);
			return cube;
		}

		void SetUp() override
		{
			OpenGLDeviceTest::SetUp();
			video::IImage* image =
			    qel::engine.driver->createImage(video::ECF_A8R8G8B8, core::dimension2du(4, 4));
			image->fill(video::SColor(255, 255, 0, 0));
			Red = qel::handle(qel::engine.driver->addTexture("red", image));
			image->drop();
			QelAddCamera(0, 0, -40, 0, 0, 0);
		}

		QEL_HANDLE Red = 0;
	};

	TEST_F(BlendOperation, FlagBlendsASolidMaterialByTheBlendFunctionInEffect)
	{
		// The transparent cube sets the additive blend function (one, one minus source colour)
		// each frame; the flagged solid cube then blends by it over the blue background, the
		// plain one stays red.
		const QEL_HANDLE additive = redCube(0, 10);
		QelSetNodeMaterialType(additive, QEL_EMT_TRANSPARENT_ADD_COLOR);
		const QEL_HANDLE flagged = redCube(-10, -6);
		const QEL_HANDLE plain = redCube(10, -6);
		QelSetNodeMaterialFlag(flagged, QEL_EMF_BLEND_OPERATION, 1);
		EXPECT_EQ(video::EBO_ADD,
		          qel::object<scene::ISceneNode>(flagged)->getMaterial(0).BlendOperation);
		EXPECT_EQ(video::EBO_NONE,
		          qel::object<scene::ISceneNode>(plain)->getMaterial(0).BlendOperation);
		qeltest::frames(
		    3, [] { QelDrawScene(); }, 0, 0, 255);
		const xwin::Image shot = qeltest::grabWindow("blend-operation.png");
		ASSERT_FALSE(shot.empty());
		auto at = [&](float x, float y) {
			int sx = 0, sy = 0;
			QelGetScreenCoordinatesFrom3DPosition(&sx, &sy, x, y, -5);
			return shot.at(sx, sy);
		};
		EXPECT_TRUE(near(at(0, 10), 0xff00ff, 12))
		    << "the additive cube: " << std::hex << at(0, 10);
		EXPECT_TRUE(near(at(-10, -6), 0xff00ff, 12)) << "flagged: " << std::hex << at(-10, -6);
		EXPECT_TRUE(near(at(10, -6), 0xff0000, 12)) << "plain: " << std::hex << at(10, -6);

		// Off again: solid red like the other.
		QelSetNodeMaterialFlag(flagged, QEL_EMF_BLEND_OPERATION, 256);
		EXPECT_EQ(video::EBO_NONE,
		          qel::object<scene::ISceneNode>(flagged)->getMaterial(0).BlendOperation);
		qeltest::frames(
		    2, [] { QelDrawScene(); }, 0, 0, 255);
		const xwin::Image off = qeltest::grabWindow();
		int sx = 0, sy = 0;
		QelGetScreenCoordinatesFrom3DPosition(&sx, &sy, -10, -6, -5);
		EXPECT_TRUE(near(off.at(sx, sy), 0xff0000, 12)) << std::hex << off.at(sx, sy);
	}
} // namespace
