// Lights and their record, ambient light, shadow colour and fog; lit and fogged rendering.
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "qeltest.h"

#include <cstring>
#include <functional>

namespace core = irr::core;
namespace scene = irr::scene;
namespace video = irr::video;
using qeltest::grabWindow;
using qeltest::near;

namespace
{
	// Drives lights, ambient light, shadow colour and fog through the Qel calls and checks what
	// reaches the engine. The record tests run on the null device and read the result back from
	// the engine's own light node, scene manager or driver. The LitScene tests apply such settings
	// in an OpenGL window, draw a few frames and judge pixels of the grabbed picture. Float
	// colours are compared here exactly and with their alpha, so a setter that writes another
	// alpha fails.
	bool operator==(const video::SColorf& a, const video::SColorf& b)
	{
		return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
	}

	//! Every field of the record that the setters may write, compared one by one.
	void expectSameRecord(const video::SLight& want, const video::SLight& got, const char* name)
	{
		EXPECT_TRUE(want.AmbientColor == got.AmbientColor) << name;
		EXPECT_TRUE(want.DiffuseColor == got.DiffuseColor) << name;
		EXPECT_TRUE(want.SpecularColor == got.SpecularColor) << name;
		EXPECT_EQ(want.Attenuation, got.Attenuation) << name;
		EXPECT_EQ(want.OuterCone, got.OuterCone) << name;
		EXPECT_EQ(want.InnerCone, got.InnerCone) << name;
		EXPECT_EQ(want.Falloff, got.Falloff) << name;
		EXPECT_EQ(want.Radius, got.Radius) << name;
		EXPECT_EQ(want.Type, got.Type) << name;
		// bool() makes a plain value of each side before the macro takes it by reference.
		EXPECT_EQ(bool(want.CastShadows), bool(got.CastShadows)) << name;
	}

	class Lights : public qeltest::NullDeviceTest
	{
	};

	TEST_F(Lights, AddLightUsesTheGivenValuesWithFullAlpha)
	{
		// Parent 0 puts the light under the root node, which the getParent check below confirms.
		const QEL_HANDLE handle = QelAddLight(0, 1, 2, 3, 0.25f, 0.5f, 0.75f, 40);
		auto* light = qel::object<scene::ILightSceneNode>(handle);
		ASSERT_NE(nullptr, light);
		EXPECT_EQ(scene::ESNT_LIGHT, light->getType());
		EXPECT_EQ(qel::engine.smgr->getRootSceneNode(), light->getParent());
		EXPECT_EQ(-1, light->getID());
		EXPECT_EQ(core::vector3df(1, 2, 3), light->getPosition());
		const video::SLight& data = light->getLightData();
		// Creation stores alpha 1, whereas the colour setters in the next test store alpha 0.
		EXPECT_TRUE(video::SColorf(0.25f, 0.5f, 0.75f, 1.0f) == data.DiffuseColor);
		EXPECT_EQ(40.0f, data.Radius);
		EXPECT_EQ(video::ELT_POINT, data.Type);

		// The second light is given a real parent, so the root is shown to be only the fallback
		// for 0.
		auto* parent = qel::engine.smgr->addEmptySceneNode();
		auto* child = qel::object<scene::ILightSceneNode>(
		    QelAddLight(qel::handle(parent), 0, 0, 0, 1, 1, 1, 100));
		EXPECT_EQ(parent, child->getParent());
	}

