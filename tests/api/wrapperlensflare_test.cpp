// The lens flare: its construction, when it takes part in a frame (the light's projection on
// the screen rectangle), and its glow and discs as OpenGL draws them from a picture strip.
#include "qelbind/CLensFlareSceneNode.h"
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "qeltest.h"

#include <cstdlib>

using namespace irr;
using qeltest::near;
using scene::CLensFlareSceneNode;

namespace
{
	CLensFlareSceneNode* flare(QEL_HANDLE handle)
	{
		return static_cast<CLensFlareSceneNode*>(qel::object<scene::ISceneNode>(handle));
	}

	//! A flare that counts its renders instead of drawing.
	class CountingFlare : public CLensFlareSceneNode
	{
	public:
		CountingFlare(scene::ISceneNode* parent)
		    : CLensFlareSceneNode(parent, qel::engine.smgr, -1, core::vector3df(0, 0, 0))
		{
		}
		void render() override { ++Renders; }
		int Renders = 0;
	};

	//! A point 1000 units away that the active camera shows at the pixel.
	core::vector3df behindPixel(s32 x, s32 y)
	{
		const core::line3d<f32> ray =
		    qel::engine.smgr->getSceneCollisionManager()->getRayFromScreenCoordinates({x, y});
		return ray.start + ray.getVector().normalize() * 1000.f;
	}

	class LensFlare : public qeltest::NullDeviceTest
	{
	};

	TEST_F(LensFlare, ConstructionKeepsThePositionAsideAndSetsTheDefaults)
	{
		auto* node = new CLensFlareSceneNode(qel::engine.smgr->getRootSceneNode(), qel::engine.smgr,
		                                     5, {1, 2, 3});
		EXPECT_EQ(-1, node->getID());
		EXPECT_EQ(core::vector3df(0, 0, 0), node->getPosition());
		EXPECT_EQ(core::vector3df(1, 2, 3), node->getStartPosition());
		EXPECT_EQ(core::aabbox3d<f32>(-2, -2, -2, 2, 2, 2), node->getBoundingBox());
		EXPECT_EQ(scene::EAC_BOX, node->getAutomaticCulling());
		EXPECT_FLOAT_EQ(0.5f, node->getLightScale());
		EXPECT_FLOAT_EQ(0.5f, node->getFlareScale());
		EXPECT_EQ(1u, node->getMaterialCount());
		video::SMaterial& m = node->getMaterial(0);
		EXPECT_EQ(&m, &node->getMaterial(3));
		EXPECT_EQ(video::EMT_TRANSPARENT_ADD_COLOR, m.MaterialType);
		EXPECT_FALSE(m.Lighting);
		EXPECT_FALSE(m.getFlag(video::EMF_ZBUFFER));
		EXPECT_FALSE(m.ZWriteEnable);
		EXPECT_EQ(nullptr, m.getTexture(0));
		node->remove();
		node->drop();
	}

	TEST_F(LensFlare, AddedUnderTheRootWithTheTextureAndTheLibrarysOwnReference)
	{
		video::IImage* image = qel::engine.driver->createImage(video::ECF_A8R8G8B8, {64, 16});
		video::ITexture* texture = qel::engine.driver->addTexture("strip", image);
		image->drop();
		const QEL_HANDLE h = QelAddLensFlare(qel::handle(texture));
		ASSERT_NE(0u, h);
		CLensFlareSceneNode* node = flare(h);
		EXPECT_EQ(qel::engine.smgr->getRootSceneNode(), node->getParent());
		EXPECT_EQ(-1, node->getID());
		EXPECT_EQ(texture, node->getMaterial(0).getTexture(0));
		EXPECT_EQ(core::vector3df(0, 0, 0), node->getPosition());
		EXPECT_EQ(core::vector3df(300, 100, 1000), node->getStartPosition());
		// Only the scene graph's reference, as for the engine's nodes.
		EXPECT_EQ(1, node->getReferenceCount());

		QelSetFlareScale(h, 1, 0.25f);
		EXPECT_FLOAT_EQ(1.f, node->getLightScale());
		EXPECT_FLOAT_EQ(0.25f, node->getFlareScale());
	}

