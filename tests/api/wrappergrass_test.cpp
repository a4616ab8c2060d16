// The wind generator's noise and wind, the grass patch node on an engine terrain (blades, maps,
// culling, fall-off, wind bending, buffers) on the null driver, the grass functions, and the
// grass as OpenGL draws it.
#include "nodes/qelrandom.h"
#include "qelbind/CGrassPatchSceneNode.h"
#include "qelbind/IWindGenerator.h"
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "qeltest.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>
#include <tuple>
#include <vector>

using namespace irr;
using scene::CGrassPatchSceneNode;
using scene::SGrassParticle;

namespace
{
	// ---- wind generator --------------------------------------------------------------------

	TEST(WindNoise, HashIsFixedAndWrapsAsSigned32Bit)
	{
		// Worked out independently with 32-bit wrap-around.
		const struct
		{
			s32 x;
			f32 expected;
		} cases[] = {
		    {0, -0.281790972f},
		    {1, -0.226373047f},
		    {-1, 0.900126278f},
		    {57, 0.204343989f},
		    {123456, -0.966964781f},
		    {2147483647, 0.900126278f},
		    {-2147483647 - 1, -0.281790972f},
		};
		for (const auto& c : cases)
			EXPECT_FLOAT_EQ(c.expected, scene::rndGenerator(c.x)) << c.x;
		EXPECT_EQ(static_cast<f32>(1.0 - 1376312589.0 / 1073741824.0), scene::rndGenerator(0));
		for (s32 x = -5000; x < 5000; ++x)
		{
			const f32 v = scene::rndGenerator(x);
			ASSERT_GT(v, -1.0f) << x;
			ASSERT_LE(v, 1.0f) << x;
		}
	}

	TEST(WindNoise, CosineBlendEndsAndMiddle)
	{
		const std::tuple<f32, f32> pairs[] = {{0, 1}, {-3, 5}, {2.5f, -7.25f}, {4, 4}};
		for (const auto& p : pairs)
		{
			const f32 a = std::get<0>(p), b = std::get<1>(p);
			EXPECT_FLOAT_EQ(a, scene::cosInterpolater(a, b, 0));
			EXPECT_NEAR(b, scene::cosInterpolater(a, b, 1), 1e-5f);
			EXPECT_NEAR((a + b) / 2, scene::cosInterpolater(a, b, 0.5f), 1e-5f);
			// A cosine curve, not a straight line: a quarter of the way is only 14.6 % there.
			EXPECT_NEAR(a + (b - a) * 0.1464466f, scene::cosInterpolater(a, b, 0.25f), 1e-5f);
		}
	}

	// Worked out in double precision (Python) from the hash's integer steps taken modulo 2^32:
	// smoother(k) = hash(k) / 2 + (hash(k - 1) + hash(k + 1)) / 4; interpolate(x) blends
	// smoother(trunc(x)) into smoother(trunc(x) + 1) by f = (1 - cos(pi frac)) / 2;
	// noise(x) = sum over octaves o = 0..3 of interpolate(2^o x) / 2^o.
	TEST(WindNoise, SmoothedHashByHand)
	{
		const struct
		{
			s32 x;
			f32 expected;
		} cases[] = {
		    {-3, 0.034088918f}, {-2, -0.095810728f}, {-1, 0.203817240f}, {0, 0.027542817f},
		    {1, -0.110226051f}, {2, 0.025926881f},   {3, 0.091255812f},  {57, 0.324722978f},
		};
		for (const auto& c : cases)
			EXPECT_NEAR(c.expected, scene::windSmoother(c.x), 1e-6f) << c.x;
	}

	TEST(WindNoise, InterpolationAndOctavesByHand)
	{
		const struct
		{
			f32 x;
			f32 interpolated;
			f32 noise;
		} cases[] = {
		    {0.0f, 0.027542817f, 0.051642783f},   // 1.875 x smoother(0): every octave at 0
		    {0.25f, 0.007367034f, -0.037619428f}, // f = 0.146447
		    {0.5f, -0.041341617f, -0.083679330f}, // the mean of smoother(0) and smoother(1)
		    {1.25f, -0.090286916f, -0.020183044f},
		    {2.75f, 0.081688611f, 0.101625550f},
		    {3.3f, 0.082824563f, -0.076011487f},
		    {-0.5f, -0.041341617f, 0.075149319f},   // truncates to 0, blends by f(-0.5) = 0.5
		    {-2.25f, -0.051931228f, -0.055593259f}, // from smoother(-2) toward smoother(-1)
		};
		for (const auto& c : cases)
		{
			EXPECT_NEAR(c.interpolated, scene::noiseInterpolate(c.x), 1e-6f) << c.x;
			EXPECT_NEAR(c.noise, scene::noise(c.x), 2e-6f) << c.x;
		}
	}

	TEST(WindNoise, SmoothedHashAndItsInterpolation)
	{
		for (s32 k = -40; k <= 40; ++k)
		{
			EXPECT_FLOAT_EQ(scene::windSmoother(k), scene::noiseInterpolate(static_cast<f32>(k)))
			    << k;
			// Half way between two whole numbers: the mean of both. Below zero the point
			// truncates toward zero and blends outward, so k + 0.5 gives the next pair's mean.
			const s32 from = k >= 0 ? k : k + 1;
			EXPECT_NEAR((scene::windSmoother(from) + scene::windSmoother(from + 1)) / 2,
			            scene::noiseInterpolate(k + 0.5f), 1e-5f)
			    << k;
		}
		// Below zero the fraction is negative: it blends from the truncated point outward.
		EXPECT_FLOAT_EQ(
		    scene::cosInterpolater(scene::windSmoother(-2), scene::windSmoother(-1), -0.25f),
		    scene::noiseInterpolate(-2.25f));
	}

	TEST(WindNoise, FourOctavesStayInRangeAndAreSmooth)
	{
		f32 previous = scene::noise(0);
		for (f32 x = -100.0f; x < 100.0f; x += 0.01f)
		{
			const f32 v = scene::noise(x);
			ASSERT_LE(std::fabs(v), 1.875f) << x;
			// Smooth for positive arguments, the only ones the wind passes at positive times
			// near the origin; below zero the truncation makes steps at whole numbers.
			if (x > 0)
			{
				ASSERT_LT(std::fabs(v - previous), 0.2f) << x;
			}
			previous = v;
		}
	}

	TEST(WindGenerator, FactoryStoresStrengthAndRegularityUnchecked)
	{
		scene::IWindGenerator* wind = scene::createWindGenerator(30, 3);
		EXPECT_EQ(1, wind->getReferenceCount());
		EXPECT_EQ(30.0f, wind->getStrength());
		EXPECT_EQ(3.0f, wind->getRegularity());
		wind->setStrength(-4.5f);
		wind->setRegularity(-0.25f);
		EXPECT_EQ(-4.5f, wind->getStrength());
		EXPECT_EQ(-0.25f, wind->getRegularity());
		wind->drop();
	}

	//! Angle of the line the vector lies on, folded to [0, pi): a negative magnitude reverses
	//! the vector but keeps the line.
	f32 lineAngle(const core::vector2df& v)
	{
		f32 a = std::atan2(v.Y, v.X);
		if (a < 0)
			a += core::PI;
		if (a >= core::PI - 1e-4f)
			a -= core::PI;
		return a;
	}