	TEST_F(Lights, EachSetterWritesOnlyItsField)
	{
		// One row per setter: set makes the change through the Qel call, expect makes the same
		// change by hand on a copy of the record. A new setter needs only a row here, plus a line
		// in expectSameRecord if it writes a field not compared yet.
		const struct
		{
			const char* name;
			std::function<void(QEL_HANDLE)> set;
			std::function<void(video::SLight&)> expect;
		} cases[] = {
		    {"ambient", [](QEL_HANDLE l) { QelSetLightAmbientColor(l, 0.1f, 0.2f, 0.3f); },
		     [](video::SLight& d) { d.AmbientColor = video::SColorf(0.1f, 0.2f, 0.3f, 0.0f); }},
		    {"diffuse", [](QEL_HANDLE l) { QelSetLightDiffuseColor(l, 0.25f, 0.5f, 0.75f); },
		     [](video::SLight& d) { d.DiffuseColor = video::SColorf(0.25f, 0.5f, 0.75f, 0.0f); }},
		    {"specular", [](QEL_HANDLE l) { QelSetLightSpecularColor(l, 1, 0, 2); },
		     [](video::SLight& d) { d.SpecularColor = video::SColorf(1, 0, 2, 0.0f); }},
		    {"attenuation", [](QEL_HANDLE l) { QelSetLightAttenuation(l, 0.5f, 0.25f, 0.125f); },
		     [](video::SLight& d) { d.Attenuation = core::vector3df(0.5f, 0.25f, 0.125f); }},
		    // The radius alone: the engine's setRadius would also rewrite the attenuation.
		    {"radius", [](QEL_HANDLE l) { QelSetLightRadius(l, 250); },
		     [](video::SLight& d) { d.Radius = 250; }},
		    {"outer cone", [](QEL_HANDLE l) { QelSetLightOuterCone(l, 30); },
		     [](video::SLight& d) { d.OuterCone = 30; }},
		    {"inner cone", [](QEL_HANDLE l) { QelSetLightInnerCone(l, 10); },
		     [](video::SLight& d) { d.InnerCone = 10; }},
		    {"falloff", [](QEL_HANDLE l) { QelSetLightFalloff(l, 4); },
		     [](video::SLight& d) { d.Falloff = 4; }},
		    {"spot", [](QEL_HANDLE l) { QelSetLightType(l, ELT_SPOT); },
		     [](video::SLight& d) { d.Type = video::ELT_SPOT; }},
		    {"directional", [](QEL_HANDLE l) { QelSetLightType(l, ELT_DIRECTIONAL); },
		     [](video::SLight& d) { d.Type = video::ELT_DIRECTIONAL; }},
		    {"no shadows", [](QEL_HANDLE l) { QelSetLightCastShadows(l, 0); },
		     [](video::SLight& d) { d.CastShadows = false; }},
		    {"256 is no shadows", [](QEL_HANDLE l) { QelSetLightCastShadows(l, 256); },
		     [](video::SLight& d) { d.CastShadows = false; }},
		};
		for (const auto& c : cases)
		{
			// A fresh light for each row keeps the change of one row out of the next.
			const QEL_HANDLE handle = QelAddLight(0, 5, 6, 7, 0.5f, 0.5f, 0.5f, 80);
			auto* light = qel::object<scene::ILightSceneNode>(handle);
			// Start from a record with every field away from its default.
			video::SLight& data = light->getLightData();
			data.AmbientColor = video::SColorf(0.9f, 0.8f, 0.7f, 0.6f);
			// The radius row depends on this value. The engine's setRadius would replace it with
			// (0, 1/250, 0), and the comparison would show that.
			data.Attenuation = core::vector3df(3, 2, 1);
			data.OuterCone = 50;
			data.InnerCone = 20;
			data.Falloff = 1;
			// This is a copy by value, while data refers to the node's live record. It has to be
			// taken before set runs, or it would already hold the change under test.
			video::SLight expected = data;
			c.set(handle);
			c.expect(expected);
			expectSameRecord(expected, light->getLightData(), c.name);
		}
	}

	TEST_F(Lights, CastShadowsReadsTheLowByte)
	{
		auto* light = qel::object<scene::ILightSceneNode>(QelAddLight(0, 0, 0, 0, 1, 1, 1, 100));
		const struct
		{
			int value;
			// Only the low byte counts: 256 is 0x100 and -256 is 0xffffff00, both with low byte 0,
			// so no shadows. 257 has low byte 1, and 2 shows that any nonzero byte means yes.
			bool cast;
		} cases[] = {{0, false}, {1, true}, {256, false}, {257, true}, {2, true}, {-256, false}};
		for (const auto& c : cases)
		{
			QelSetLightCastShadows(qel::handle(light), c.value);
			EXPECT_EQ(c.cast, light->getCastShadow()) << c.value;
		}
	}