	TEST_F(LensFlare, StopReleasesTheLibrarysReferenceAfterTheDevice)
	{
		CLensFlareSceneNode* node = flare(QelAddLensFlare(0));
		node->grab();
		QelStop();
		Started = false;
		EXPECT_EQ(1, node->getReferenceCount()) << "only the test's own reference is left";
		node->drop();
	}

	TEST_F(LensFlare, TakesPartOnlyWhileTheLightProjectsIntoTheScreenRectangle)
	{
		scene::ICameraSceneNode* camera =
		    qel::engine.smgr->addCameraSceneNode(nullptr, {0, 0, 0}, {0, 0, 100});
		auto* node = new CountingFlare(qel::engine.smgr->getRootSceneNode());
		auto* child = new CountingFlare(node);
		auto frame = [&](const core::vector3df& light) {
			node->setPosition(light);
			node->Renders = child->Renders = 0;
			qel::engine.smgr->drawAll();
			EXPECT_EQ(node->Renders, child->Renders) << "children follow the node";
			return node->Renders;
		};

		qel::engine.smgr->drawAll(); // the camera's matrices
		const core::vector3df corner = behindPixel(300, 230);
		const core::position2di p =
		    qel::engine.smgr->getSceneCollisionManager()->getScreenCoordinatesFrom3DPosition(
		        corner, camera);
		ASSERT_TRUE(p.X > 280 && p.Y > 210) << p.X << "," << p.Y;

		EXPECT_EQ(1, frame({0, 0, 1000})) << "screen centre";
		EXPECT_EQ(1, frame(corner));
		EXPECT_EQ(0, frame({0, 0, -1000})) << "behind the camera";
		EXPECT_EQ(0, frame({3000, 0, 1000})) << "off to the right";

		// The rectangle taken at construction decides, edges included.
		node->setScreenSize({p.X, p.Y});
		EXPECT_EQ(1, frame(corner));
		node->setScreenSize({p.X - 1, 240});
		EXPECT_EQ(0, frame(corner));
		node->setScreenSize({320, p.Y - 1});
		EXPECT_EQ(0, frame(corner));

		node->setScreenSize({320, 240});
		node->setVisible(false);
		EXPECT_EQ(0, frame({0, 0, 1000})) << "invisible";

		child->drop();
		node->drop();
	}

	TEST_F(LensFlare, ATextureWithoutHeightDrawsNothing)
	{
		// The null driver's textures are 0 x 0: the picture count must not divide by that.
		video::IImage* image = qel::engine.driver->createImage(video::ECF_A8R8G8B8, {64, 16});
		video::ITexture* texture = qel::engine.driver->addTexture("strip", image);
		image->drop();
		ASSERT_EQ(0u, texture->getOriginalSize().Height);
		const QEL_HANDLE h = QelAddLensFlare(qel::handle(texture));
		QelAddCamera(0, 0, -100, 0, 0, 0);
		for (int i = 0; i < 2; ++i)
		{
			QelBeginScene(0, 0, 0);
			QelDrawScene();
			QelEndScene();
		}
		EXPECT_EQ(0u, qel::engine.driver->getPrimitiveCountDrawn());
		EXPECT_TRUE(flare(h)->isVisible());
	}

	// ------------------------------------------------------------------ rendering

	class LensFlareDrawing : public qeltest::OpenGLDeviceTest
	{
	protected:
		LensFlareDrawing()
		{
			Width = 320;
			Height = 240;
		}

		void SetUp() override
		{
			qeltest::OpenGLDeviceTest::SetUp();
			qel::engine.smgr->addCameraSceneNode(nullptr, {0, 0, 0}, {0, 0, 100});
			// Four square pictures: glow red, then green, blue and yellow discs. Without mip
			// maps the small discs keep their pictures' colours out to the edges.
			video::IImage* image = qel::engine.driver->createImage(video::ECF_A8R8G8B8, {512, 128});
			const u32 colours[4] = {0xffff0000, 0xff00ff00, 0xff0000ff, 0xffffff00};
			for (u32 x = 0; x < 512; ++x)
				for (u32 y = 0; y < 128; ++y)
					image->setPixel(x, y, video::SColor(colours[x / 128]));
			qel::engine.driver->setTextureCreationFlag(video::ETCF_CREATE_MIP_MAPS, false);
			Strip = qel::engine.driver->addTexture("flare strip", image);
			image->drop();
			Flare = QelAddLensFlare(qel::handle(Strip));
			qel::engine.smgr->drawAll(); // the camera's matrices, for behindPixel
		}