	TEST(WindGenerator, WindFromNoiseDirectionAndSineStrength)
	{
		scene::IWindGenerator* wind = scene::createWindGenerator(30, 3);
		EXPECT_EQ(core::vector2df(0, 0), wind->getWind(core::vector3df(0, 0, 0), 0));
		// By hand at the origin: s = t / 1000, direction 2 pi noise(s / 3), magnitude 30 sin(s).
		// At 1 s noise(1/3) = -0.0544728; at 4 s noise(4/3) = -0.0150277 and sin(4) < 0.
		const struct
		{
			u32 t;
			core::vector2df expected;
		} byHand[] = {{1000, {23.779910f, -8.472423f}}, {4000, {-22.602941f, 2.140574f}}};
		for (const auto& c : byHand)
		{
			const core::vector2df w = wind->getWind(core::vector3df(0, 0, 0), c.t);
			EXPECT_TRUE(qeltest::nearVector(c.expected, w, 1e-3f)) << c.t;
		}
		// Away from the origin the sweep shifts the time: at (12, 99, -40) and 5 s, s = (5000 +
		// 84 cos(1/24) - 280 sin(1/24)) / 1000 = 5.0722638, noise(s / 3) = -0.0030405; y counts
		// for nothing.
		const core::vector2df where = wind->getWind(core::vector3df(12, 99, -40), 5000);
		EXPECT_TRUE(qeltest::nearVector({-28.073104f, 0.536373f}, where, 1e-3f));
		EXPECT_EQ(where, wind->getWind(core::vector3df(12, -500, -40), 5000));

		for (u32 t = 250; t < 20000; t += 750)
		{
			const f32 s = t / 1000.0f;
			const core::vector2df w = wind->getWind(core::vector3df(0, 0, 0), t);
			const f32 direction = scene::noise(s / 3) * 6.2831855f;
			const core::vector2df along(std::cos(direction), std::sin(direction));
			// Magnitude 30 sin(s), negative ones pointing against the noise direction.
			EXPECT_NEAR(30 * std::sin(s), w.dotProduct(along), 1e-3f) << t;
			EXPECT_NEAR(std::fabs(30 * std::sin(s)), w.getLength(), 1e-3f) << t;
		}
		EXPECT_LT(wind->getWind(core::vector3df(0, 0, 0), 4000)
		              .dotProduct(core::vector2df(std::cos(scene::noise(4.0f / 3) * 6.2831855f),
		                                          std::sin(scene::noise(4.0f / 3) * 6.2831855f))),
		          0.0f);
		wind->drop();
	}

	TEST(WindGenerator, StrengthScalesAndRegularitySlowsTheTurning)
	{
		scene::IWindGenerator* a = scene::createWindGenerator(30, 3);
		scene::IWindGenerator* b = scene::createWindGenerator(7.5f, 3);
		scene::IWindGenerator* slow = scene::createWindGenerator(30, 6);
		const core::vector3df origin(0, 0, 0);
		for (u32 t = 100; t < 30000; t += 1300)
		{
			const core::vector2df wa = a->getWind(origin, t);
			const core::vector2df wb = b->getWind(origin, t);
			EXPECT_TRUE(qeltest::nearVector(wa / 4, wb, 1e-4f)) << t;
			// Twice the regularity: the direction of time t shows at time 2t.
			const core::vector2df ws = slow->getWind(origin, 2 * t);
			if (wa.getLength() > 0.5f && ws.getLength() > 0.5f)
			{
				EXPECT_NEAR(lineAngle(wa), lineAngle(ws), 1e-3f) << t;
			}
		}
		a->drop();
		b->drop();
		slow->drop();
	}

	TEST(WindGenerator, PatternSweepsOverTheGround)
	{
		scene::IWindGenerator* wind = scene::createWindGenerator(30, 3);
		// At time 0 the sweep runs along x: 1000 units east is 7 seconds later; z does not count.
		const core::vector2df east = wind->getWind(core::vector3df(1000, 5, 321), 0);
		const core::vector2df later = wind->getWind(core::vector3df(0, 0, 0), 7000);
		EXPECT_TRUE(qeltest::nearVector(later, east, 1e-3f));
		// A quarter turn later (pi/2 x 120 s) it runs along z.
		const u32 quarter = static_cast<u32>(core::PI64 / 2 * 120000);
		const core::vector2df north = wind->getWind(core::vector3df(0, 0, 1000), quarter);
		const core::vector2df ahead = wind->getWind(core::vector3df(0, 0, 0), quarter + 7000);
		EXPECT_TRUE(qeltest::nearVector(ahead, north, 0.05f));
		wind->drop();
	}

	// ---- grass patch: fixtures ---------------------------------------------------------------

	//! The handle a caller would hold: nodes by their ISceneNode address.
	QEL_HANDLE handleOf(scene::ISceneNode* node)
	{
		return reinterpret_cast<QEL_HANDLE>(node);
	}
	template <typename T> QEL_HANDLE handleOf(T* object)
	{
		return reinterpret_cast<QEL_HANDLE>(object);
	}

	//! An image filled pixel by pixel, released with the fixture.
	video::IImage* makeImage(u32 w, u32 h, const std::function<video::SColor(u32, u32)>& pixel)
	{
		video::IImage* image =
		    qel::engine.driver->createImage(video::ECF_A8R8G8B8, core::dimension2d<u32>(w, h));
		for (u32 y = 0; y < h; ++y)
			for (u32 x = 0; x < w; ++x)
				image->setPixel(x, y, pixel(x, y));
		return image;
	}

	video::SColor uniform(u32 a, u32 r, u32 g, u32 b)
	{
		return video::SColor(a, r, g, b);
	}

	//! A wind source for tests: a function of the grid point, counting its calls.
	class FunctionWind : public scene::IWindGenerator
	{
	public:
		explicit FunctionWind(std::function<core::vector2df(const core::vector3df&)> f)
		    : F(std::move(f))
		{
		}
		void setStrength(f32) override {}
		void setRegularity(f32) override {}
		f32 getStrength() const override { return 0; }
		f32 getRegularity() const override { return 0; }
		core::vector2df getWind(const core::vector3df& p, u32) override
		{
			++Calls;
			return F(p);
		}
		std::function<core::vector2df(const core::vector3df&)> F;
		int Calls = 0;
	};

	//! Records whether the scene manager asked it to register: it is asked only through its
	//! parent's registration.
	class ProbeNode : public scene::ISceneNode
	{
	public:
		ProbeNode(scene::ISceneNode* parent) : ISceneNode(parent, qel::engine.smgr, -1) {}
		void OnRegisterSceneNode() override { ++Registered; }
		void render() override {}
		const core::aabbox3d<f32>& getBoundingBox() const override { return Box; }
		core::aabbox3d<f32> Box;
		int Registered = 0;
	};

	class GrassTest : public qeltest::NullDeviceTest
	{
	protected:
		void TearDown() override
		{
			for (video::IImage* image : Images)
				image->drop();
			for (scene::IWindGenerator* wind : Winds)
				wind->drop();
			NullDeviceTest::TearDown();
		}

		video::IImage* image(u32 w, u32 h, const std::function<video::SColor(u32, u32)>& pixel)
		{
			Images.push_back(makeImage(w, h, pixel));
			return Images.back();
		}

		//! An engine terrain at the origin from a heightmap of the given size and pixels.
		scene::ITerrainSceneNode* terrain(u32 size,
		                                  const std::function<video::SColor(u32, u32)>& pixel,
		                                  const char* file = "grass-heightmap.bmp")
		{
			HeightMap = image(size, size, pixel);
			const std::string path = qeltest::scratchPath(file);
			EXPECT_TRUE(qel::engine.driver->writeImageToFile(HeightMap, path.c_str()));
			scene::ITerrainSceneNode* node = qel::engine.smgr->addTerrainSceneNode(
			    path.c_str(), nullptr, -1, core::vector3df(0, 0, 0), core::vector3df(0, 0, 0),
			    core::vector3df(1, 1, 1), video::SColor(255, 255, 255, 255), 5, scene::ETPS_17, 0,
			    false);
			EXPECT_TRUE(node);
			return node;
		}

