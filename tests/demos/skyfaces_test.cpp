// The skybox demo's six faces: cut from one panorama, so that every edge two faces share shows
// the same colours on both sides and the horizon runs on across it.
#include "core/qelglobals.h"
#include "qeltest.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

using namespace irr;

namespace
{
	//! The point of the unit cube that texture coordinates (u, v) of a face show, by the
	//! engine's skybox layout: material 0 front (z = -1), 1 left (x = +1), 2 back (z = +1),
	//! 3 right (x = -1), 4 top, 5 bottom.
	core::vector3df cubePoint(int material, f32 u, f32 v)
	{
		switch (material)
		{
		case 0:
			return {1 - 2 * u, 1 - 2 * v, -1};
		case 1:
			return {1, 1 - 2 * v, 1 - 2 * u};
		case 2:
			return {-1 + 2 * u, 1 - 2 * v, 1};
		case 3:
			return {-1, 1 - 2 * v, -1 + 2 * u};
		case 4:
			return {-1 + 2 * v, 1, 1 - 2 * u};
		default:
			return {1 - 2 * v, -1, 1 - 2 * u};
		}
	}

	struct Edge
	{
		core::vector3df point;
		video::SColor color;
	};

	class SkyFaces : public qeltest::NullDeviceTest
	{
	};

	TEST_F(SkyFaces, EdgesThatFacesShareMatch)
	{
		// The files as the demo binds them to the engine's quads (its "left" gets rt).
		const struct
		{
			const char* name;
			int material;
		} faces[] = {{"ft", 0}, {"rt", 1}, {"bk", 2}, {"lf", 3}, {"up", 4}, {"dn", 5}};
		std::vector<std::vector<Edge>> edges;
		for (const auto& face : faces)
		{
			const std::string path = qeltest::buildDir() + "/media/irrlicht2_" + face.name + ".jpg";
			video::IImage* image = qel::engine.driver->createImageFromFile(path.c_str());
			ASSERT_TRUE(image) << path;
			const u32 n = image->getDimension().Width;
			ASSERT_EQ(n, image->getDimension().Height);
			std::vector<Edge> edge;
			for (u32 y = 0; y < n; ++y)
				for (u32 x = 0; x < n; ++x)
					if (x == 0 || y == 0 || x == n - 1 || y == n - 1)
						edge.push_back(
						    {cubePoint(face.material, f32(x) / (n - 1), f32(y) / (n - 1)),
						     image->getPixel(x, y)});
			image->drop();
			edges.push_back(edge);
		}

		// Every edge pixel has a partner on another face at the same point of the cube.
		for (u32 a = 0; a < 6; ++a)
		{
			SCOPED_TRACE(faces[a].name);
			u32 pairs = 0, far = 0;
			f32 difference = 0;
			for (const Edge& e : edges[a])
				for (u32 b = 0; b < 6; ++b)
					if (b != a)
						for (const Edge& o : edges[b])
							if (e.point.getDistanceFromSQ(o.point) < 1e-6f)
							{
								const int d =
								    std::abs(int(e.color.getRed()) - int(o.color.getRed())) +
								    std::abs(int(e.color.getGreen()) - int(o.color.getGreen())) +
								    std::abs(int(e.color.getBlue()) - int(o.color.getBlue()));
								++pairs;
								difference += d;
								far += d > 90;
							}
			EXPECT_GT(pairs, 4u * 250u);
			// Compression blurs a little; a horizon that jumps shows as runs of sky beside hill.
			EXPECT_LT(difference / pairs, 12.f);
			EXPECT_LT(far, pairs / 100) << "of " << pairs;
		}
	}

	class SkyFacesDrawn : public qeltest::OpenGLDeviceTest
	{
	};

	TEST_F(SkyFacesDrawn, TheHillsRunOnAcrossEveryCornerOfTheBox)
	{
		auto face = [](const char* name) {
			const std::string path = qeltest::buildDir() + "/media/irrlicht2_" + name + ".jpg";
			return qel::engine.driver->getTexture(path.c_str());
		};
		// As the demo binds them.
		qel::engine.smgr->addSkyBoxSceneNode(face("up"), face("dn"), face("rt"), face("lf"),
		                                     face("ft"), face("bk"));
		scene::ICameraSceneNode* camera = qel::engine.smgr->addCameraSceneNode();
		for (const f32 yaw : {45.f, 135.f, 225.f, 315.f})
		{
			SCOPED_TRACE(yaw);
			const f32 a = yaw * core::DEGTORAD;
			// A little upward, so that the hills sit in the lower half and the corner of the
			// box runs down the middle column.
			camera->setTarget(core::vector3df(std::sin(a), 0.1f, std::cos(a)));
			qeltest::frames(2, [] { qel::engine.smgr->drawAll(); });
			const xwin::Image shot =
			    qeltest::grabWindow("skyfaces_" + std::to_string(int(yaw)) + ".png");
			ASSERT_FALSE(shot.empty());
			// The first hill pixel from the top, a few columns either side of the corner.
			auto hillTop = [&](int x) {
				for (int y = 0; y < shot.height; ++y)
					if (shot.green(x, y) > shot.blue(x, y) + 20)
						return y;
				return -1;
			};
			const int middle = shot.width / 2;
			const int left = hillTop(middle - 3), right = hillTop(middle + 3);
			ASSERT_GT(left, 0);
			ASSERT_GT(right, 0);
			EXPECT_LE(std::abs(left - right), 3) << left << " " << right;
		}
	}
} // namespace