	TEST_F(Lights, RadiusAndTypeTakeEffectInTheEngine)
	{
		auto* light = qel::object<scene::ILightSceneNode>(QelAddLight(0, 0, 0, 0, 1, 1, 1, 10));
		QelSetLightType(qel::handle(light), ELT_SPOT);
		EXPECT_EQ(video::ELT_SPOT, light->getLightType());
		QelSetLightRadius(qel::handle(light), 30);
		EXPECT_EQ(30.0f, light->getRadius());
		// The attenuation is still 1/10 from the radius of 10 given at creation. Had the new
		// radius of 30 gone through the engine's setRadius, it would be 1/30.
		EXPECT_EQ(core::vector3df(0, 0.1f, 0), light->getLightData().Attenuation);
		// The node refits its bounds to the written radius in the next frame.
		qel::engine.smgr->drawAll();
		// Half the square of the radius: 30 x 30 x 0.5 = 450. The radius of 10 from creation would
		// give 50.
		EXPECT_EQ(30.0f * 30.0f * 0.5f, light->getBoundingBox().MaxEdge.X);
	}

	TEST_F(Lights, SceneAndDriverSettings)
	{
		QelSetAmbientLight(0.1f, 0.2f, 0.3f);
		// The ambient call has no alpha argument, and the stored alpha is 0.
		EXPECT_TRUE(video::SColorf(0.1f, 0.2f, 0.3f, 0.0f) == qel::engine.smgr->getAmbientLight());

		const struct
		{
			int a, r, g, b;
			// Each channel keeps its low byte. In the last row 263 becomes 0x07, 511 becomes 0xff
			// and 0x1080 becomes 0x80, which packs to 0x07ff0080.
			irr::u32 argb;
		} shadows[] = {{150, 0, 0, 0, 0x96000000},
		               {1, 2, 3, 4, 0x01020304},
		               {256 + 7, 511, 0, 0x1080, 0x07ff0080}};
		for (const auto& s : shadows)
		{
			QelSetShadowColor(s.a, s.r, s.g, s.b);
			EXPECT_EQ(s.argb, qel::engine.smgr->getShadowColor().color) << s.a;
		}

		const struct
		{
			int linear;
			// The linear switch is read by its low byte as well, so 256 selects exponential fog
			// just as 0 does.
			video::E_FOG_TYPE type;
		} fogs[] = {{1, video::EFT_FOG_LINEAR}, {0, video::EFT_FOG_EXP}, {256, video::EFT_FOG_EXP}};
		for (const auto& f : fogs)
		{
			QelSetFog(128, 128, 128, f.linear, 50, 100, 0.01f);
			video::SColor color;
			video::E_FOG_TYPE type;
			irr::f32 start = 0, end = 0, density = 0;
			// Both start as true so that the false expected below must have been written by
			// getFog.
			bool pixel = true, range = true;
			qel::engine.driver->getFog(color, type, start, end, density, pixel, range);
			// 128 is 0x80 in each channel, and the alpha is 0.
			EXPECT_EQ(0x00808080u, color.color) << f.linear;
			EXPECT_EQ(f.type, type) << f.linear;
			EXPECT_EQ(50.0f, start);
			EXPECT_EQ(100.0f, end);
			EXPECT_EQ(0.01f, density);
			EXPECT_FALSE(pixel);
			EXPECT_FALSE(range);
		}
	}
	class LitScene : public qeltest::OpenGLDeviceTest
	{
	protected:
		// Each frame is cleared to black, so a pixel that is not black belongs to something drawn.
		void drawn(int n = 3)
		{
			qeltest::frames(
			    n, [] { QelDrawScene(); }, 0, 0, 0);
		}

		int brightness(const xwin::Image& shot, int x, int y)
		{
			// The sum runs from 0 for black to 765 for white.
			return shot.red(x, y) + shot.green(x, y) + shot.blue(x, y);
		}
	};