		scene::ITerrainSceneNode* flatTerrain(u32 size = 129)
		{
			return terrain(size, [](u32, u32) { return uniform(255, 0, 0, 0); });
		}

		scene::IWindGenerator* wind(f32 strength = 30, f32 regularity = 3)
		{
			Winds.push_back(scene::createWindGenerator(strength, regularity));
			return Winds.back();
		}

		//! A patch owned by the scene graph only (below its terrain).
		CGrassPatchSceneNode* patch(scene::ITerrainSceneNode* ground, core::vector3d<s32> grid,
		                            s32 size, f32 scale, u32 density, video::IImage* colors,
		                            video::IImage* grass, scene::IWindGenerator* windGen,
		                            core::position2d<s32> offset = core::position2d<s32>(0, 0))
		{
			CGrassPatchSceneNode* node =
			    new CGrassPatchSceneNode(ground, qel::engine.smgr, -1, grid, size, scale, density,
			                             offset, "grass", HeightMap, colors, grass, windGen);
			node->drop();
			return node;
		}

		//! A camera at the point looking at the target (up along z when looking straight down).
		scene::ICameraSceneNode* camera(const core::vector3df& at, const core::vector3df& target)
		{
			scene::ICameraSceneNode* cam = qel::engine.smgr->getActiveCamera();
			if (!cam)
				cam = qel::engine.smgr->addCameraSceneNode(nullptr, at, target, -1);
			cam->setPosition(at);
			cam->setTarget(target);
			cam->setUpVector(core::vector3df(0, 0, 1));
			cam->setFarValue(10000);
			return cam;
		}

		//! One frame as the caller runs it, at the given engine time.
		void frameAt(u32 timeMs)
		{
			// A stopped clock: the refresh delay is measured against exactly these times.
			if (!qel::engine.device->getTimer()->isStopped())
				qel::engine.device->getTimer()->stop();
			qel::engine.device->getTimer()->setTime(timeMs);
			qel::engine.driver->beginScene(true, true, video::SColor(0));
			qel::engine.smgr->drawAll();
			qel::engine.driver->endScene();
		}

		std::vector<video::IImage*> Images;
		std::vector<scene::IWindGenerator*> Winds;
		video::IImage* HeightMap = nullptr;
	};

	std::vector<core::vector3df> positions(const CGrassPatchSceneNode* node)
	{
		std::vector<core::vector3df> out;
		for (u32 i = 0; i < node->getParticles().size(); ++i)
			out.push_back(node->getParticles()[i].pos);
		return out;
	}

	// ---- grass patch: blades -----------------------------------------------------------------

	TEST_F(GrassTest, LayoutIsFixedByTheGridPosition)
	{
		scene::ITerrainSceneNode* ground = flatTerrain();
		video::IImage* colors = image(129, 129, [](u32, u32) { return uniform(255, 0, 200, 0); });
		video::IImage* grass = image(129, 129, [](u32, u32) { return uniform(255, 0, 200, 0); });

		CGrassPatchSceneNode* a = patch(ground, {1, 0, 1}, 32, 0.2f, 200, colors, grass, wind());
		const int afterA = qel::random();
		qel::random();
		CGrassPatchSceneNode* b = patch(ground, {1, 0, 1}, 32, 0.2f, 200, colors, grass, wind());
		const int afterB = qel::random();
		CGrassPatchSceneNode* c = patch(ground, {2, 0, 1}, 32, 0.2f, 200, colors, grass, wind());

		EXPECT_EQ(positions(a), positions(b));
		EXPECT_NE(positions(a), positions(c));
		// Building reseeds the shared sequence: what follows a build is always the same.
		EXPECT_EQ(afterA, afterB);
		for (u32 i = 0; i < a->getParticles().size(); ++i)
		{
			EXPECT_EQ(a->getParticles()[i].imageX, b->getParticles()[i].imageX);
			EXPECT_EQ(a->getParticles()[i].corner[2], b->getParticles()[i].corner[2]);
		}
		EXPECT_EQ(core::vector3df(32, 0, 32), a->getPosition());
		EXPECT_EQ(core::vector3df(64, 0, 32), c->getPosition());
		EXPECT_EQ(ground, a->getParent());
	}

	TEST_F(GrassTest, BuildingSeedsTheSequenceWithZPlusHundredX)
	{
		scene::ITerrainSceneNode* ground = flatTerrain();
		video::IImage* full = image(129, 129, [](u32, u32) { return uniform(255, 0, 200, 0); });
		// Without blades the build draws nothing after seeding: the next numbers are the seed's.
		const struct
		{
			core::vector3d<s32> grid;
			unsigned seed;
		} cases[] = {{{1, 0, 1}, 101}, {{2, 0, 3}, 203}, {{-1, 0, 5}, static_cast<unsigned>(-95)}};
		for (const auto& c : cases)
		{
			qel::seedRandom(7);
			patch(ground, c.grid, 32, 0.2f, 0, full, full, wind());
			const int first = qel::random(), second = qel::random();
			qel::seedRandom(c.seed);
			EXPECT_EQ(qel::random(), first) << c.seed;
			EXPECT_EQ(qel::random(), second) << c.seed;
		}
	}

	TEST_F(GrassTest, GrassMapAlphaThinsThePatch)
	{
		scene::ITerrainSceneNode* ground = flatTerrain();
		const struct
		{
			u32 alpha;
			u32 low, high;
		} cases[] = {
		    {255, 400, 400}, // every attempt kept
		    {128, 160, 245}, // about 129 in 255
		    {0, 0, 0},       // none: the patch is empty
		};
		video::IImage* colors = image(129, 129, [](u32, u32) { return uniform(255, 0, 200, 0); });
		for (const auto& c : cases)
		{
			const u32 alpha = c.alpha;
			video::IImage* grass =
			    image(129, 129, [alpha](u32, u32) { return uniform(alpha, 0, 200, 0); });
			CGrassPatchSceneNode* node =
			    patch(ground, {1, 0, 1}, 64, 0.1f, 400, colors, grass, wind());
			EXPECT_GE(node->getParticles().size(), c.low) << alpha;
			EXPECT_LE(node->getParticles().size(), c.high) << alpha;
		}
	}

	TEST_F(GrassTest, BladesOutsideTheHeightMapAreDropped)
	{
		scene::ITerrainSceneNode* ground = flatTerrain(65);
		video::IImage* full = image(65, 65, [](u32, u32) { return uniform(255, 0, 200, 0); });
		// Patch (0, 0) is centred on the terrain's corner: only its quarter over the map grows.
		CGrassPatchSceneNode* corner = patch(ground, {0, 0, 0}, 40, 0.1f, 800, full, full, wind());
		EXPECT_GT(corner->getParticles().size(), 140u);
		EXPECT_LT(corner->getParticles().size(), 260u);
		for (const core::vector3df& p : positions(corner))
		{
			EXPECT_GE(p.X, 0.0f);
			EXPECT_GE(p.Z, 0.0f);
		}
		// Entirely beyond the map: nothing.
		CGrassPatchSceneNode* beyond = patch(ground, {3, 0, 1}, 40, 0.1f, 800, full, full, wind());
		EXPECT_EQ(0u, beyond->getParticles().size());
	}