		void show(const core::vector3df& light, int n = 3)
		{
			flare(Flare)->setPosition(light);
			qeltest::frames(n, [] { QelDrawScene(); });
		}

		//! Pixels from (x, y) upward while the channel stays above half.
		static int extentUp(const xwin::Image& shot, int x, int y, int shift)
		{
			int n = 0;
			while (y - n >= 0 && ((shot.at(x, y - n) >> shift) & 0xff) > 128)
				++n;
			return n;
		}

		video::ITexture* Strip = nullptr;
		QEL_HANDLE Flare = 0;
	};

	TEST_F(LensFlareDrawing, GlowAtTheLightAndDiscsAcrossTheCentre)
	{
		show(behindPixel(80, 60));
		const xwin::Image shot = qeltest::grabWindow("lensflare.png");
		// A 512 x 128 strip: the glow and three discs at t = 0.5, 1 and 1.5 along the line from
		// the light (80, 60) through the centre (160, 120).
		const struct
		{
			int x, y;
			u32 rgb;
		} spots[] = {{80, 60, 0xff0000},   {120, 90, 0x00ff00}, {160, 120, 0x0000ff},
		             {200, 150, 0xffff00}, {300, 20, 0x000000}, {20, 220, 0x000000}};
		for (const auto& s : spots)
			EXPECT_TRUE(near(shot.at(s.x, s.y), s.rgb, 12))
			    << s.x << "," << s.y << ": " << std::hex << shot.at(s.x, s.y);
		// Half-sizes, counted from the centre pixel: the glow 0.5 x 128 units at a depth of 855
		// (1000 units along a ray 31 degrees off the view axis), the discs 0.5 x 4 units at a
		// depth of 9.57 (10 along a ray 17 degrees off); 7.27 units at depth 10 show as 120
		// pixels.
		EXPECT_NEAR(13.4, extentUp(shot, 80, 60, 16), 1.5);
		EXPECT_NEAR(35.5, extentUp(shot, 120, 90, 8), 1.5);

		QelSetFlareScale(Flare, 1, 1);
		show(behindPixel(80, 60));
		const xwin::Image doubled = qeltest::grabWindow("lensflare_scaled.png");
		EXPECT_NEAR(25.7, extentUp(doubled, 80, 60, 16), 1.5);
		EXPECT_NEAR(70, extentUp(doubled, 120, 90, 8), 1.5);
	}

	TEST_F(LensFlareDrawing, LightAtTheCentrePutsEveryDiscThere)
	{
		show({0, 0, 1000});
		const xwin::Image shot = qeltest::grabWindow("lensflare_centre.png");
		// Red glow, green, blue and yellow discs add up to white; all discs share one square.
		EXPECT_TRUE(near(shot.at(160, 120), 0xffffff, 12)) << std::hex << shot.at(160, 120);
		EXPECT_NEAR(34, extentUp(shot, 160, 120, 8), 1.5);
		EXPECT_TRUE(near(shot.at(120, 90), 0x000000, 4)) << std::hex << shot.at(120, 90);
		EXPECT_TRUE(near(shot.at(200, 150), 0x000000, 4)) << std::hex << shot.at(200, 150);
	}

	TEST_F(LensFlareDrawing, LeavingTheScreenRemovesTheFlareInTheNextFrame)
	{
		show(behindPixel(80, 60));
		ASSERT_TRUE(near(qeltest::grabWindow().at(160, 120), 0x0000ff, 12));
		const core::vector3df away[] = {{0, 0, -1000}, {3000, 0, 1000}, {0, -3000, 1000}};
		for (const auto& a : away)
		{
			show(behindPixel(80, 60));
			show(a, 1);
			const xwin::Image shot = qeltest::grabWindow();
			int lit = 0;
			for (int y = 0; y < 240; y += 4)
				for (int x = 0; x < 320; x += 4)
					lit += near(shot.at(x, y), 0x000000, 4) ? 0 : 1;
			EXPECT_EQ(0, lit) << a.X << "," << a.Y << "," << a.Z;
		}
	}
} // namespace