	TEST_F(LitScene, SphereIsBrighterOnTheLightsSide)
	{
		qel::engine.smgr->addSphereSceneNode(10, 32);
		qel::engine.smgr->addCameraSceneNode(nullptr, core::vector3df(0, 0, -40),
		                                     core::vector3df(0, 0, 0));
		QelSetAmbientLight(0.1f, 0.1f, 0.1f);
		const QEL_HANDLE light = QelAddLight(0, 60, 0, 0, 1, 1, 1, 200);
		drawn();
		const xwin::Image white = grabWindow("lighting_sphere_white.png");
		ASSERT_FALSE(white.empty());
		// On screen +x is to the right: the light is on the sphere's right.
		const int cy = Height / 2, right = Width / 2 + 30, left = Width / 2 - 30;
		// The two points lie 30 pixels either side of the middle. The margin of 200 out of 765
		// asks for a clear difference, not just rounding.
		EXPECT_GT(brightness(white, right, cy), brightness(white, left, cy) + 200);
		EXPECT_GT(brightness(white, left, cy), 0) << "the ambient light reaches the dark side";

		// The record is what the engine lights with: a red diffuse colour makes the lit side red.
		QelSetLightDiffuseColor(light, 1, 0, 0);
		// With no specular light, a highlight can't add green or blue to the lit side.
		QelSetLightSpecularColor(light, 0, 0, 0);
		drawn();
		const xwin::Image red = grabWindow("lighting_sphere_red.png");
		EXPECT_GT(red.red(right, cy), 150);
		// Not zero, because the white ambient light of 0.1 still adds about 25 of 255 to green and
		// blue.
		EXPECT_LT(red.green(right, cy), 60);
		EXPECT_LT(red.blue(right, cy), 60);

		// Moving the light to the left, a node operation, lights the other side.
		qel::object<scene::ISceneNode>(light)->setPosition(core::vector3df(-60, 0, 0));
		// The new position shows only in newly drawn frames, so draw before grabbing again.
		drawn();
		const xwin::Image moved = grabWindow("lighting_sphere_left.png");
		EXPECT_GT(moved.red(left, cy), moved.red(right, cy) + 100);
	}

	TEST_F(LitScene, FarPixelsTakeTheFogColour)
	{
		// The camera sits at the origin and looks along +z, so a cube's z is roughly its distance
		// in the fog.
		qel::engine.smgr->addCameraSceneNode(nullptr, core::vector3df(0, 0, 0),
		                                     core::vector3df(0, 0, 100));
		// Unlit white cubes: a near one and two far ones, of which only the left one is fogged.
		const struct
		{
			core::vector3df position;
			float size;
			bool fog;
		} cubes[] = {
		    {{0, -8, 20}, 8, true}, {{-60, 20, 200}, 60, true}, {{60, 20, 200}, 60, false}};
		for (const auto& c : cubes)
		{
			const QEL_HANDLE cube = QelAddCubeSceneNode(c.size);
			QelSetNodePosition(cube, c.position.X, c.position.Y, c.position.Z);
			// Without lighting the cubes keep their plain white, and only fog can change their
			// colour.
			QelSetNodeMaterialFlag(cube, QEL_EMF_LIGHTING, 0);
			QelSetNodeMaterialFlag(cube, QEL_EMF_FOG_ENABLE, c.fog ? 1 : 0);
		}
		// Linear fog from 50 to 100. The near cube's front is at 20 - 4 = 16, before the fog
		// starts; the far fronts are at 200 - 30 = 170, beyond its end, where the fog colour
		// replaces the cube's own.
		QelSetFog(200, 40, 120, 1, 50, 100, 0.01f);
		drawn();
		const xwin::Image shot = grabWindow("lighting_fog.png");
		ASSERT_FALSE(shot.empty());
		core::position2di nearCube =
		    qel::engine.smgr->getSceneCollisionManager()->getScreenCoordinatesFrom3DPosition(
		        core::vector3df(0, -8, 20));
		// z is 170 because the far cube's front face lies half its size of 60 before its centre at
		// 200.
		core::position2di fogged =
		    qel::engine.smgr->getSceneCollisionManager()->getScreenCoordinatesFrom3DPosition(
		        core::vector3df(-60, 20, 170));
		core::position2di clear =
		    qel::engine.smgr->getSceneCollisionManager()->getScreenCoordinatesFrom3DPosition(
		        core::vector3df(60, 20, 170));
		// This cube has the fog flag on too. It stays white because of its distance alone.
		EXPECT_TRUE(near(shot.at(nearCube.X, nearCube.Y), 0xffffff, 12))
		    << std::hex << shot.at(nearCube.X, nearCube.Y);
		// 0xc82878 is the fog colour 200, 40, 120 in hex.
		EXPECT_TRUE(near(shot.at(fogged.X, fogged.Y), 0xc82878, 12))
		    << std::hex << shot.at(fogged.X, fogged.Y);
		// As far away as the fogged cube, but with its material flag off.
		EXPECT_TRUE(near(shot.at(clear.X, clear.Y), 0xffffff, 12))
		    << std::hex << shot.at(clear.X, clear.Y);
	}
} // namespace