	TEST_F(GrassTest, BladesStandOnTheGroundWithTheirSizeAndColour)
	{
		const std::string media = qeltest::engineMedia("terrain-heightmap.bmp");
		ASSERT_FALSE(media.empty());
		video::IImage* map = qel::engine.driver->createImageFromFile(media.c_str());
		ASSERT_TRUE(map);
		Images.push_back(map);
		HeightMap = map;
		scene::ITerrainSceneNode* ground = qel::engine.smgr->addTerrainSceneNode(
		    media.c_str(), nullptr, -1, core::vector3df(0, 0, 0), core::vector3df(0, 0, 0),
		    core::vector3df(1, 0.25f, 1), video::SColor(255, 255, 255, 255), 5, scene::ETPS_17, 0,
		    false);
		ASSERT_TRUE(ground);
		const u32 size = map->getDimension().Width;

		// Colour encodes the pixel; green of the grass map gives the height, alpha full.
		video::IImage* colors =
		    image(size + 20, size + 20, [](u32 x, u32 y) { return uniform(200, x, y, 7); });
		const core::position2d<s32> offset(9, 4);
		const struct
		{
			u32 green;
			f32 scale;
			f32 height;
		} cases[] = {{200, 0.5f, 50}, {100, 0.5f, 25}, {200, 1, 100}, {0, 1, 0}};
		for (const auto& c : cases)
		{
			const u32 green = c.green;
			video::IImage* grass = image(size + 20, size + 20,
			                             [green](u32, u32) { return uniform(255, 0, green, 0); });
			CGrassPatchSceneNode* node =
			    patch(ground, {2, 0, 3}, 50, c.scale, 300, colors, grass, wind(), offset);
			ASSERT_EQ(300u, node->getParticles().size());
			for (u32 i = 0; i < node->getParticles().size(); ++i)
			{
				const SGrassParticle& p = node->getParticles()[i];
				const core::vector3df q = p.pos + node->getPosition();
				const f32 groundY = ground->getHeight(q.X, q.Z);
				// Feet on the ground, tips straight above them, a width of 20 to 69 x scale.
				EXPECT_NEAR(groundY, p.corner[0].Y, 1e-3f) << i;
				EXPECT_NEAR(groundY, p.corner[3].Y, 1e-3f) << i;
				EXPECT_NEAR(c.height, p.corner[1].Y - p.corner[0].Y, 1e-3f) << i;
				EXPECT_NEAR(c.height, p.corner[2].Y - p.corner[3].Y, 1e-3f) << i;
				EXPECT_EQ(p.corner[0].X, p.corner[1].X);
				EXPECT_NEAR(c.height / 120, p.stiffness, 1e-5f);
				const f32 width = p.corner[0].getDistanceFrom(p.corner[3]);
				EXPECT_GE(width, 20 * c.scale - 1e-3f) << i;
				EXPECT_LE(width, 69 * c.scale + 1e-3f) << i;
				EXPECT_NEAR(groundY + c.height / 2, p.pos.Y, 1e-3f);
				// A 0.1 grid over the patch square, centred on the node.
				EXPECT_LE(std::fabs(p.pos.X), 25.0f);
				EXPECT_LE(std::fabs(p.pos.Z), 25.0f);
				const s32 hx = static_cast<s32>(std::floor(q.X)) + offset.X;
				const s32 hz = static_cast<s32>(std::floor(q.Z)) + offset.Y;
				EXPECT_EQ(video::SColor(200, hx, hz, 7), p.color) << i;
				EXPECT_EQ(p.color, p.color2);
				EXPECT_GE(p.imageX, 0);
				EXPECT_LT(p.imageX, 4);
				EXPECT_TRUE(i <= 29 ? p.imageY == 0 || p.imageY == 1 : p.imageY == 0) << i;
			}
			const core::aabbox3d<f32>& box = node->getBoundingBox();
			EXPECT_TRUE(box.isPointInside(core::vector3df(0, 0, 0)));
			EXPECT_TRUE(box.isPointInside(node->getParticles()[0].pos));
		}
	}

	TEST_F(GrassTest, NoBladeGrowsWhereTheTerrainHasNoGround)
	{
		// The map's last pixel row lies past the terrain's last cell: the engine has no height
		// there. The patch over that edge keeps only blades on the ground, and still shows.
		scene::ITerrainSceneNode* ground = flatTerrain(65);
		video::IImage* full = image(65, 65, [](u32, u32) { return uniform(255, 0, 200, 0); });
		CGrassPatchSceneNode* edge = patch(ground, {1, 0, 2}, 32, 0.1f, 600, full, full, wind());
		ASSERT_GT(edge->getParticles().size(), 200u);
		for (u32 i = 0; i < edge->getParticles().size(); ++i)
		{
			const core::vector3df q = edge->getParticles()[i].pos + edge->getPosition();
			EXPECT_LT(q.Z, 64.0f);
			EXPECT_NEAR(5.0f, edge->getParticles()[i].pos.Y, 1e-4f);
		}
		EXPECT_GT(edge->getBoundingBox().MinEdge.Y, -1.0f);
		camera(core::vector3df(32, 20, 60), core::vector3df(32, 0, 60.01f));
		frameAt(1000);
		EXPECT_GT(edge->getDrawCount(), 0u);
	}

	TEST_F(GrassTest, OnlyTheFirstThirtySlotsShowOtherRows)
	{
		scene::ITerrainSceneNode* ground = flatTerrain();
		video::IImage* full = image(129, 129, [](u32, u32) { return uniform(255, 0, 200, 0); });
		CGrassPatchSceneNode* node = patch(ground, {1, 0, 1}, 60, 0.1f, 500, full, full, wind());
		int otherRows = 0;
		for (u32 i = 0; i < node->getParticles().size(); ++i)
			if (node->getParticles()[i].imageY != 0)
			{
				EXPECT_LE(i, 29u);
				++otherRows;
			}
		EXPECT_GT(otherRows, 5);
	}

	TEST_F(GrassTest, SettersAndTheWindGrid)
	{
		scene::ITerrainSceneNode* ground = flatTerrain();
		video::IImage* full = image(129, 129, [](u32, u32) { return uniform(255, 0, 200, 0); });
		CGrassPatchSceneNode* node = patch(ground, {1, 0, 1}, 40, 0.1f, 10, full, full, wind());
		EXPECT_EQ(5u, node->getWindRes());
		EXPECT_EQ(36u, node->getWindGrid().size());
		EXPECT_FLOAT_EQ(60.0f, node->getDrawDistance());
		EXPECT_EQ(30u, node->getRefreshDelay());
		EXPECT_EQ(core::dimension2d<s32>(4, 2), node->getImageCount());
		EXPECT_EQ(1u, node->getMaterialCount());
		EXPECT_EQ(&node->getMaterial(0), &node->getMaterial(3));

		const u32 res[][2] = {{1, 2}, {0, 2}, {2, 2}, {7, 7}};
		for (const auto& r : res)
		{
			node->setWindRes(r[0]);
			EXPECT_EQ(r[1], node->getWindRes());
			EXPECT_EQ((r[1] + 1) * (r[1] + 1), node->getWindGrid().size());
		}
		node->setDrawDistance(12.5f);
		EXPECT_FLOAT_EQ(12.5f, node->getDrawDistance());
		node->setRefreshDelay(5);
		EXPECT_EQ(5u, node->getRefreshDelay());
		node->setMaxDensity(3);
		EXPECT_EQ(3u, node->getMaxDensity());
		EXPECT_EQ(10u, node->getParticles().size());
	}

	TEST_F(GrassTest, BuffersHoldEveryBladeSeenFromBothSides)
	{
		scene::ITerrainSceneNode* ground = flatTerrain();
		video::IImage* full = image(129, 129, [](u32, u32) { return uniform(255, 0, 200, 0); });
		CGrassPatchSceneNode* node = patch(ground, {1, 0, 1}, 40, 0.1f, 25, full, full, wind());
		node->reallocateBuffers();
		ASSERT_EQ(100u, node->getVertices().size());
		ASSERT_EQ(300u, node->getIndices().size());
		const u16 pattern[12] = {0, 2, 1, 0, 3, 2, 1, 2, 0, 2, 3, 0};
		for (u32 blade = 0; blade < 25; ++blade)
			for (u32 j = 0; j < 12; ++j)
				ASSERT_EQ(blade * 4 + pattern[j], node->getIndices()[blade * 12 + j]);
		for (u32 v = 0; v < 100; ++v)
			EXPECT_EQ(core::vector3df(0, 1, 0), node->getVertices()[v].Normal);
	}

	// ---- grass patch: per frame --------------------------------------------------------------

	struct DrawnQuad
	{
		video::S3DVertex v[4];
	};

	std::vector<DrawnQuad> drawnQuads(const CGrassPatchSceneNode* node)
	{
		std::vector<DrawnQuad> out(node->getDrawCount());
		for (u32 i = 0; i < node->getDrawCount(); ++i)
			for (u32 j = 0; j < 4; ++j)
				out[i].v[j] = node->getVertices()[i * 4 + j];
		return out;
	}

	//! The blade whose foot corner the quad starts at.
	const SGrassParticle* bladeOf(const CGrassPatchSceneNode* node, const DrawnQuad& quad)
	{
		for (u32 i = 0; i < node->getParticles().size(); ++i)
			if (node->getParticles()[i].corner[0] == quad.v[0].Pos)
				return &node->getParticles()[i];
		return nullptr;
	}

	TEST_F(GrassTest, NearCameraDrawsEveryBladeWithAtlasCellsAndColours)
	{
		scene::ITerrainSceneNode* ground = flatTerrain();
		video::IImage* colors =
		    image(129, 129, [](u32 x, u32 y) { return uniform(255, 100 + x, y, 250); });
		video::IImage* full = image(129, 129, [](u32, u32) { return uniform(255, 0, 200, 0); });
		CGrassPatchSceneNode* node =
		    patch(ground, {1, 0, 1}, 64, 0.1f, 200, colors, full,
		          new FunctionWind([](const core::vector3df&) { return core::vector2df(0, 0); }));
		Winds.push_back(node->getWindGenerator());
		camera(core::vector3df(64, 20, 64), core::vector3df(64, 0, 64.01f));
		frameAt(1000);
		ASSERT_EQ(200u, node->getDrawCount());
		for (const DrawnQuad& q : drawnQuads(node))
		{
			const SGrassParticle* blade = bladeOf(node, q);
			ASSERT_TRUE(blade);
			const f32 left = blade->imageX / 4.0f, right = (blade->imageX + 1) / 4.0f;
			const f32 top = blade->imageY / 2.0f, bottom = (blade->imageY + 1) / 2.0f;
			EXPECT_EQ(core::vector2df(left, bottom), q.v[0].TCoords);
			EXPECT_EQ(core::vector2df(left, top), q.v[1].TCoords);
			EXPECT_EQ(core::vector2df(right, top), q.v[2].TCoords);
			EXPECT_EQ(core::vector2df(right, bottom), q.v[3].TCoords);
			EXPECT_EQ(blade->color, q.v[1].Color);
			EXPECT_EQ(blade->color, q.v[2].Color);
			const video::SColor foot(255, blade->color.getRed() * 4 / 5,
			                         blade->color.getGreen() * 4 / 5,
			                         blade->color.getBlue() * 4 / 5);
			EXPECT_EQ(foot.color, q.v[0].Color.color);
			EXPECT_EQ(foot.color, q.v[3].Color.color);
			// Calm: tips straight above the feet.
			EXPECT_EQ(blade->corner[1], q.v[1].Pos);
			EXPECT_EQ(blade->corner[3], q.v[3].Pos);
		}
	}

	TEST_F(GrassTest, TipsBendWithTheInterpolatedWindAndFeetStay)
	{
		scene::ITerrainSceneNode* ground = flatTerrain(257);
		video::IImage* full = image(257, 257, [](u32, u32) { return uniform(255, 0, 200, 0); });
		// A wind linear in the world position: interpolating the grid gives it back exactly at
		// every blade, so each tip's offset tells where the node looked the wind up.
		FunctionWind* linear = new FunctionWind(
		    [](const core::vector3df& p) { return core::vector2df(p.X / 64, -p.Z / 128); });
		Winds.push_back(linear);
		CGrassPatchSceneNode* node = patch(ground, {1, 0, 2}, 64, 0.5f, 150, full, full, linear);
		camera(core::vector3df(64, 40, 128), core::vector3df(64, 0, 128.01f));
		frameAt(1000);
		EXPECT_EQ(36, linear->Calls);
		ASSERT_EQ(150u, node->getDrawCount());
		for (const DrawnQuad& q : drawnQuads(node))
		{
			const SGrassParticle* blade = bladeOf(node, q);
			ASSERT_TRUE(blade);
			const core::vector3df world = blade->pos + node->getPosition();
			const core::vector3df bend(blade->stiffness * world.X / 64, 0,
			                           -blade->stiffness * world.Z / 128);
			EXPECT_EQ(blade->corner[0], q.v[0].Pos);
			EXPECT_EQ(blade->corner[3], q.v[3].Pos);
			EXPECT_TRUE((blade->corner[1] + bend).equals(q.v[1].Pos, 1e-3f)) << world.X;
			EXPECT_TRUE((blade->corner[2] + bend).equals(q.v[2].Pos, 1e-3f)) << world.Z;
		}
	}

	TEST_F(GrassTest, RebuildsOnlyAfterTheRefreshDelay)
	{
		scene::ITerrainSceneNode* ground = flatTerrain();
		video::IImage* full = image(129, 129, [](u32, u32) { return uniform(255, 0, 200, 0); });
		FunctionWind* calm =
		    new FunctionWind([](const core::vector3df&) { return core::vector2df(0, 0); });
		Winds.push_back(calm);
		CGrassPatchSceneNode* node = patch(ground, {1, 0, 1}, 64, 0.1f, 100, full, full, calm);
		scene::ICameraSceneNode* cam = camera(core::vector3df(64, 20, 64), {64, 0, 64.01f});
		frameAt(1000);
		EXPECT_EQ(100u, node->getDrawCount());
		EXPECT_EQ(36, calm->Calls);

		node->setMaxDensity(40);
		frameAt(1020); // within 30 ms: the last buffers are drawn again
		EXPECT_EQ(100u, node->getDrawCount());
		EXPECT_EQ(36, calm->Calls);
		frameAt(1040);
		EXPECT_EQ(40u, node->getDrawCount());
		EXPECT_EQ(72, calm->Calls);

		// A larger density cannot add blades beyond those made.
		node->setMaxDensity(1000);
		frameAt(1100);
		EXPECT_EQ(100u, node->getDrawCount());

		// Beyond 1.22 draw distances: the wind is not asked, nothing registers, nothing rebuilds.
		cam->setPosition(core::vector3df(64, 200, 64));
		frameAt(1200);
		EXPECT_EQ(108, calm->Calls);
		EXPECT_EQ(100u, node->getDrawCount());
	}

	TEST_F(GrassTest, FarFewerBladesWithTheSquareOfTheDistance)
	{
		scene::ITerrainSceneNode* ground = flatTerrain(257);
		video::IImage* full = image(257, 257, [](u32, u32) { return uniform(255, 0, 200, 0); });
		CGrassPatchSceneNode* node = patch(ground, {2, 0, 2}, 64, 0.1f, 400, full, full, wind());
		node->setDrawDistance(2000);
		const struct
		{
			f32 height;
			u32 drawn;
		} cases[] = {{32, 400}, {64, 400}, {128, 100}, {192, 44}, {640, 4}};
		u32 time = 1000;
		for (const auto& c : cases)
		{
			camera(core::vector3df(128, c.height, 128), core::vector3df(128, 0, 128.01f));
			frameAt(time += 100);
			EXPECT_EQ(c.drawn, node->getDrawCount()) << c.height;
		}
	}

	TEST_F(GrassTest, OuterHalfOfTheRangeDropsFrontRowZeroBlades)
	{
		scene::ITerrainSceneNode* ground = flatTerrain();
		video::IImage* full = image(129, 129, [](u32, u32) { return uniform(255, 0, 200, 0); });
		CGrassPatchSceneNode* node = patch(ground, {1, 0, 1}, 64, 0.02f, 400, full, full, wind());
		// Every blade between 50 and about 67 from the camera, the draw distance 70: all of them
		// in the outer half, at 0.25 to 0.46 of the squared range.
		node->setDrawDistance(70);
		node->setDebugDataVisible(scene::EDS_BBOX);
		camera(core::vector3df(64, 51, 64), core::vector3df(64, 0, 64.01f));
		frameAt(1000);
		std::set<const SGrassParticle*> drawn;
		for (const DrawnQuad& q : drawnQuads(node))
			drawn.insert(bladeOf(node, q));
		const u32 n = node->getParticles().size();
		ASSERT_EQ(400u, n);
		EXPECT_LT(node->getDrawCount(), 330u);
		EXPECT_GT(node->getDrawCount(), 200u);
		for (u32 k = 0; k < n; ++k)
		{
			const SGrassParticle* blade = &node->getParticles()[k];
			const bool seen = drawn.count(blade) != 0;
			if (blade->imageY != 0 || k >= n / 2)
			{
				EXPECT_TRUE(seen) << k;
			}
			else if (k < n / 4)
			{
				EXPECT_FALSE(seen) << k;
			}
		}

		// Beyond the draw distance (centre still within 1.22 of it): nothing is drawn.
		node->setDrawDistance(48);
		frameAt(1100);
		EXPECT_EQ(0u, node->getDrawCount());
	}

	TEST_F(GrassTest, OnlyBladesInsideTheViewBoxAreDrawn)
	{
		scene::ITerrainSceneNode* ground = flatTerrain();
		video::IImage* full = image(129, 129, [](u32, u32) { return uniform(255, 0, 200, 0); });
		CGrassPatchSceneNode* node = patch(ground, {1, 0, 1}, 64, 0.1f, 300, full, full, wind());
		// Looking along +x from the patch's west edge with a short far plane: the box of the
		// view reaches only the nearer blades east of the camera.
		scene::ICameraSceneNode* cam = camera(core::vector3df(32, 2, 64), {100, 2, 64});
		cam->setUpVector(core::vector3df(0, 1, 0));
		cam->setFarValue(20);
		frameAt(1000);
		const core::aabbox3d<f32> box = cam->getViewFrustum()->getBoundingBox();
		u32 inside = 0;
		for (u32 i = 0; i < node->getParticles().size(); ++i)
			if (box.isPointInside(node->getParticles()[i].pos + node->getPosition()))
				++inside;
		EXPECT_GT(inside, 0u);
		EXPECT_LT(inside, 150u);
		EXPECT_EQ(inside, node->getDrawCount());
		for (const DrawnQuad& q : drawnQuads(node))
			EXPECT_TRUE(box.isPointInside(bladeOf(node, q)->pos + node->getPosition()));
	}

	TEST_F(GrassTest, AtMostTheBladesSixteenBitIndicesReach)
	{
		// 20000 blades would need vertex numbers past 65535: the indices would wrap onto other
		// blades' vertices. A rebuild draws the first 16384 only.
		scene::ITerrainSceneNode* ground = flatTerrain(257);
		video::IImage* full = image(257, 257, [](u32, u32) { return uniform(255, 0, 200, 0); });
		CGrassPatchSceneNode* node =
		    patch(ground, {1, 0, 1}, 128, 0.02f, 20000, full, full, wind());
		ASSERT_EQ(20000u, node->getParticles().size());
		node->setDrawDistance(1000);
		camera(core::vector3df(128, 30, 128), core::vector3df(128, 0, 128.01f));
		frameAt(1000);
		ASSERT_EQ(16384u, node->getDrawCount());
		const u32 used = node->getDrawCount() * 12;
		for (u32 i = 0; i < used; ++i)
			ASSERT_EQ(i / 12 * 4, node->getIndices()[i] & ~3u) << i;
	}

	TEST_F(GrassTest, FeetStandOnTheDrawnSlopeOfAMovedAndScaledTerrain)
	{
		const struct
		{
			core::vector3df position, scale;
		} cases[] = {{{0, 0, 0}, {1, 0.5f, 1}}, {{-120, 30, 75}, {2, 0.25f, 3}}};
		for (const auto& c : cases)
		{
			SCOPED_TRACE(c.scale.Z);
			HeightMap = image(129, 129, [](u32 x, u32 z) {
				const u32 h = (x + 2 * z) % 256;
				return uniform(255, h, h, h);
			});
			const std::string path = qeltest::scratchPath("grass-slope.bmp");
			ASSERT_TRUE(qel::engine.driver->writeImageToFile(HeightMap, path.c_str()));
			scene::ITerrainSceneNode* ground = qel::engine.smgr->addTerrainSceneNode(
			    path.c_str(), nullptr, -1, c.position, core::vector3df(0, 0, 0), c.scale,
			    video::SColor(255, 255, 255, 255), 5, scene::ETPS_17, 0, false);
			ASSERT_TRUE(ground);
			video::IImage* full = image(129, 129, [](u32, u32) { return uniform(255, 0, 200, 0); });
			CGrassPatchSceneNode* node =
			    patch(ground, {1, 0, 1}, 40, 0.1f, 400, full, full, wind());
			ASSERT_GT(node->getParticles().size(), 300u);
			const core::matrix4& m = node->getAbsoluteTransformation();
			for (u32 i = 0; i < node->getParticles().size(); ++i)
			{
				const SGrassParticle& p = node->getParticles()[i];
				// The middle of the foot edge stands on the ground (the quad's bottom is level).
				core::vector3df foot = (p.corner[0] + p.corner[3]) * 0.5f;
				core::vector3df tip = (p.corner[1] + p.corner[2]) * 0.5f;
				m.transformVect(foot);
				m.transformVect(tip);
				ASSERT_NEAR(ground->getHeight(foot.X, foot.Z), foot.Y, 1e-2f) << i;
				// Blades keep their height in world units on a squashed terrain.
				ASSERT_NEAR(10.f, tip.Y - foot.Y, 1e-3f) << i;
			}
			ground->remove();
		}
	}

	TEST_F(GrassTest, AnyDensityStaysWithinAFewMegabytes)
	{
		// 0xFFFFFFFF blades would be hundreds of gigabytes: the patch makes at most four times
		// what one rebuild draws, and still draws its 16,384.
		scene::ITerrainSceneNode* ground = flatTerrain(257);
		video::IImage* full = image(257, 257, [](u32, u32) { return uniform(255, 0, 200, 0); });
		CGrassPatchSceneNode* node =
		    patch(ground, {1, 0, 1}, 128, 0.02f, 0xFFFFFFFFu, full, full, wind());
		EXPECT_EQ(65536u, node->getParticles().size());
		EXPECT_EQ(0xFFFFFFFFu, node->getMaxDensity());
		node->setDrawDistance(1000);
		camera(core::vector3df(128, 30, 128), core::vector3df(128, 0, 128.01f));
		frameAt(1000);
		EXPECT_EQ(16384u, node->getDrawCount());
	}

	TEST_F(GrassTest, EmptyPatchNeverRegistersNorItsChildren)
	{
		scene::ITerrainSceneNode* ground = flatTerrain();
		video::IImage* colors = image(129, 129, [](u32, u32) { return uniform(255, 0, 200, 0); });
		video::IImage* bare = image(129, 129, [](u32, u32) { return uniform(0, 0, 200, 0); });
		video::IImage* full = image(129, 129, [](u32, u32) { return uniform(255, 0, 200, 0); });
		CGrassPatchSceneNode* empty = patch(ground, {1, 0, 1}, 64, 0.1f, 300, colors, bare, wind());
		CGrassPatchSceneNode* grown = patch(ground, {1, 0, 1}, 64, 0.1f, 300, colors, full, wind());
		ProbeNode* underEmpty = new ProbeNode(empty);
		ProbeNode* underGrown = new ProbeNode(grown);
		underEmpty->drop();
		underGrown->drop();
		scene::ICameraSceneNode* cam = camera(core::vector3df(64, 20, 64), {64, 0, 64.01f});
		frameAt(1000);
		EXPECT_EQ(0u, empty->getParticles().size());
		EXPECT_EQ(0u, empty->getDrawCount());
		EXPECT_EQ(0, underEmpty->Registered);
		EXPECT_EQ(1, underGrown->Registered);

		// Far away or hidden, the grown patch does not register either.
		cam->setPosition(core::vector3df(64, 500, 64));
		frameAt(1100);
		EXPECT_EQ(1, underGrown->Registered);
		cam->setPosition(core::vector3df(64, 20, 64));
		grown->setVisible(false);
		frameAt(1200);
		EXPECT_EQ(1, underGrown->Registered);
	}

	TEST_F(GrassTest, WithoutACameraNothingIsDrawnAndNothingBreaks)
	{
		scene::ITerrainSceneNode* ground = flatTerrain();
		video::IImage* full = image(129, 129, [](u32, u32) { return uniform(255, 0, 200, 0); });
		CGrassPatchSceneNode* node = patch(ground, {1, 0, 1}, 64, 0.1f, 50, full, full, wind());
		node->setDebugDataVisible(scene::EDS_BBOX);
		node->OnAnimate(1000);
		node->OnRegisterSceneNode();
		node->render();
		EXPECT_EQ(0u, node->getDrawCount());
		// A patch without area has no blades.
		CGrassPatchSceneNode* none = patch(ground, {1, 0, 1}, 0, 0.1f, 50, full, full, wind());
		EXPECT_EQ(0u, none->getParticles().size());
	}

	// ---- exported functions ------------------------------------------------------------------

	TEST_F(GrassTest, AddGrassBuildsAPatchWithItsOwnWind)
	{
		scene::ITerrainSceneNode* ground = flatTerrain();
		video::IImage* full = image(129, 129, [](u32, u32) { return uniform(255, 0, 200, 0); });
		video::ITexture* atlas = qel::engine.driver->addTexture("grass-atlas", full);
		const QEL_HANDLE handle =
		    QelAddGrass(handleOf(static_cast<scene::ISceneNode*>(ground)), 1, 1, 64, 0.1f, 120, 0,
		                0, handleOf(HeightMap), handleOf(full), handleOf(full), handleOf(atlas));
		ASSERT_NE(0u, handle);
		auto* node = reinterpret_cast<CGrassPatchSceneNode*>(handle);
		EXPECT_EQ(ground, node->getParent());
		EXPECT_EQ(1, node->getReferenceCount()); // the scene graph's only
		EXPECT_EQ(120u, node->getParticles().size());
		const video::SMaterial& m = node->getMaterial(0);
		EXPECT_FALSE(m.Lighting);
		EXPECT_EQ(video::EMT_TRANSPARENT_ALPHA_CHANNEL, m.MaterialType);
		EXPECT_EQ(atlas, m.getTexture(0));

		scene::IWindGenerator* own = node->getWindGenerator();
		ASSERT_TRUE(own);
		EXPECT_EQ(30.0f, own->getStrength());
		EXPECT_EQ(3.0f, own->getRegularity());
		QelSetGrassWind(handle, 12, 0.5f);
		EXPECT_EQ(12.0f, own->getStrength());
		EXPECT_EQ(0.5f, own->getRegularity());

		camera(core::vector3df(64, 20, 64), core::vector3df(64, 0, 64.01f));
		frameAt(1000);
		EXPECT_EQ(120u, QelGetGrassDrawCount(handle));
		QelSetGrassDensity(handle, 30, 200);
		EXPECT_FLOAT_EQ(200.0f, node->getDrawDistance());
		frameAt(1100);
		EXPECT_EQ(30u, QelGetGrassDrawCount(handle));
		QelSetGrassDensity(handle, 5000, 200);
		frameAt(1200);
		EXPECT_EQ(120u, QelGetGrassDrawCount(handle));

		// Without wind every tip stands straight.
		QelSetGrassWind(handle, 0, 3);
		frameAt(1300);
		for (const DrawnQuad& q : drawnQuads(node))
			EXPECT_EQ(bladeOf(node, q)->corner[1], q.v[1].Pos);
		// With it, tips sway.
		QelSetGrassWind(handle, 30, 3);
		frameAt(3300);
		int swaying = 0;
		for (const DrawnQuad& q : drawnQuads(node))
			swaying += bladeOf(node, q)->corner[1] != q.v[1].Pos;
		EXPECT_GT(swaying, 100);
	}

	TEST_F(GrassTest, AddGrassWithABareMapDrawsNothing)
	{
		scene::ITerrainSceneNode* ground = flatTerrain();
		video::IImage* bare = image(129, 129, [](u32, u32) { return uniform(0, 0, 200, 0); });
		const QEL_HANDLE handle =
		    QelAddGrass(handleOf(static_cast<scene::ISceneNode*>(ground)), 1, 1, 64, 0.1f, 120, 0,
		                0, handleOf(HeightMap), handleOf(bare), handleOf(bare), 0);
		camera(core::vector3df(64, 20, 64), core::vector3df(64, 0, 64.01f));
		frameAt(1000);
		EXPECT_EQ(0u, QelGetGrassDrawCount(handle));
	}

	// A patch the caller removed ends, and its wind generator with it (the sanitized build
	// checks that nothing is left).
	TEST_F(GrassTest, RemovedPatchEndsWithItsWind)
	{
		scene::ITerrainSceneNode* ground = flatTerrain();
		video::IImage* full = image(129, 129, [](u32, u32) { return uniform(255, 0, 200, 0); });
		const QEL_HANDLE handle =
		    QelAddGrass(handleOf(static_cast<scene::ISceneNode*>(ground)), 1, 1, 64, 0.1f, 50, 0, 0,
		                handleOf(HeightMap), handleOf(full), handleOf(full), 0);
		auto* node = reinterpret_cast<CGrassPatchSceneNode*>(handle);
		scene::IWindGenerator* wind = node->getWindGenerator();
		wind->grab();
		EXPECT_EQ(2, wind->getReferenceCount()) << "the patch's and the test's";
		QelRemoveNode(handle);
		EXPECT_EQ(1, wind->getReferenceCount()) << "the patch has ended";
		wind->drop();
	}

	// ---- drawn on OpenGL ---------------------------------------------------------------------

	class GrassGLTest : public qeltest::OpenGLDeviceTest
	{
	};

	TEST_F(GrassGLTest, GreenBladesGrowOnlyWhereTheGrassMapHasAlpha)
	{
		const u32 size = 129;
		video::IImage* height =
		    makeImage(size, size, [](u32, u32) { return video::SColor(255, 0, 0, 0); });
		const std::string path = qeltest::scratchPath("grass-gl-heightmap.bmp");
		ASSERT_TRUE(qel::engine.driver->writeImageToFile(height, path.c_str()));
		scene::ITerrainSceneNode* ground = qel::engine.smgr->addTerrainSceneNode(
		    path.c_str(), nullptr, -1, core::vector3df(0, 0, 0), core::vector3df(0, 0, 0),
		    core::vector3df(1, 1, 1), video::SColor(255, 40, 40, 120), 5, scene::ETPS_17, 0, false);
		ASSERT_TRUE(ground);
		ground->setMaterialFlag(video::EMF_LIGHTING, false);

		video::IImage* colors =
		    makeImage(size, size, [](u32, u32) { return video::SColor(255, 60, 230, 60); });
		video::IImage* grass = makeImage(
		    size, size, [](u32 x, u32) { return video::SColor(x < 64 ? 255 : 0, 0, 200, 0); });
		// Atlas cells: an opaque white blade in the middle third, transparent around it.
		video::IImage* atlasImage = makeImage(128, 64, [](u32 x, u32) {
			return video::SColor((x % 32) / 11 == 1 ? 255 : 0, 255, 255, 255);
		});
		video::ITexture* atlas = qel::engine.driver->addTexture("grass-gl-atlas", atlasImage);

		const QEL_HANDLE handle =
		    QelAddGrass(handleOf(static_cast<scene::ISceneNode*>(ground)), 1, 1, 64, 0.15f, 1500, 0,
		                0, handleOf(height), handleOf(colors), handleOf(grass), handleOf(atlas));
		height->drop();
		colors->drop();
		grass->drop();
		atlasImage->drop();
		ASSERT_NE(0u, handle);

		// Looking north over the patch: its west half (map x < 64) grows, the east half is bare.
		qel::engine.smgr->addCameraSceneNode(nullptr, core::vector3df(64, 30, 20),
		                                     core::vector3df(64, 5, 70), -1);
		qeltest::frames(3, [] { QelDrawScene(); });
		const xwin::Image shot = qeltest::grabWindow("grass.png");
		ASSERT_FALSE(shot.empty());
		EXPECT_GT(QelGetGrassDrawCount(handle), 100u);

		int greenLeft = 0, greenRight = 0, blueRight = 0;
		for (int y = shot.height / 3; y < shot.height; ++y)
			for (int x = 0; x < shot.width; ++x)
			{
				const bool green = shot.green(x, y) > 120 && shot.red(x, y) < 90;
				// Looking along +z, the grown half (x < 64) lies to the camera's left.
				if (x > shot.width / 2 + 20)
					greenRight += green;
				else if (x < shot.width / 2 - 20)
					greenLeft += green;
				if (x > shot.width / 2 + 20)
					blueRight += qeltest::near(shot.at(x, y), 0x282878, 20);
			}
		// Only the west half grows; the bare east half shows the terrain's own colour.
		EXPECT_GT(greenLeft, 3000);
		EXPECT_LT(greenRight, greenLeft / 20) << greenRight;
		EXPECT_GT(blueRight, 3000);
	}

	TEST_F(GrassGLTest, BladesStandOnTheHorizonOfAnyTerrainWithTheEyeAtGroundHeight)
	{
		// Flat ground seen from exactly its height is the horizon line: every foot on the
		// drawn ground lands on it, whatever the terrain's place, turn or scale. The ground is
		// 128 high, so that a wrong vertical scale shows.
		const u32 size = 129;
		video::IImage* flat =
		    makeImage(size, size, [](u32, u32) { return video::SColor(255, 128, 128, 128); });
		const std::string path = qeltest::scratchPath("grass-horizon.bmp");
		ASSERT_TRUE(qel::engine.driver->writeImageToFile(flat, path.c_str()));
		video::IImage* colors =
		    makeImage(size, size, [](u32, u32) { return video::SColor(255, 40, 230, 40); });
		video::IImage* grass =
		    makeImage(size, size, [](u32, u32) { return video::SColor(255, 0, 200, 0); });
		video::IImage* atlasImage =
		    makeImage(64, 32, [](u32, u32) { return video::SColor(255, 255, 255, 255); });
		video::ITexture* atlas = qel::engine.driver->addTexture("grass-horizon-atlas", atlasImage);

		const struct
		{
			const char* name;
			bool tile;
			core::vector3df position, rotation, scale;
		} cases[] = {
		    {"grass_horizon_plain.png", false, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
		    {"grass_horizon_scaled_down.png", false, {0, 0, 0}, {0, 0, 0}, {2, 0.25f, 2}},
		    {"grass_horizon_scaled_up.png", false, {0, 0, 0}, {0, 0, 0}, {4, 0.5f, 4}},
		    {"grass_horizon_moved.png", false, {-300, 25, 140}, {0, 0, 0}, {2, 0.5f, 2}},
		    {"grass_horizon_turned.png", false, {40, -10, 60}, {0, 30, 0}, {2, 0.25f, 2}},
		    {"grass_horizon_tile.png", true, {0, 0, 0}, {0, 0, 0}, {2, 0.25f, 2}},
		    {"grass_horizon_tile_turned.png", true, {-50, 12, 30}, {0, -40, 0}, {4, 0.5f, 4}},
		};
		for (const auto& c : cases)
		{
			SCOPED_TRACE(c.name);
			scene::ISceneNode* ground = nullptr;
			if (c.tile)
				ground = qel::object<scene::ISceneNode>(
				    QelAddTerrainTile(handleOf(flat), size, 0, 0, c.position.X, c.position.Y,
				                      c.position.Z, c.rotation.X, c.rotation.Y, c.rotation.Z,
				                      c.scale.X, c.scale.Y, c.scale.Z, 0, 4, scene::ETPS_17));
			else
				ground = qel::engine.smgr->addTerrainSceneNode(
				    path.c_str(), nullptr, -1, c.position, c.rotation, c.scale,
				    video::SColor(255, 40, 40, 120), 5, scene::ETPS_17, 0, false);
			ASSERT_TRUE(ground);
			ground->setMaterialFlag(video::EMF_LIGHTING, false);
			// Patch (1, 1) of 48-unit patches: world units, whatever the terrain's scale.
			const QEL_HANDLE h =
			    QelAddGrass(handleOf(ground), 1, 1, 48, 0.1f, 1500, 0, 0, handleOf(flat),
			                handleOf(colors), handleOf(grass), handleOf(atlas));
			ASSERT_NE(0u, h);
			QelSetGrassDensity(h, 1500, 200);
			scene::ISceneNode* patchNode = qel::object<scene::ISceneNode>(h);
			patchNode->updateAbsolutePosition();
			const core::vector3df centre = patchNode->getAbsolutePosition();
			// The flat ground lies at the terrain's height.
			EXPECT_NEAR(c.position.Y, centre.Y, 1e-3f);

			const core::vector3df eye = centre + core::vector3df(0, 128 * c.scale.Y, 0);
			scene::ICameraSceneNode* camera = qel::engine.smgr->addCameraSceneNode(
			    nullptr, eye + core::vector3df(0, 0, -70), eye, -1);
			qeltest::frames(3, [] { QelDrawScene(); });
			const xwin::Image shot = qeltest::grabWindow(c.name);
			ASSERT_FALSE(shot.empty());
			EXPECT_GT(QelGetGrassDrawCount(h), 50u);

			// Per column, the lowest blade pixel: on the horizon row (the screen's middle),
			// never below it; only columns where a tip sways out past the last foot end higher.
			const int horizon = shot.height / 2;
			int columns = 0, onLine = 0, below = 0;
			for (int x = 0; x < shot.width; ++x)
			{
				int lowest = -1;
				for (int y = 0; y < shot.height; ++y)
					if (shot.green(x, y) > 150 && shot.red(x, y) < 120)
						lowest = y;
				if (lowest < 0)
					continue;
				++columns;
				onLine += std::abs(lowest - horizon) <= 1;
				below += lowest > horizon + 1;
			}
			EXPECT_GT(columns, shot.width / 3);
			EXPECT_EQ(0, below);
			EXPECT_GT(onLine, columns * 9 / 10) << "of " << columns << " columns";

			camera->remove();
			ground->remove();
		}
		flat->drop();
		colors->drop();
		grass->drop();
		atlasImage->drop();
	}
} // namespace
