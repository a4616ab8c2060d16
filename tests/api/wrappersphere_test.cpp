// The spherical terrain node: six faces on a sphere, their pixel and texture mappings, seams and
// snapping across the cube's edges, normals, surface positions and angles, the inverse mapping,
// levels of detail, loaders, attributes, the scene-wide collision walk and a drawn planet.
#include "qelbind/CTerrainSphereNode.h"
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "meshhash.h"
#include "qeltest.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using namespace irr;
using scene::CTerrainSphereNode;

namespace
{
	//! White-box view of a sphere's fields and steps.
	class SphereProbe : public CTerrainSphereNode
	{
	public:
		// Builds the node in the running engine's scene with the id -1. The constructor gives up
		// its own reference, so a probe lives as long as the scene graph holds it, and tests
		// neither delete nor drop it.
		SphereProbe(s32 maxLOD, scene::E_TERRAIN_PATCH_SIZE patchSize,
		            const core::vector3df& position = {0, 0, 0},
		            const core::vector3df& rotation = {0, 0, 0},
		            const core::vector3df& scale = {1, 1, 1}, scene::ISceneNode* parent = nullptr)
		    : CTerrainSphereNode(parent, qel::engine.smgr, qel::engine.device->getFileSystem(), -1,
		                         maxLOD, patchSize, position, rotation, scale)
		{
			drop(); // the scene graph keeps it
		}
		using CTerrainSphereNode::cubePatch;
		using CTerrainSphereNode::DrawBuffers;
		using CTerrainSphereNode::FileSystem;
		using CTerrainSphereNode::ForceLODUpdate;
		using CTerrainSphereNode::Heightmap;
		using CTerrainSphereNode::IndicesDirty;
		using CTerrainSphereNode::LODDistanceOverridden;
		using CTerrainSphereNode::Terrain;
		using CTerrainSphereNode::TextureScale1;
		using CTerrainSphereNode::TextureScale2;

		s32 size() const { return Terrain.Size; }
		// Sample (a, b) of the full-resolution mesh, in the node's own space before placement.
		// Samples are stored row by row: with 17 a side, (3, 5) is index 56. Needs a loaded
		// sphere, because nothing is checked here.
		const video::S3DVertex2TCoords& full(s32 face, s32 a, s32 b)
		{
			return static_cast<video::S3DVertex2TCoords*>(
			    getMesh()->getMeshBuffer(face)->getVertices())[a * Terrain.Size + b];
		}
		// The same sample in the buffer that is drawn. Position, rotation and scale are already
		// worked into these vertices, and texture scales and vertex colours land here too, while
		// full() keeps the values from loading.
		video::S3DVertex2TCoords& drawn(s32 face, s32 a, s32 b)
		{
			return DrawBuffers[face].Vertices[a * Terrain.Size + b];
		}
		// Patches of the six faces lie in one array, face by face and row by row. With 8 patches a
		// side, patch (1, 2) of face 3 is (3 * 8 + 1) * 8 + 2 = 202.
		scene::SPatchInfo& patch(s32 face, s32 r, s32 c)
		{
			const s32 p = Terrain.PatchCount;
			return Terrain.Patches[(face * p + r) * p + c];
		}
		// A copy, so that levels can be compared after later frames have changed the node's own.
		std::vector<scene::SPatchInfo> patches() const
		{
			return std::vector<scene::SPatchInfo>(Terrain.Patches.const_pointer(),
			                                      Terrain.Patches.const_pointer() +
			                                          Terrain.Patches.size());
		}
		// The inverse of patch(): the distance from the start of the array. The pointer must come
		// from this sphere's patches, not from a copy made by patches().
		s32 patchIndex(const scene::SPatchInfo* p) const
		{
			return static_cast<s32>(p - Terrain.Patches.const_pointer());
		}
	};

	//! Pixel value of a face's image at (px, py).
	using PixelFn = std::function<video::SColor(int face, int px, int py)>;
	//! Grey level of a face's image at (px, py).
	using GreyFn = std::function<int(int face, int px, int py)>;

	PixelFn grey(const GreyFn& fn)
	{
		// The height function is captured by value, because the returned function outlives the
		// argument it was made from. Values have to stay within 0 to 255, the range of a colour
		// channel.
		return [fn](int face, int px, int py) {
			const u32 g = static_cast<u32>(fn(face, px, py));
			return video::SColor(255, g, g, g);
		};
	}

	// Height 0 throughout, which leaves a plain sphere whose radius is the number of samples a
	// side less one.
	const GreyFn black = [](int, int, int) { return 0; };

	//! The sample (a, b) that reads pixel (px, py) of a face, m the last sample.
	void sampleOfPixel(int face, int px, int py, int m, int& a, int& b)
	{
		// Faces read their images turned or mirrored so that neighbours meet on the sphere. With m
		// = 16, pixel (5, 13) of face 3 is sample a = 16 - 13 = 3, b = 5; with m = 128, pixel (10,
		// 20) of face 0 is sample (118, 20). The default branch serves face 5.
		switch (face)
		{
		case 0:
			a = m - px, b = py;
			break;
		case 1:
			a = m - px, b = m - py;
			break;
		case 2:
			a = px, b = m - py;
			break;
		case 3:
			a = m - py, b = px;
			break;
		case 4:
			a = m - py, b = m - px;
			break;
		default:
			a = px, b = py;
			break;
		}
	}

	core::vector3df unit(core::vector3df v)
	{
		// normalize() changes the vector in place, so it works on the copy made for the parameter.
		return v.normalize();
	}

	class TerrainSphere : public qeltest::NullDeviceTest
	{
	protected:
		//! Six face images written as files named after the test; returns their paths.
		std::vector<std::string> writeFaces(int size, const PixelFn& pixel)
		{
			// File names are made of the running test's name and a counter that goes on across
			// calls. Two sets of faces in one test therefore do not overwrite each other.
			const std::string test =
			    ::testing::UnitTest::GetInstance()->current_test_info()->name();
			std::vector<std::string> paths;
			for (int face = 0; face < 6; ++face)
			{
				// The image belongs to this function, which drops it once it has been written.
				video::IImage* img = qel::engine.driver->createImage(
				    video::ECF_A8R8G8B8, core::dimension2du(size, size));
				for (int py = 0; py < size; ++py)
					for (int px = 0; px < size; ++px)
						img->setPixel(px, py, pixel(face, px, py));
				const std::string path =
				    qeltest::outputPath("sphere-" + test + "-" + std::to_string(files++) + ".bmp");
				EXPECT_TRUE(qel::engine.driver->writeImageToFile(img, path.c_str()));
				img->drop();
				paths.push_back(path);
			}
			return paths;
		}

		//! Loads the six faces into the node; a face path "" stays missing.
		bool load(CTerrainSphereNode* node, const std::vector<std::string>& paths,
		          s32 smoothFactor = 0)
		{
			// Starts as six null pointers, so a blank path reaches the loader as a missing face.
			io::IReadFile* opened[6] = {};
			for (int i = 0; i < 6; ++i)
				if (!paths[i].empty())
					opened[i] =
					    qel::engine.device->getFileSystem()->createAndOpenFile(paths[i].c_str());
			const bool loaded =
			    node->loadHeightMap(opened, video::SColor(255, 255, 255, 255), smoothFactor);
			// The readers stay the caller's: they are dropped here whether or not the load
			// succeeded, and null entries are skipped.
			for (io::IReadFile* f : opened)
				if (f)
					f->drop();
			return loaded;
		}

		SphereProbe* sphere(int size, const GreyFn& height = black, s32 maxLOD = 4,
		                    scene::E_TERRAIN_PATCH_SIZE patchSize = scene::ETPS_17,
		                    const core::vector3df& position = {0, 0, 0},
		                    const core::vector3df& rotation = {0, 0, 0},
		                    const core::vector3df& scale = {1, 1, 1})
		{
			// Returns the probe even if its load failed. EXPECT is used because ASSERT needs a
			// function without a return value, so a test goes on after a failed load with an empty
			// sphere.
			SphereProbe* s = new SphereProbe(maxLOD, patchSize, position, rotation, scale);
			EXPECT_TRUE(load(s, writeFaces(size, grey(height))));
			return s;
		}

		//! An active camera at p looking at target, its frustum up to date.
		scene::ICameraSceneNode* camera(const core::vector3df& p, const core::vector3df& target,
		                                f32 farValue = 10000, scene::ISceneNode* parent = nullptr)
		{
			// One camera serves the whole test and is moved by later calls. The parent therefore
			// counts in the first call alone.
			if (!cam)
				cam = qel::engine.smgr->addCameraSceneNode(parent);
			cam->setFarValue(farValue);
			cam->setPosition(p);
			// No frame has run since the move, so the absolute position is brought up to date by
			// hand before the view is computed from it.
			cam->updateAbsolutePosition();
			cam->setTarget(target);
			cam->render();
			return cam;
		}

		//! One frame of the scene on the null driver.
		void frame()
		{
			qel::engine.driver->beginScene();
			// Drawing the scene is what makes the node choose its levels and fill its index lists,
			// so tests read either after this call.
			qel::engine.smgr->drawAll();
			qel::engine.driver->endScene();
		}

		// Number of face images written so far in this test; it keeps their names apart.
		int files = 0;
		// Made at the first use of camera() and owned by the scene.
		scene::ICameraSceneNode* cam = nullptr;
	};

	// ---- construction, loading, the sphere -------------------------------------------------

	TEST_F(TerrainSphere, PlanetFromTheFlatInterface)
	{
		// Six black faces of 129 pixels but one white pixel on face 0 at (10, 20).
		std::vector<std::string> names;
		for (int face = 0; face < 6; ++face)
			names.push_back(qeltest::writeHeightmap(
			    "sphere-flat-" + std::to_string(face) + ".png", 129,
			    [face](int x, int z) { return face == 0 && x == 10 && z == 20 ? 255 : 0; }));
		const QEL_HANDLE h =
		    QelAddSphericalTerrain(names[0].c_str(), names[1].c_str(), names[2].c_str(),
		                           names[3].c_str(), names[4].c_str(), names[5].c_str(), 0, 0, 0, 0,
		                           0, 0, 1, 1, 1, 7, 7, 7, 7, 7, 7, 10, ETPS_17);
		ASSERT_NE(0u, h);
		auto* node = qel::object<scene::ISceneNode>(h);
		EXPECT_EQ(scene::ESNT_TERRAIN, node->getType());
		EXPECT_EQ(nullptr, dynamic_cast<scene::ITerrainSceneNode*>(node))
		    << "not the engine's terrain interface";
		auto* s = static_cast<SphereProbe*>(dynamic_cast<CTerrainSphereNode*>(node));
		ASSERT_NE(nullptr, s);
		EXPECT_EQ(qel::engine.smgr->getRootSceneNode(), node->getParent());
		EXPECT_EQ(0, node->getID());
		// One reference means that the interface dropped its own after adding the node; one more
		// would keep the planet alive after its removal.
		EXPECT_EQ(1, node->getReferenceCount()) << "only the scene graph's reference";
		EXPECT_EQ(scene::EAC_OFF, node->getAutomaticCulling());
		ASSERT_EQ(6u, node->getMaterialCount());
		EXPECT_EQ(129, s->size());
		// Level 10 was asked for. A patch of 17 samples has 16 steps, which can be halved four
		// times.
		EXPECT_EQ(4, s->Terrain.MaxLOD) << "clamped by the patch size";
		EXPECT_EQ(names[0], s->Heightmap.c_str());

		// Every sample lies on the sphere of radius 128; under the white pixel 128 + 255 / 40.
		int a, b;
		// Pixel (10, 20) of face 0 is sample (118, 20). Heights count a fortieth of a unit, so
		// white adds 255 / 40 = 6.375 to the radius of 128.
		sampleOfPixel(0, 10, 20, 128, a, b);
		for (int face = 0; face < 6; ++face)
			for (int i = 0; i < 129; ++i)
				for (int j = 0; j < 129; ++j)
				{
					// A single sample may stand out. A wrong mapping would show twice: at the
					// place the white pixel really went to, and here where it is missing.
					const bool white = face == 0 && i == a && j == b;
					ASSERT_NEAR(white ? 134.375f : 128.f, s->full(face, i, j).Pos.getLength(),
					            white ? 1e-3f : 2e-4f)
					    << face << " " << i << " " << j;
					ASSERT_EQ(video::SColor(255, 255, 255, 255), s->full(face, i, j).Color);
				}
		// The map centre of face 0 is on +Y, that of face 3 on +X.
		float x, y, z;
		// Map positions are in pixels, so 64 is the middle of 129.
		QelGetSphericalTerrainSurfacePosition(h, 0, 64, 64, &x, &y, &z);
		EXPECT_TRUE(core::vector3df(x, y, z).equals({0, 128, 0}, 1e-3f));
		QelGetSphericalTerrainSurfacePosition(h, 3, 64, 64, &x, &y, &z);
		EXPECT_TRUE(core::vector3df(x, y, z).equals({128, 0, 0}, 1e-3f));
	}

	TEST_F(TerrainSphere, ConstructionIgnoresTheParentAndKeepsThePlacementToItself)
	{
		scene::ISceneNode* other = qel::engine.smgr->addEmptySceneNode(nullptr, -1);
		// The other node is moved away from the origin, so a sphere hung below it would show the
		// shift.
		other->setPosition({50, 0, 0});
		SphereProbe* s =
		    new SphereProbe(4, scene::ETPS_17, {1, 2, 3}, {0, 30, 0}, {2, 2, 2}, other);
		EXPECT_EQ(qel::engine.smgr->getRootSceneNode(), s->getParent());
		EXPECT_TRUE(s->getPosition().equals({1, 2, 3}));
		EXPECT_TRUE(s->getRotation().equals({0, 30, 0}));
		EXPECT_TRUE(s->getScale().equals({2, 2, 2}));
		// The placement is worked into the drawn vertices. A node transformation carrying it as
		// well would apply it twice, so the absolute one has to stay the identity.
		s->updateAbsolutePosition();
		EXPECT_TRUE(s->getAbsoluteTransformation().isIdentity()) << "the base stays in place";
		EXPECT_EQ(scene::EAC_OFF, s->getAutomaticCulling());
		EXPECT_GT(s->FileSystem->getReferenceCount(), 1) << "the file system is grabbed";

		// An empty sphere answers its queries and draws nothing.
		EXPECT_EQ(0u, s->getMaterialCount());
		EXPECT_FLOAT_EQ(0.f, s->getHeight(1, 3));
		core::vector3df out(5, 5, 5);
		s->getSurfacePosition(0, 3, 3, out);
		EXPECT_TRUE(out.equals({0, 0, 0}));
		// No sample has been added to the box yet, so it still holds its starting value, with a
		// large positive least edge.
		EXPECT_FLOAT_EQ(99999.9f, s->getBoundingBox().MinEdge.X);
		// Six null images: together with the calls below this shows that colours, textures and
		// scales can be set before there is a face to put them on.
		video::IImage* images[6] = {};
		s->loadVertexColor(images);
		s->setTextures(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0);
		s->scaleTexture(2, 0);
		// The camera looks straight at the place of the sphere, so the empty lists come from the
		// missing faces and not from the view.
		camera({0, 0, -300}, {0, 0, 0});
		frame();
		for (s32 face = 0; face < 6; ++face)
			EXPECT_EQ(0u, s->getIndexCount(face));
	}

	TEST_F(TerrainSphere, MissingOrBrokenFacesBuildNothing)
	{
		SphereProbe* s = new SphereProbe(4, scene::ETPS_9);
		EXPECT_FALSE(s->loadHeightMap(nullptr));
		std::vector<std::string> paths = writeFaces(17, grey(black));
		// One face of six is taken away. The load must then fail as a whole, with no planet of
		// five faces left behind.
		paths[3] = "";
		EXPECT_FALSE(load(s, paths)) << "a missing face";
		// A file with an image's name and plain text inside: it opens, and fails later, when it is
		// decoded.
		paths[3] = qeltest::outputPath("sphere-not-an-image.bmp");
		FILE* junk = fopen(paths[3].c_str(), "wb");
		ASSERT_NE(nullptr, junk);
		fputs("no picture here", junk);
		fclose(junk);
		EXPECT_FALSE(load(s, paths)) << "a face that is no image";
		EXPECT_EQ(0u, s->getMaterialCount());
		EXPECT_EQ(0, s->size());

		// Through the flat interface the node is there, empty.
		const std::string p = paths[0];
		// Face 2 names a file that does not exist and face 5 has no name at all. The call still
		// returns a node, so callers cannot tell a failed load from the handle alone.
		const QEL_HANDLE h = QelAddSphericalTerrain(p.c_str(), p.c_str(), "no-such-face.png",
		                                            p.c_str(), p.c_str(), nullptr, 0, 0, 0, 0, 0, 0,
		                                            1, 1, 1, 0, 0, 0, 0, 0, 0, 4, ETPS_17);
		ASSERT_NE(0u, h);
		EXPECT_EQ(0u, qel::object<scene::ISceneNode>(h)->getMaterialCount());
		// The values start at 9, so a sum of zero shows that the call wrote them.
		float x = 9, y = 9, z = 9;
		QelGetSphericalTerrainSurfacePosition(h, 0, 1, 1, &x, &y, &z);
		EXPECT_EQ(0.f, x + y + z);
	}

	TEST_F(TerrainSphere, CubeToSphereMapping)
	{
		// Face centres, face corners and a general point against the mapping's arithmetic.
		const struct
		{
			// The samples belong to a face 16 steps wide: (8, h, 8) is its centre, and 0 or 16 its
			// border. Height 40 adds one unit, which turns the radius of 16 into 17. At the cube's
			// corners the three coordinates are equal in size, 16 / sqrt(3).
			s32 face;
			core::vector3df sample; // (a, height, b)
			core::vector3df expected;
		} cases[] = {
		    {0, {8, 0, 8}, {0, 16, 0}},
		    {1, {8, 0, 8}, {0, 0, 16}},
		    {2, {8, 0, 8}, {0, 0, -16}},
		    {3, {8, 0, 8}, {16, 0, 0}},
		    {4, {8, 0, 8}, {-16, 0, 0}},
		    {5, {8, 0, 8}, {0, -16, 0}},
		    {0, {8, 40, 8}, {0, 17, 0}},
		    {0, {16, 0, 16}, core::vector3df(1, 1, 1) * 16 / sqrtf(3)},
		    {5, {0, 0, 16}, core::vector3df(-1, -1, 1) * 16 / sqrtf(3)},
		};
		for (const auto& c : cases)
		{
			// distort() changes its argument in place, so the table's entry is copied first.
			core::vector3df p = c.sample;
			CTerrainSphereNode::distort(p, 16, c.face);
			EXPECT_TRUE(p.equals(c.expected, 1e-4f))
			    << c.face << ": " << p.X << " " << p.Y << " " << p.Z;
		}
		// x' = 0.5, z' = -0.25 on face 3, by the formula: (y, x, z) of k·(fx, fy, fz).
		const f32 x = 0.5f, z = -0.25f;
		// The general cube-to-sphere formula with the third cube coordinate set to 1, which leaves
		// the constants 0.5 under two of the roots.
		const f32 fx = x * sqrtf(0.5f - z * z / 2 + z * z / 3);
		const f32 fy = sqrtf(1 - x * x / 2 - z * z / 2 + x * x * z * z / 3);
		const f32 fz = z * sqrtf(0.5f - x * x / 2 + x * x / 3);
		// The radius for height 20: half a unit more than 16.
		const f32 k = 16 + 20.f / 40;
		// Sample 12 of 16 is 2 * 12 / 16 - 1 = 0.5, and sample 6 is -0.25. On face 3 the outward
		// component goes to X, so the expected vector begins with fy.
		core::vector3df p(12, 20, 6);
		CTerrainSphereNode::distort(p, 16, 3);
		EXPECT_TRUE(p.equals(core::vector3df(fy, fx, fz) * k, 1e-4f));
	}

	TEST_F(TerrainSphere, FacePixelMappingForHeightsAndTextureCoordinates)
	{
		// Each face's height encodes the pixel it was read from: 0.5 × px + 4 × py, +1 per face.
		SphereProbe* s = sphere(
		    17, [](int face, int px, int py) { return px / 2 + 4 * py + face; }, 4, scene::ETPS_9);
		const int m = 16;
		// Texture coordinates run from 0 to 1 over the 16 steps of a face, so one pixel is worth
		// 1/16.
		const f32 t = 1.f / m;
		const struct
		{
			// Written out by hand, not taken from sampleOfPixel(), so that the two descriptions of
			// the mapping check each other. The rows at a corner catch a mapping that is off by
			// one at the border.
			int face, a, b, px, py;
		} cases[] = {
		    {0, 3, 5, m - 3, 5}, {1, 3, 5, m - 3, m - 5}, {2, 3, 5, 3, m - 5},
		    {3, 3, 5, 5, m - 3}, {4, 3, 5, m - 5, m - 3}, {5, 3, 5, 3, 5},
		    {0, 0, 0, m, 0},     {4, m, 0, m, 0},
		};
		for (const auto& c : cases)
		{
			const video::S3DVertex2TCoords& v = s->full(c.face, c.a, c.b);
			// The halving is done in whole numbers, as in the height function. Face 0, pixel (13,
			// 5): 6 + 20 + 0 = 26, so the radius is 16.65.
			const f32 height = static_cast<f32>(c.px / 2 + 4 * c.py + c.face);
			EXPECT_NEAR(m + height / 40, v.Pos.getLength(), 1e-3f) << c.face;
			EXPECT_TRUE(v.TCoords.equals({c.px * t, c.py * t})) << c.face;
			EXPECT_TRUE(v.TCoords2.equals(v.TCoords));
			// The map position of a surface query uses the same pixel coordinates.
			core::vector3df out;
			// The sphere is neither scaled nor moved, so the queried world position can be
			// compared with the mesh sample directly.
			s->getSurfacePosition(c.face, static_cast<f32>(c.px), static_cast<f32>(c.py), out);
			EXPECT_TRUE(out.equals(v.Pos, 1e-4f)) << c.face;
		}
	}

	TEST_F(TerrainSphere, FaceBordersMeetAlongTheCubeEdges)
	{
		SphereProbe* s = sphere(17, black, 4, scene::ETPS_9);
		const int m = 16;
		// Every border sample of a face coincides with a border sample of another face.
		std::vector<std::pair<int, core::vector3df>> border;
		// Gathers 64 border samples a face, 384 in all. The four corners appear once, since the
		// conditions are joined in a single test.
		for (int face = 0; face < 6; ++face)
			for (int a = 0; a <= m; ++a)
				for (int b = 0; b <= m; ++b)
					if (a == 0 || b == 0 || a == m || b == m)
						border.push_back({face, s->full(face, a, b).Pos});
		for (const auto& [face, p] : border)
		{
			// One partner on another face is the least a border sample needs; without it the
			// planet would have a crack there. Corner samples, where three faces meet, find two.
			int matches = 0;
			for (const auto& [other, q] : border)
				if (other != face && p.equals(q, 1e-3f))
					++matches;
			ASSERT_GE(matches, 1) << face << ": " << p.X << " " << p.Y << " " << p.Z;
		}
		// The example of the mapping: a = 0 on face 0 is a = m on face 4, b for b.
		for (int b = 0; b <= m; ++b)
			EXPECT_TRUE(s->full(0, 0, b).Pos.equals(s->full(4, m, b).Pos, 1e-4f)) << b;
	}

	TEST_F(TerrainSphere, NormalsPointAwayFromTheCentreOnEveryFace)
	{
		// Gentle slopes that differ from face to face.
		SphereProbe* s = sphere(
		    17, [](int face, int px, int py) { return px * 3 + py * 5 + face * 9; }, 4,
		    scene::ETPS_9);
		// The heights reach 16 * 3 + 16 * 5 + 5 * 9 = 173, within a grey level's range. The slopes
		// are mild enough for the normals to stay near the outward direction.
		const int m = 16;
		for (int face = 0; face < 6; ++face)
			for (int a = 0; a <= m; ++a)
				for (int b = 0; b <= m; ++b)
				{
					// A normal computed with the wrong winding points inwards and gives a negative
					// product. The drawn copy must agree here because the sphere is not yet
					// placed.
					const video::S3DVertex2TCoords& v = s->full(face, a, b);
					ASSERT_GT(v.Normal.dotProduct(unit(v.Pos)), 0.9f)
					    << face << " " << a << " " << b;
					ASSERT_NEAR(1.f, v.Normal.getLength(), 1e-4f);
					ASSERT_TRUE(s->drawn(face, a, b).Normal.equals(v.Normal, 1e-4f));
				}
		// A corner sample has no full quadrant before its last missing one: its direction.
		EXPECT_TRUE(s->full(0, 0, 0).Normal.equals(unit(s->full(0, 0, 0).Pos), 1e-5f));
		// Both corners fall back on the direction from the centre, the normal of a smooth sphere.
		EXPECT_TRUE(s->full(3, m, m).Normal.equals(unit(s->full(3, m, m).Pos), 1e-5f));

		// Moved away from the world origin, the drawn normals stay those of the planet.
		s->setPosition({1000, -300, 50});
		// Outwards has to be measured from the planet's centre. Measured from the world's origin,
		// the sides that face the origin would get their normals the wrong way round at this
		// distance.
		for (int face = 0; face < 6; ++face)
			for (int a = 0; a <= m; a += 4)
				for (int b = 0; b <= m; b += 4)
					ASSERT_TRUE(
					    s->drawn(face, a, b).Normal.equals(s->full(face, a, b).Normal, 1e-4f))
					    << face << " " << a << " " << b;
		// Turned, they turn along: still away from the (moved) centre.
		s->setRotation({0, 90, 30});
		// Read after the rotation, because the centre belongs to the placed vertices and changes
		// with them.
		const core::vector3df centre = s->getTerrainCenter();
		for (int face = 0; face < 6; ++face)
			for (int a = 0; a <= m; a += 4)
				for (int b = 0; b <= m; b += 4)
				{
					const video::S3DVertex2TCoords& v = s->drawn(face, a, b);
					ASSERT_GT(v.Normal.dotProduct(unit(v.Pos - centre)), 0.9f);
				}
	}

	TEST_F(TerrainSphere, SmoothingKeepsThePlanetRound)
	{
		// A constant height survives smoothing; on every face, not only at the poles.
		SphereProbe* s = new SphereProbe(4, scene::ETPS_9);
		// Height 80 makes a radius of 16 + 2 = 18. Smoothing that mixed positions or directions
		// instead of heights would flatten the faces and fall short of it.
		ASSERT_TRUE(load(s, writeFaces(17, grey([](int, int, int) { return 80; })), 3));
		for (int face = 0; face < 6; ++face)
			for (int a = 0; a < 17; ++a)
				for (int b = 0; b < 17; ++b)
					ASSERT_NEAR(18.f, s->full(face, a, b).Pos.getLength(), 1e-3f)
					    << face << " " << a << " " << b;
		// A bump is spread out over its neighbours along the vertex array.
		SphereProbe* bumped = new SphereProbe(4, scene::ETPS_9);
		// Pixel (8, 8) is the middle one under each face's mapping, so it is sample (8, 8)
		// everywhere. Unsmoothed, its radius would be 16 + 240 / 40 = 22 and that of its
		// neighbours exactly 16.
		ASSERT_TRUE(load(bumped, writeFaces(17, grey([](int, int px, int py) {
			                                    return px == 8 && py == 8 ? 240 : 0;
		                                    })),
		                 1));
		EXPECT_LT(bumped->full(5, 8, 8).Pos.getLength(), 16 + 240.f / 40);
		EXPECT_GT(bumped->full(5, 8, 9).Pos.getLength(), 16.001f);
	}

	TEST_F(TerrainSphere, RawFacesOneAfterAnother)
	{
		// Six faces of 9 × 9 float samples, face f at height 40 × f, sample order a, b.
		const std::string path = qeltest::outputPath("sphere-raw.bin");
		FILE* f = fopen(path.c_str(), "wb");
		ASSERT_NE(nullptr, f);
		for (int face = 0; face < 6; ++face)
			for (int i = 0; i < 81; ++i)
			{
				// Entry 4 * 9 + 5 = 41 is sample (4, 5) and stands two units higher, which shows
				// that a picks the row and b the place in it.
				const float h = 40.f * face + (i == 4 * 9 + 5 ? 80.f : 0.f);
				fwrite(&h, sizeof h, 1, f);
			}
		fclose(f);
		io::IReadFile* file = qel::engine.device->getFileSystem()->createAndOpenFile(path.c_str());
		ASSERT_NE(nullptr, file);
		SphereProbe* s = new SphereProbe(4, scene::ETPS_9);
		EXPECT_FALSE(s->loadHeightMapRAW(nullptr, 32, video::SColor(255, 1, 2, 3), 0));
		// Sample widths of 4 and 40 bits are refused. The same reader is then used for the good
		// load, so the refused calls must not spoil it.
		EXPECT_FALSE(s->loadHeightMapRAW(file, 4, video::SColor(255, 1, 2, 3), 0));
		EXPECT_FALSE(s->loadHeightMapRAW(file, 40, video::SColor(255, 1, 2, 3), 0));
		ASSERT_TRUE(s->loadHeightMapRAW(file, 32, video::SColor(255, 1, 2, 3), 0));
		file->drop();
		// The size is not given anywhere: it has to be worked out from the file's length, 6 * 81
		// floats for 9 samples a side.
		EXPECT_EQ(9, s->size());
		ASSERT_EQ(6u, s->getMaterialCount());
		for (int face = 0; face < 6; ++face)
		{
			// Radius 8 for nine samples, and one unit more for each face, as its height is 40
			// times its number.
			EXPECT_NEAR(8.f + face, s->full(face, 0, 0).Pos.getLength(), 1e-4f);
			EXPECT_NEAR(8.f + face + 2, s->full(face, 4, 5).Pos.getLength(), 1e-4f);
			EXPECT_EQ(video::SColor(255, 1, 2, 3), s->full(face, 2, 2).Color);
		}
	}

	TEST_F(TerrainSphere, AReloadReplacesTheFacesAndKeepsTheirMaterials)
	{
		SphereProbe* s = sphere(17, black, 4, scene::ETPS_9);
		// A setting made by hand on one face, which marks the material so that a replacement would
		// show.
		s->getMaterial(2).Wireframe = true;
		ASSERT_TRUE(load(s, writeFaces(33, grey(black))));
		EXPECT_EQ(6u, s->getMaterialCount());
		EXPECT_EQ(33, s->size());
		EXPECT_TRUE(s->getMaterial(2).Wireframe);
		EXPECT_NEAR(32.f, s->full(2, 5, 5).Pos.getLength(), 1e-3f);
		// A face of 33 samples has 4 patches of 8 steps a side, so 16 to a face. More than 96
		// would mean that the old patches were kept beside the new.
		EXPECT_EQ(6 * 16, static_cast<int>(s->Terrain.Patches.size()));
	}

	// ---- surface positions, angles, the inverse mapping ---------------------------------

	TEST_F(TerrainSphere, SurfacePositionsInterpolateTheFaceSamples)
	{
		// Bumpy faces, scaled and moved; the rotation is not applied to surface positions.
		SphereProbe* s = sphere(
		    17, [](int face, int px, int py) { return (px * 13 + py * 29 + face * 7) % 200; }, 4,
		    scene::ETPS_9, {10, 20, 30}, {0, 45, 0}, {2, 1, 3});
		const int m = 16;
		// The output starts at (-1, -1, -1), which tells a query that writes nothing from one that
		// answers zero.
		auto at = [&](int face, f32 x, f32 z) {
			core::vector3df out(-1, -1, -1);
			s->getSurfacePosition(face, x, z, out);
			return out;
		};
		// Whole map positions: the sample under that pixel, scaled and moved.
		for (int face = 0; face < 6; ++face)
			for (int px = 0; px <= m; px += 3)
				for (int py = 0; py <= m; py += 5)
				{
					int a, b;
					// The expected point is the sample scaled by axis and then moved. The node's
					// turn of 45 degrees is left out on purpose, because this query does not apply
					// it.
					sampleOfPixel(face, px, py, m, a, b);
					const core::vector3df expected =
					    s->full(face, a, b).Pos * core::vector3df(2, 1, 3) +
					    core::vector3df(10, 20, 30);
					ASSERT_TRUE(at(face, px, py).equals(expected, 1e-3f)) << face;
				}
		// Face 5 maps x to a and z to b: the two triangles of a cell.
		const core::vector3df p00 = at(5, 3, 7), p10 = at(5, 4, 7), p01 = at(5, 3, 8),
		                      p11 = at(5, 4, 8);
		EXPECT_TRUE(
		    at(5, 3.75f, 7.25f).equals(p00 + (p10 - p00) * 0.75f + (p11 - p10) * 0.25f, 1e-3f));
		// With the b fraction the larger, the path goes along b first and then along a. In the
		// case before it is the other way round, so each query stays inside one triangle of the
		// cell.
		EXPECT_TRUE(
		    at(5, 3.25f, 7.75f).equals(p00 + (p01 - p00) * 0.75f + (p11 - p01) * 0.25f, 1e-3f));
		EXPECT_TRUE(at(5, 3.5f, 7.5f).equals(p00 + (p01 - p00) * 0.5f + (p11 - p01) * 0.5f, 1e-3f))
		    << "the diagonal takes the second triangle";
		// The far edge and beyond answer the last cell at fraction 1.
		EXPECT_TRUE(at(5, 16, 4).equals(at(5, 16, 4), 1e-3f));
		// Position 20 lies beyond the last sample at 16 and is answered as if it were 16.
		EXPECT_TRUE(at(5, 20, 4).equals(at(5, 16, 4), 1e-3f));
		EXPECT_TRUE(at(5, 16, 16).equals(s->full(5, 16, 16).Pos * core::vector3df(2, 1, 3) +
		                                     core::vector3df(10, 20, 30),
		                                 1e-3f));
		// Off the near edge the output is left alone; another face or none gives zero.
		EXPECT_TRUE(at(5, -0.5f, 4).equals({-1, -1, -1}));
		// Which edge counts as the near one depends on the face's mapping: here a = 16 - 17 = -1.
		// On face 5 the same x would be held at the far edge.
		EXPECT_TRUE(at(0, 17, 4).equals({-1, -1, -1})) << "face 0: a = m - x is negative";
		EXPECT_TRUE(at(5, NAN, 4).equals({-1, -1, -1}));
		// An unknown face writes zero, unlike a position off the near edge. Callers that need to
		// tell the cases apart have to set the output beforehand.
		EXPECT_TRUE(at(6, 4, 4).equals({0, 0, 0}));
		EXPECT_TRUE(at(-1, 4, 4).equals({0, 0, 0}));

		// The flat function starts from zero and writes all three.
		float x = 5, y = 5, z = 5;
		const QEL_HANDLE h = qel::handle<scene::ISceneNode>(s);
		// The node's own query writes nothing for a negative position, so the zeros come from the
		// interface itself.
		QelGetSphericalTerrainSurfacePosition(h, 5, -3, 4, &x, &y, &z);
		EXPECT_EQ(0.f, x + y + z);
		QelGetSphericalTerrainSurfacePosition(h, 2, 6, 9, &x, &y, &z);
		EXPECT_TRUE(core::vector3df(x, y, z).equals(at(2, 6, 9)));
	}

	TEST_F(TerrainSphere, SurfaceAnglesStandAnObjectUpright)
	{
		// The files are written once and loaded for both positions.
		const std::vector<std::string> p = writeFaces(129, grey(black));
		const struct
		{
			int face;
			// Degrees, for the direction from the centre through the middle of the face: straight
			// up is a pitch of 270, straight down 90, and a yaw of 90 looks along +X.
			core::vector3df angles;
		} cases[] = {
		    {0, {270, 0, 0}}, {5, {90, 0, 0}}, {1, {0, 0, 0}},
		    {2, {0, 180, 0}}, {3, {0, 90, 0}}, {4, {0, 270, 0}},
		};
		// The angles belong to the direction from the planet's own centre, so moving the planet
		// must not change them.
		for (const core::vector3df& position : {core::vector3df(0, 0, 0), {500, -40, 70}})
		{
			const QEL_HANDLE h = QelAddSphericalTerrain(
			    p[0].c_str(), p[1].c_str(), p[2].c_str(), p[3].c_str(), p[4].c_str(), p[5].c_str(),
			    position.X, position.Y, position.Z, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 4, ETPS_17);
			for (const auto& c : cases)
			{
				// The angles start at -1, a value none of the expected ones has.
				float x, y, z, ax = -1, ay = -1, az = -1;
				QelGetSphericalTerrainSurfacePositionAndAngle(h, c.face, 64, 64, &x, &y, &z, &ax,
				                                              &ay, &az);
				EXPECT_TRUE((core::vector3df(x, y, z) - position).getLength() > 127.9f);
				EXPECT_NEAR(c.angles.X, ax, 1e-3f) << c.face << " at " << position.X;
				EXPECT_NEAR(c.angles.Y, ay, 1e-3f) << c.face << " at " << position.X;
				EXPECT_EQ(0.f, az);
			}
			// Off the map the position stays zero: its direction from the centre decides.
			float x, y, z, ax, ay, az;
			// Face 9 does not exist. The position stays at zero and the angles are still computed,
			// so az can be checked.
			QelGetSphericalTerrainSurfacePositionAndAngle(h, 9, 64, 64, &x, &y, &z, &ax, &ay, &az);
			EXPECT_EQ(0.f, x + y + z);
			EXPECT_EQ(0.f, az);
		}
	}

	TEST_F(TerrainSphere, LogicalSurfacePositionsProjectOntoTheCube)
	{
		SphereProbe* s = sphere(17, black, 4, scene::ETPS_9, {100, 0, 0});
		const QEL_HANDLE h = qel::handle<scene::ISceneNode>(s);
		const struct
		{
			// The largest component picks the face, and the others are divided by it. (-8, 2, 4)
			// is on face 4 with u = (1 - 4/8) / 2 = 0.25 and v = (1 - 2/8) / 2 = 0.375. Ties have
			// a fixed winner: X before Y and Y before Z. The centre itself has no direction and
			// answers the middle of face 4.
			core::vector3df d; // relative to the terrain position
			int face;
			float u, v;
		} cases[] = {
		    {{10, 10, 0}, 3, 0.5f, 0},      {{-8, 2, 4}, 4, 0.25f, 0.375f},
		    {{0, 4, 4}, 0, 0.5f, 1},        {{2, 4, 1}, 0, 0.25f, 0.625f},
		    {{2, -4, 1}, 5, 0.75f, 0.625f}, {{1, 2, 4}, 1, 0.375f, 0.25f},
		    {{1, 2, -4}, 2, 0.625f, 0.25f}, {{4, 4, 4}, 3, 1, 0},
		    {{0, 0, 0}, 4, 0.5f, 0.5f},
		};
		for (const auto& c : cases)
		{
			int face = -1;
			float u = -1, v = -1;
			// The query takes world coordinates, so the terrain's position is added here and must
			// be taken off again inside.
			const core::vector3df w = c.d + core::vector3df(100, 0, 0);
			QelGetSphericalTerrainLogicalSurfacePosition(h, w.X, w.Y, w.Z, &face, &u, &v);
			EXPECT_EQ(c.face, face) << c.d.X << " " << c.d.Y << " " << c.d.Z;
			EXPECT_FLOAT_EQ(c.u, u) << c.d.X << " " << c.d.Y << " " << c.d.Z;
			EXPECT_FLOAT_EQ(c.v, v) << c.d.X << " " << c.d.Y << " " << c.d.Z;
		}
		// Back from the surface: the face of a map position, and its centre exactly.
		for (int face = 0; face < 6; ++face)
			for (const auto& [x, z] : {std::pair<f32, f32>{8, 8}, {3, 5}, {13, 11}, {2, 14}})
			{
				core::vector3df p;
				s->getSurfacePosition(face, x, z, p);
				int back = -1;
				float u, v;
				QelGetSphericalTerrainLogicalSurfacePosition(h, p.X, p.Y, p.Z, &back, &u, &v);
				EXPECT_EQ(face, back) << x << " " << z;
				// The way back is a straight projection onto the cube, while the way out used the
				// curved mapping. Off the centre the two differ, hence the wide tolerance; at the
				// centre they agree.
				EXPECT_NEAR(x / 16, u, x == 8 ? 1e-5f : 0.08f) << face;
				EXPECT_NEAR(z / 16, v, z == 8 ? 1e-5f : 0.08f) << face;
			}
	}

	// ---- patches, levels, indices ---------------------------------------------------------

	TEST_F(TerrainSphere, PatchLayoutOfTheFaces)
	{
		const struct
		{
			int size;
			scene::E_TERRAIN_PATCH_SIZE patch;
			s32 maxLOD;
			// The count is the size divided by the patch's steps, rounded down: 129 and 128 both
			// give 8 for 16 steps, 20 gives 1, and 9 is too small for a single patch. The level is
			// the one asked for, limited to the halvings a patch allows: 4 for 17 samples, 3 for
			// 9.
			s32 count, clampedLOD;
		} cases[] = {
		    {129, scene::ETPS_17, 10, 8, 4}, {128, scene::ETPS_17, 2, 8, 2},
		    {33, scene::ETPS_9, 10, 4, 3},   {20, scene::ETPS_17, 4, 1, 4},
		    {9, scene::ETPS_17, 4, 0, 4},
		};
		for (const auto& c : cases)
		{
			SphereProbe* s = sphere(c.size, black, c.maxLOD, c.patch);
			EXPECT_EQ(c.count, s->Terrain.PatchCount) << c.size;
			EXPECT_EQ(c.clampedLOD, s->Terrain.MaxLOD) << c.size;
			EXPECT_EQ(static_cast<u32>(6 * c.count * c.count), s->Terrain.Patches.size());
			// The index lists are allocated for full detail, two triangles for each of the patch's
			// q * q cells, so a change of level does not have to grow them.
			const s32 q = c.patch - 1;
			for (int face = 0; face < 6; ++face)
				EXPECT_EQ(static_cast<u32>(c.count * c.count * q * q * 6),
				          s->DrawBuffers[face].Indices.allocated_size());
		}
		// The patch box leaves out the far border; the terrain box covers the whole planet.
		SphereProbe* s = sphere(33, black, 4, scene::ETPS_9);
		core::aabbox3df expected;
		// The box is emptied first, because a new box already contains the origin and would keep
		// it.
		scene::CTerrainPatchGrid::resetBox(expected);
		// Patch (1, 0) spans samples 8 to 16 and 0 to 8; its last row and column are left to the
		// neighbours.
		for (int a = 8; a < 16; ++a)
			for (int b = 0; b < 8; ++b)
				expected.addInternalPoint(s->drawn(3, a, b).Pos);
		EXPECT_TRUE(s->getBoundingBox(1, 0, 3).MinEdge.equals(expected.MinEdge));
		EXPECT_TRUE(s->getBoundingBox(1, 0, 3).MaxEdge.equals(expected.MaxEdge));
		EXPECT_TRUE(s->getBoundingBox().MinEdge.equals({-32, -32, -32}, 1e-3f));
		EXPECT_TRUE(s->getBoundingBox().MaxEdge.equals({32, 32, 32}, 1e-3f));
		EXPECT_TRUE(s->getTerrainCenter().equals({0, 0, 0}, 1e-3f));
	}

	TEST_F(TerrainSphere, PatchLinksRunAcrossTheCubeEdges)
	{
		SphereProbe* s = sphere(33, black, 3, scene::ETPS_9);
		const s32 p = s->Terrain.PatchCount;
		ASSERT_EQ(4, p);
		// Every link is answered by a link back, and linked patches touch.
		for (int face = 0; face < 6; ++face)
			for (int r = 0; r < p; ++r)
				for (int c = 0; c < p; ++c)
				{
					scene::SPatchInfo& me = s->patch(face, r, c);
					for (scene::SPatchInfo* n : {me.Top, me.Bottom, me.Left, me.Right})
					{
						// On a closed planet no patch is at an edge, so all four links have to be
						// set.
						ASSERT_NE(nullptr, n) << face << " " << r << " " << c;
						// Across a cube edge the link back may be on another side, as the faces
						// are turned against each other. It is therefore looked for on all four.
						ASSERT_TRUE(n->Top == &me || n->Bottom == &me || n->Left == &me ||
						            n->Right == &me)
						    << face << " " << r << " " << c << " -> " << s->patchIndex(n);
						// Boxes leave out their far border, so neighbouring ones need not touch.
						// They are widened by a little more than a patch's 8 steps before the
						// test.
						core::aabbox3df grown = n->Box;
						grown.MinEdge -= core::vector3df(8.5f, 8.5f, 8.5f);
						grown.MaxEdge += core::vector3df(8.5f, 8.5f, 8.5f);
						ASSERT_TRUE(grown.intersectsWithBox(me.Box));
					}
				}
		// The table's answers, and patch 0 of face 0 for anything else.
		EXPECT_EQ(s->patchIndex(&s->patch(4, 3, 2)), s->patchIndex(s->cubePatch(0, 0, 2)));
		// cubePatch() takes a face, a side and the place along that side; sides 0 to 3 are a = 0,
		// a = m, b = 0 and b = m. Side 3 of face 1 at place 1 leads to patch (1, 3) of face 0.
		EXPECT_EQ(s->patchIndex(&s->patch(0, 1, 3)), s->patchIndex(s->cubePatch(1, 3, 1)));
		EXPECT_EQ(s->patchIndex(&s->patch(1, 2, 0)), s->patchIndex(s->cubePatch(5, 3, 2)));
		EXPECT_EQ(0, s->patchIndex(s->cubePatch(6, 0, 1)));
		EXPECT_EQ(0, s->patchIndex(s->cubePatch(2, 4, 1)));
	}

	TEST_F(TerrainSphere, SnappingClosesTheSeamsBetweenFaces)
	{
		SphereProbe* s = sphere(33, black, 3, scene::ETPS_9);
		const s32 p = s->Terrain.PatchCount, m = 32;
		// For each face and side: a fine edge patch beside a coarse patch of the next face.
		for (int face = 0; face < 6; ++face)
			for (int side = 0; side < 4; ++side)
			{
				// The second patch along the side: not a corner one, so the seam under test is its
				// only edge on another face.
				const int n = 1;
				const int r = side == 0 ? 0 : side == 1 ? p - 1 : n;
				const int c = side == 2 ? 0 : side == 3 ? p - 1 : n;
				// The levels are reset for each seam, so that a single coarse patch, the one set
				// next, borders the fine one.
				s->setCurrentLODOfPatches(0);
				scene::SPatchInfo* coarse = s->cubePatch(face, side, n);
				coarse->CurrentLOD = 2;
				const s32 ci = s->patchIndex(coarse);
				// Takes the index apart into face, row and column. With p = 4, index 78 gives face
				// 78 / 16 = 4, row 78 / 4 % 4 = 3 and column 78 % 4 = 2.
				const s32 cf = ci / (p * p), cr = ci / p % p, cc = ci % p;
				core::array<u32> coarseIndices, fineIndices;
				// Level -1 asks for the patch's current level: 2 here, and 0 for the fine patch.
				const s32 coarseCount = s->getIndicesForPatch(coarseIndices, cr, cc, cf, -1);
				const s32 fineCount = s->getIndicesForPatch(fineIndices, r, c, face, -1);
				// Level 2 steps over 4 samples, so 8 steps make 2 cells a side with 6 indices
				// each. The fine patch keeps its 8 by 8 cells although its edge is snapped.
				ASSERT_EQ(2 * 2 * 6, coarseCount);
				ASSERT_EQ(8 * 8 * 6, fineCount);
				std::vector<core::vector3df> coarsePoints;
				for (s32 i = 0; i < coarseCount; ++i)
					coarsePoints.push_back(s->DrawBuffers[cf].Vertices[coarseIndices[i]].Pos);
				int onEdge = 0;
				for (s32 i = 0; i < fineCount; ++i)
				{
					// An index is a * 33 + b, so division and remainder give the sample back.
					const s32 a = fineIndices[i] / 33, b = fineIndices[i] % 33;
					const bool edge = (side == 0 && a == 0) || (side == 1 && a == m) ||
					                  (side == 2 && b == 0) || (side == 3 && b == m);
					if (!edge)
						continue;
					++onEdge;
					const core::vector3df& q = s->DrawBuffers[face].Vertices[fineIndices[i]].Pos;
					bool found = false;
					// A fine vertex on the seam must sit on a corner that the coarse patch really
					// uses. One left between two coarse corners would be a T-junction, where the
					// background shows through.
					for (const core::vector3df& cp : coarsePoints)
						found = found || cp.equals(q, 1e-3f);
					ASSERT_TRUE(found)
					    << "face " << face << " side " << side << " sample " << a << ", " << b;
				}
				// Guards against a loop that found no edge vertex and so compared nothing.
				EXPECT_GT(onEdge, 0);
			}
	}

	TEST_F(TerrainSphere, EveryFaceShowsItsOutside)
	{
		SphereProbe* s = sphere(33, black, 3, scene::ETPS_9);
		// The levels are set by hand and the lists filled directly, without a camera, so that
		// patches on the far side are included.
		s->setCurrentLODOfPatches(0);
		s->preRenderIndicesCalculations();
		std::set<int> signs;
		for (int face = 0; face < 6; ++face)
		{
			const u32 count = s->getIndexCount(face);
			ASSERT_EQ(16u * 64 * 6, count);
			const u16* idx = s->DrawBuffers[face].Indices.const_pointer();
			for (u32 i = 0; i < count; i += 3)
			{
				const core::vector3df& a = s->DrawBuffers[face].Vertices[idx[i]].Pos;
				const core::vector3df& b = s->DrawBuffers[face].Vertices[idx[i + 1]].Pos;
				const core::vector3df& c = s->DrawBuffers[face].Vertices[idx[i + 2]].Pos;
				// The triangle's normal against the sum of its corners, which points outwards
				// because the sphere is centred on the origin. The sign tells which way the
				// triangle turns, and zero would mean that it has no area.
				const f32 side = (b - a).crossProduct(c - a).dotProduct(a + b + c);
				ASSERT_NE(0.f, side);
				// The signs of the six faces are gathered in one set. Two entries would mean that
				// some triangles vanish under back-face culling.
				signs.insert(side > 0 ? 1 : -1);
			}
			// The mirrored faces list the same two triangles the other way round.
			if (face == 1)
			{
				// Reversing the order of the three corners turns the winding round. A mirrored
				// mapping needs this to show its outside.
				const u16* even = s->DrawBuffers[0].Indices.const_pointer();
				EXPECT_EQ(even[0], idx[2]);
				EXPECT_EQ(even[1], idx[1]);
				EXPECT_EQ(even[2], idx[0]);
				EXPECT_EQ(even[3], idx[5]);
				EXPECT_EQ(even[5], idx[3]);
			}
		}
		EXPECT_EQ(1u, signs.size()) << "all triangles turn the same way seen from outside";
	}

	TEST_F(TerrainSphere, AFaceOfAMultipleOfThePatchDrawsItsLastSample)
	{
		SphereProbe* s = sphere(128, black, 4, scene::ETPS_17);
		ASSERT_EQ(8, s->Terrain.PatchCount);
		s->setCurrentLODOfPatches(0);
		s->preRenderIndicesCalculations();
		for (int face = 0; face < 6; ++face)
		{
			// The count is that of full patches: 8 patches of 16 steps reach sample 128, one past
			// the last.
			ASSERT_EQ(64u * 256 * 6, s->getIndexCount(face));
			const u16* idx = s->DrawBuffers[face].Indices.const_pointer();
			// Indices past the end have to be held at the last sample, 127, so the highest is 128
			// * 128 - 1 = 16383. A higher one would read beyond the vertices, and a lower one
			// would leave the border undrawn.
			u16 highest = 0;
			for (u32 i = 0; i < s->getIndexCount(face); ++i)
				highest = core::max_(highest, idx[i]);
			EXPECT_EQ(128 * 128 - 1, highest);
		}
	}

	TEST_F(TerrainSphere, LevelsOfDetailFollowTheCamera)
	{
		SphereProbe* s = sphere(129, black, 4, scene::ETPS_17);
		EXPECT_EQ(4u, s->Terrain.LODDistanceSq.size());
		// The distances are kept squared: 17 * 17 = 289 for the first level and (5 * 17) squared =
		// 7225 for the last.
		EXPECT_DOUBLE_EQ(289, s->Terrain.LODDistanceSq[0]);
		EXPECT_DOUBLE_EQ(7225, s->Terrain.LODDistanceSq[3]);
		// Just above the north pole: the pole's patches are finest, the south pole coarsest.
		s->setDebugDataVisible(scene::EDS_BBOX | scene::EDS_BBOX_BUFFERS);
		// The eye is 12 units above the pole at 128, within the first distance of 17. The other
		// pole is 268 away, far beyond the last one of 85.
		camera({0, 140, 0}, {0, 0, 1});
		frame();
		EXPECT_EQ(0, s->patch(0, 3, 3).CurrentLOD);
		EXPECT_EQ(0, s->patch(0, 4, 4).CurrentLOD);
		for (int r = 0; r < 8; ++r)
			for (int c = 0; c < 8; ++c)
				EXPECT_EQ(3, s->patch(5, r, c).CurrentLOD);
		// Levels grow with the distance from the camera.
		const core::vector3df eye(0, 140, 0);
		const std::vector<scene::SPatchInfo> all = s->patches();
		for (const scene::SPatchInfo& a : all)
			for (const scene::SPatchInfo& b : all)
			{
				// Pairs at equal distance are passed over; for the rest, the nearer patch may not
				// be the coarser one.
				if (eye.getDistanceFromSQ(a.Center) < eye.getDistanceFromSQ(b.Center))
				{
					ASSERT_LE(a.CurrentLOD, b.CurrentLOD);
				}
			}
		for (int face = 0; face < 6; ++face)
			EXPECT_GT(s->getIndexCount(face), 0u);

		// A small move keeps the levels (the indices are still rebuilt); a placement does not.
		s->setLODOfPatch(2, 2, 5, 1);
		// Each coordinate changes by 9.9 and the view's direction hardly at all, which stays below
		// the thresholds for a new choice.
		camera({9.9f, 149.9f, 9.9f}, {9.9f, 0, 10.9f});
		frame();
		EXPECT_EQ(1, s->patch(5, 2, 2).CurrentLOD);
		// The position is the same as before. Placing the node forces a new choice of levels all
		// the same, and the next frame uses the request up.
		s->setPosition({0, 0, 0});
		EXPECT_TRUE(s->ForceLODUpdate);
		frame();
		EXPECT_FALSE(s->ForceLODUpdate);
		EXPECT_EQ(3, s->patch(5, 2, 2).CurrentLOD);

		// Looking away with a short view: nothing is in the view's box, nothing drawn.
		camera({0, 0, 400}, {0, 0, 1000}, 50);
		// The eye is behind the planet's edge, looks away and sees 50 units far, so no patch can
		// be in view. Such patches get the level -1.
		frame();
		for (const scene::SPatchInfo& p : s->patches())
			ASSERT_EQ(-1, p.CurrentLOD);
		for (int face = 0; face < 6; ++face)
			EXPECT_EQ(0u, s->getIndexCount(face));
		core::array<s32> lods;
		// Patches that are not drawn are counted and listed too, so positions in the list stay
		// those of the patches.
		EXPECT_EQ(6 * 64, s->getCurrentLODOfPatches(lods));
	}

	TEST_F(TerrainSphere, LevelsAreMeasuredFromTheCameraInTheWorld)
	{
		// A camera riding on a node far above: its own position is relative to that node.
		SphereProbe* s = sphere(129, black, 4, scene::ETPS_17);
		scene::ISceneNode* ship = qel::engine.smgr->addEmptySceneNode();
		ship->setPosition({0, 1000, 0});
		// The camera's absolute position is derived from this node's, which has not been through a
		// frame yet.
		ship->updateAbsolutePosition();
		// In the world the eye is at 1000 - 860 = 140, just above the north pole. Taken as it
		// stands, -860 would make the south side the nearer one, and the two levels below would
		// not come out.
		camera({0, -860, 0}, {0, 0, 1}, 10000, ship);
		frame();
		ASSERT_TRUE(cam->getAbsolutePosition().equals({0, 140, 0}));
		EXPECT_EQ(0, s->patch(0, 3, 3).CurrentLOD);
		EXPECT_EQ(3, s->patch(5, 3, 3).CurrentLOD);
	}

	TEST_F(TerrainSphere, IndicesOfOnePatch)
	{
		SphereProbe* s = sphere(129, black, 4, scene::ETPS_17);
		core::array<u32> indices;
		// One argument at a time is out of range: patches go from 0 to 7, faces from 0 to 5 and
		// levels from 0 to 3. -1 is a valid level, standing for the current one, so the last case
		// uses -2.
		for (const auto& [x, z, face, lod] :
		     std::vector<std::tuple<int, int, int, int>>{{8, 0, 0, 0},
		                                                 {0, -1, 0, 0},
		                                                 {0, 0, 6, 0},
		                                                 {0, 0, -1, 0},
		                                                 {0, 0, 0, 4},
		                                                 {0, 0, 0, -2}})
			EXPECT_EQ(-1, s->getIndicesForPatch(indices, x, z, face, lod));
		s->setCurrentLODOfPatches(-1);
		// -2 tells a hidden patch from the -1 of a bad argument.
		EXPECT_EQ(-2, s->getIndicesForPatch(indices, 1, 2, 3, -1));
		s->setLODOfPatch(1, 2, 3, 2);
		EXPECT_EQ(16 * 6, s->getIndicesForPatch(indices, 1, 2, 3, -1));
		// The level asked for differs from the patch's own. It has to be used for this call alone,
		// which the list of levels below confirms.
		EXPECT_EQ(8 * 8 * 6, s->getIndicesForPatch(indices, 1, 2, 3, 1));
		for (u32 i = 0; i < 8 * 8 * 6; ++i)
		{
			// Patch (1, 2) covers samples 16 to 32 by 32 to 48; both borders count, as neighbours
			// share them.
			const u32 a = indices[i] / 129, b = indices[i] % 129;
			ASSERT_TRUE(a >= 16 && a <= 32 && b >= 32 && b <= 48) << a << " " << b;
		}
		core::array<s32> lods;
		s->getCurrentLODOfPatches(lods);
		for (u32 i = 0; i < lods.size(); ++i)
			ASSERT_EQ(i == (3u * 64 + 8 + 2) ? 2 : -1, lods[i]) << "levels restored";
		// Level 0 is accepted too, and gives the 16 by 16 cells of full detail.
		EXPECT_EQ(16 * 16 * 6, s->getIndicesForPatch(indices, 1, 2, 3, 0));
	}

	TEST_F(TerrainSphere, MeshBufferOfAllFacesAtALevel)
	{
		SphereProbe* s = sphere(129, black, 4, scene::ETPS_17);
		// Starts with 16-bit indices on purpose: the call has to widen them itself.
		scene::CDynamicMeshBuffer mb(video::EVT_2TCOORDS, video::EIT_16BIT);
		s->getMeshBufferForLOD(mb, 0);
		// 16641 samples a face; six faces make 99846, more than the 65536 that 16-bit indices can
		// address.
		const u32 perFace = 129 * 129;
		ASSERT_EQ(6 * perFace, mb.getVertexCount());
		EXPECT_EQ(video::EIT_32BIT, mb.getIndexType()) << "six faces outgrow 16-bit indices";
		ASSERT_EQ(6u * 64 * 256 * 6, mb.getIndexCount());
		const u32 perFaceIndices = 64 * 256 * 6;
		for (u32 i = 0; i < mb.getIndexCount(); ++i)
		{
			const u32 index = mb.getIndexBuffer()[i];
			// The faces lie one after the other in both buffers. An index without its face's
			// offset would draw face 0 again in place of the others.
			ASSERT_EQ(i / perFaceIndices, index / perFace) << "each face indexes its own samples";
		}
		// Vertex 77 of face 4 is sample (0, 77), unplaced, as in the full mesh.
		EXPECT_TRUE(mb.getVertexBuffer()[4 * perFace + 77].Pos.equals(s->full(4, 0, 77).Pos));
		// A coarser level has a quarter of the triangles; out-of-range levels are clamped.
		scene::CDynamicMeshBuffer coarse(video::EVT_STANDARD, video::EIT_32BIT);
		// Level 9 is brought down to 3, the last one. Its cells span 8 samples, which leaves 2 by
		// 2 of them in a patch.
		s->getMeshBufferForLOD(coarse, 9);
		EXPECT_EQ(6u * 64 * 4 * 6, coarse.getIndexCount());
		// This buffer has the plain vertex type, so the positions must survive the conversion.
		EXPECT_TRUE(coarse.getVertexBuffer()[5].Pos.equals(s->full(0, 0, 5).Pos));
	}

	TEST_F(TerrainSphere, DistanceOverridesAndDeltas)
	{
		SphereProbe* s = sphere(33, black, 3, scene::ETPS_9);
		EXPECT_FALSE(s->overrideLODDistance(-1, 50));
		// Even a refused override ends the automatic distances.
		EXPECT_TRUE(s->LODDistanceOverridden);
		EXPECT_FALSE(s->overrideLODDistance(3, 50));
		EXPECT_TRUE(s->overrideLODDistance(2, 50));
		// The distance is given in units and stored squared, 50 * 50.
		EXPECT_DOUBLE_EQ(2500, s->Terrain.LODDistanceSq[2]);
		s->setScale({3, 3, 3});
		EXPECT_DOUBLE_EQ(2500, s->Terrain.LODDistanceSq[2]) << "no longer recomputed";
		// Still 9 * 9, the value from before the scale was changed.
		EXPECT_DOUBLE_EQ(81, s->Terrain.LODDistanceSq[0]);
		// Thresholds of 1000 units: a camera move of 500 changes nothing.
		s->setCameraMovementDelta(1000);
		s->setCameraRotationDelta(90);
		s->setDynamicSelectorUpdate(true);
		camera({0, 0, -200}, {0, 0, 0});
		frame();
		// A level the camera would not necessarily choose, set as a marker for a new choice.
		s->setLODOfPatch(0, 0, 0, 2);
		camera({0, 500, -200}, {0, 0, 0});
		// The eye has moved 500 units of the 1000 allowed, and the view has turned by about 68
		// degrees of the 90, so neither change is enough.
		frame();
		EXPECT_EQ(2, s->patch(0, 0, 0).CurrentLOD);
	}

	// A still camera's zoom of 0.1 radians or more chooses the levels again, as a move does;
	// a smaller one leaves them (a hand-set level shows which).
	TEST_F(TerrainSphere, AZoomOfAStillCameraChoosesLevelsAgain)
	{
		SphereProbe* s = sphere(33, black, 3, scene::ETPS_9);
		camera({0, 0, -120}, {0, 0, 0})->setFOV(core::PI / 2.5f);
		frame();
		// The level this camera chooses by itself, to which a new choice must return, as neither
		// the eye nor its target moves again.
		const s32 chosen = s->patch(0, 1, 1).CurrentLOD;
		struct
		{
			f32 fov;
			// Zooms are measured from the last choice, not from the last frame. 0.05 is too
			// little; 0.11 is enough and becomes the new reference; -0.02 lies 0.13 from it and
			// chooses again; -0.05 is then 0.03 away and does not.
			bool chooses;
		} zooms[] = {{core::PI / 2.5f + 0.05f, false},
		             {core::PI / 2.5f + 0.11f, true},
		             {core::PI / 2.5f - 0.02f, true},
		             {core::PI / 2.5f - 0.05f, false}};
		// The marker below is -1, so a patch that was hidden from the start could not show the
		// difference.
		ASSERT_NE(-1, chosen);
		for (const auto& zoom : zooms)
		{
			s->setLODOfPatch(1, 1, 0, -1);
			cam->setFOV(zoom.fov);
			frame();
			EXPECT_EQ(zoom.chooses ? chosen : -1, s->patch(0, 1, 1).CurrentLOD) << zoom.fov;
		}
	}

	// Each face's samples reach the driver once through a static hardware buffer; a frame
	// sends index lists again only when a level changed.
	TEST_F(TerrainSphere, OnlyWhatChangedIsSentAgain)
	{
		SphereProbe* s = sphere(33, black, 4, scene::ETPS_9);
		camera({0, 36, 0}, {0, 0, 0});
		frame();
		u32 vertices[6], indices[6];
		for (s32 face = 0; face < 6; ++face)
		{
			scene::IMeshBuffer* mb = s->getRenderBuffer(face);
			// The static hint suits vertices, which change when the planet is placed or its
			// texture scaled; index lists change with the levels, hence the dynamic one.
			EXPECT_EQ(scene::EHM_STATIC, mb->getHardwareMappingHint_Vertex());
			EXPECT_EQ(scene::EHM_DYNAMIC, mb->getHardwareMappingHint_Index());
			EXPECT_EQ(s->getIndexCount(face), mb->getIndexCount()) << face;
			// The driver uploads a buffer again when its change number differs from the one it
			// last saw, so the numbers stand for what is sent.
			vertices[face] = mb->getChangedID_Vertex();
			indices[face] = mb->getChangedID_Index();
		}
		EXPECT_EQ(nullptr, s->getRenderBuffer(6));
		// The camera has not moved, so this second frame must leave the index lists' numbers as
		// they are.
		frame();
		for (s32 face = 0; face < 6; ++face)
			EXPECT_EQ(indices[face], s->getRenderBuffer(face)->getChangedID_Index()) << face;
		// New levels near the camera's new place: every face's list is sent again.
		camera({36, 0, 0}, {0, 0, 0});
		// The eye goes from above the pole to the side at +X, which changes levels on all six
		// faces. The vertices do not depend on levels and must not be sent again.
		frame();
		for (s32 face = 0; face < 6; ++face)
		{
			EXPECT_NE(indices[face], s->getRenderBuffer(face)->getChangedID_Index()) << face;
			EXPECT_EQ(vertices[face], s->getRenderBuffer(face)->getChangedID_Vertex()) << face;
		}
		// Moving the planet rewrites the drawn positions and scaling rewrites the texture
		// coordinates; the vertices have to be marked as changed, or the driver would go on
		// drawing the old ones.
		s->setPosition({1, 2, 3});
		s->scaleTexture(2, 0);
		for (s32 face = 0; face < 6; ++face)
			EXPECT_NE(vertices[face], s->getRenderBuffer(face)->getChangedID_Vertex()) << face;
	}

	// A fixed orbit with still frames, small and large steps, turns, a move of the planet and
	// hand-set levels: each face's index list and vertices, as fingerprints, frame by frame.
	TEST_F(TerrainSphere, FramesOfAFixedOrbitAreUnchanged)
	{
		SphereProbe* s = sphere(33,
		                        [](int face, int px, int py) {
			                        // The heights stay between 20 and 180, and the face number
			                        // shifts the wave so that the faces differ.
			                        return static_cast<int>(100 + 80 * std::sin(px * 0.3 + face) *
			                                                          std::cos(py * 0.2));
		                        },
		                        4, scene::ETPS_9, {5, -3, 2}, {0, 0, 0}, {1.5f, 1.5f, 1.5f});
		const struct
		{
			core::vector3df position, target;
		} orbit[] = {
		    {{0, 90, 0}, {0, 0, 0}},     {{0, 90, 0}, {0, 0, 0}},     {{4, 88, 3}, {0, 0, 0}},
		    {{60, 60, 10}, {0, 0, 0}},   {{60, 60, 10}, {0, 0, 0}},   {{60, 60, 10}, {0, 50, 0}},
		    {{-70, 10, 40}, {0, 0, 0}},  {{-70, 10, 40}, {0, 0, 0}},  {{-70, 10, 40}, {0, 0, 0}},
		    {{10, -80, -30}, {0, 0, 0}}, {{10, -80, -30}, {0, 0, 0}}, {{10, -80, -30}, {0, 0, 0}},
		    {{55, 0, 55}, {0, 0, 0}},    {{55, 0, 55}, {0, 0, 0}},    {{0, 0, -75}, {0, 0, 0}},
		    {{0, 0, -75}, {0, 0, 0}},
		};
		const u32 frames = sizeof(orbit) / sizeof(orbit[0]);
		std::vector<uint64_t> seen;
		for (u32 f = 0; f < frames; ++f)
		{
			// These changes come before the frame is drawn. They fall on frames whose camera
			// stands as in the frame before, so a changed fingerprint there comes from the change
			// and not from the view.
			switch (f)
			{
			case 4:
				s->setPosition({0, 0, 0});
				break;
			case 7:
				// The camera is still, so the hand-set level is not chosen anew and shows in the
				// index list.
				s->setLODOfPatch(1, 1, 4, 3);
				break;
			case 10:
				s->setLODOfPatch(0, 0, 5, 2);
				s->setLODOfPatch(3, 3, 2, 3);
				break;
			case 13:
				// A turn rewrites positions and normals, so the vertex fingerprints change from
				// here on.
				s->setRotation({0, 0, 20});
				break;
			}
			camera(orbit[f].position, orbit[f].target, 2000);
			frame();
			for (s32 face = 0; face < 6; ++face)
			{
				// Index list first, then vertices, face by face: 12 values a frame and 192 for the
				// 16 frames. The table below and the failure message rely on this order.
				seen.push_back(
				    qeltest::indexFingerprint(s->getRenderBuffer(face), s->getIndexCount(face)));
				seen.push_back(qeltest::vertexFingerprint(s->getRenderBuffer(face)));
			}
		}
		// Recorded results in the order of the loop above. They stand for exact bytes, so a change
		// in the order of indices or in the arithmetic of the vertices alters them even where the
		// picture looks the same.
		const uint64_t expected[] = {
		    0x16eb589fd7961b47ull, 0xe2bebd573dc5a1ffull, 0x6c49158aa9e5db0aull,
		    0x1be61cf8dab6bf35ull, 0xec17f08b0a94df4aull, 0xb6271bb9bd214e58ull,
		    0x6c49158aa9e5db0aull, 0xae372dd0e55c7bb7ull, 0xec17f08b0a94df4aull,
		    0x5468b8dc26a1d1cfull, 0x6c49158aa9e5db0aull, 0x904d962fecddfabfull,
		    0x16eb589fd7961b47ull, 0xe2bebd573dc5a1ffull, 0x6c49158aa9e5db0aull,
		    0x1be61cf8dab6bf35ull, 0xec17f08b0a94df4aull, 0xb6271bb9bd214e58ull,
		    0x6c49158aa9e5db0aull, 0xae372dd0e55c7bb7ull, 0xec17f08b0a94df4aull,
		    0x5468b8dc26a1d1cfull, 0x6c49158aa9e5db0aull, 0x904d962fecddfabfull,
		    0x16eb589fd7961b47ull, 0xe2bebd573dc5a1ffull, 0x6c49158aa9e5db0aull,
		    0x1be61cf8dab6bf35ull, 0xec17f08b0a94df4aull, 0xb6271bb9bd214e58ull,
		    0x6c49158aa9e5db0aull, 0xae372dd0e55c7bb7ull, 0xec17f08b0a94df4aull,
		    0x5468b8dc26a1d1cfull, 0x6c49158aa9e5db0aull, 0x904d962fecddfabfull,
		    0x64422e4e6e76cefcull, 0xe2bebd573dc5a1ffull, 0x6c49158aa9e5db0aull,
		    0x1be61cf8dab6bf35ull, 0xec17f08b0a94df4aull, 0xb6271bb9bd214e58ull,
		    0x7209b3ce3f25c22full, 0xae372dd0e55c7bb7ull, 0xec17f08b0a94df4aull,
		    0x5468b8dc26a1d1cfull, 0x6c49158aa9e5db0aull, 0x904d962fecddfabfull,
		    0xa60fe2fca4422d2full, 0x2a73296d05b66c2dull, 0x6c49158aa9e5db0aull,
		    0x594435c0685d10e1ull, 0xec17f08b0a94df4aull, 0x6ea6708cda9b2173ull,
		    0x45db2ed935e8d477ull, 0x08510be25b61902bull, 0xec17f08b0a94df4aull,
		    0xe8ad8c0d66cf3ee1ull, 0x6c49158aa9e5db0aull, 0x8a765d4d6dba39e9ull,
		    0xa60fe2fca4422d2full, 0x2a73296d05b66c2dull, 0x6c49158aa9e5db0aull,
		    0x594435c0685d10e1ull, 0xec17f08b0a94df4aull, 0x6ea6708cda9b2173ull,
		    0x45db2ed935e8d477ull, 0x08510be25b61902bull, 0xec17f08b0a94df4aull,
		    0xe8ad8c0d66cf3ee1ull, 0x6c49158aa9e5db0aull, 0x8a765d4d6dba39e9ull,
		    0x096aeefc50fd0512ull, 0x2a73296d05b66c2dull, 0x6bbd010988b3bbebull,
		    0x594435c0685d10e1ull, 0xec17f08b0a94df4aull, 0x6ea6708cda9b2173ull,
		    0x6c49158aa9e5db0aull, 0x08510be25b61902bull, 0xa7262d6dce60f84cull,
		    0xe8ad8c0d66cf3ee1ull, 0x6c49158aa9e5db0aull, 0x8a765d4d6dba39e9ull,
		    0x096aeefc50fd0512ull, 0x2a73296d05b66c2dull, 0x6bbd010988b3bbebull,
		    0x594435c0685d10e1ull, 0xec17f08b0a94df4aull, 0x6ea6708cda9b2173ull,
		    0x6c49158aa9e5db0aull, 0x08510be25b61902bull, 0x1c1dedf501b5dfe7ull,
		    0xe8ad8c0d66cf3ee1ull, 0x6c49158aa9e5db0aull, 0x8a765d4d6dba39e9ull,
		    0x096aeefc50fd0512ull, 0x2a73296d05b66c2dull, 0x6bbd010988b3bbebull,
		    0x594435c0685d10e1ull, 0xec17f08b0a94df4aull, 0x6ea6708cda9b2173ull,
		    0x6c49158aa9e5db0aull, 0x08510be25b61902bull, 0x1c1dedf501b5dfe7ull,
		    0xe8ad8c0d66cf3ee1ull, 0x6c49158aa9e5db0aull, 0x8a765d4d6dba39e9ull,
		    0xec17f08b0a94df4aull, 0x2a73296d05b66c2dull, 0x6c49158aa9e5db0aull,
		    0x594435c0685d10e1ull, 0x1ffd241e0e7b61c2ull, 0x6ea6708cda9b2173ull,
		    0x6c49158aa9e5db0aull, 0x08510be25b61902bull, 0xec17f08b0a94df4aull,
		    0xe8ad8c0d66cf3ee1ull, 0x3f88a0d6b058fd90ull, 0x8a765d4d6dba39e9ull,
		    0x4bae89c174436b36ull, 0x2a73296d05b66c2dull, 0x6c49158aa9e5db0aull,
		    0x594435c0685d10e1ull, 0x18fee588f708248dull, 0x6ea6708cda9b2173ull,
		    0x074c94609bbe019eull, 0x08510be25b61902bull, 0xec17f08b0a94df4aull,
		    0xe8ad8c0d66cf3ee1ull, 0x3f88a0d6b058fd90ull, 0x8a765d4d6dba39e9ull,
		    0x4bae89c174436b36ull, 0x2a73296d05b66c2dull, 0x6c49158aa9e5db0aull,
		    0x594435c0685d10e1ull, 0x18fee588f708248dull, 0x6ea6708cda9b2173ull,
		    0x074c94609bbe019eull, 0x08510be25b61902bull, 0xec17f08b0a94df4aull,
		    0xe8ad8c0d66cf3ee1ull, 0x3f88a0d6b058fd90ull, 0x8a765d4d6dba39e9ull,
		    0xec17f08b0a94df4aull, 0x2a73296d05b66c2dull, 0xce97302b5ba6399cull,
		    0x594435c0685d10e1ull, 0xec17f08b0a94df4aull, 0x6ea6708cda9b2173ull,
		    0xac2af1a8f6da863cull, 0x08510be25b61902bull, 0xec17f08b0a94df4aull,
		    0xe8ad8c0d66cf3ee1ull, 0x6c49158aa9e5db0aull, 0x8a765d4d6dba39e9ull,
		    0x670c7f37a202cf02ull, 0x9c82a3fffaea9ff5ull, 0x389d4a09d27465a8ull,
		    0xfa19d2af5a9b54e2ull, 0xec17f08b0a94df4aull, 0xc93ab45e3cafc351ull,
		    0xf6ae9de69c2fb54bull, 0x5d716a4ce1cf4fc0ull, 0xec17f08b0a94df4aull,
		    0xb05d27ca78254d1dull, 0x6c49158aa9e5db0aull, 0x9be697f8d59e8e57ull,
		    0xec17f08b0a94df4aull, 0x9c82a3fffaea9ff5ull, 0x6c49158aa9e5db0aull,
		    0xfa19d2af5a9b54e2ull, 0xd99bb9c00e449fabull, 0xc93ab45e3cafc351ull,
		    0x6c49158aa9e5db0aull, 0x5d716a4ce1cf4fc0ull, 0xec17f08b0a94df4aull,
		    0xb05d27ca78254d1dull, 0x6c49158aa9e5db0aull, 0x9be697f8d59e8e57ull,
		    0xec17f08b0a94df4aull, 0x9c82a3fffaea9ff5ull, 0x6c49158aa9e5db0aull,
		    0xfa19d2af5a9b54e2ull, 0xd99bb9c00e449fabull, 0xc93ab45e3cafc351ull,
		    0x6c49158aa9e5db0aull, 0x5d716a4ce1cf4fc0ull, 0xec17f08b0a94df4aull,
		    0xb05d27ca78254d1dull, 0x6c49158aa9e5db0aull, 0x9be697f8d59e8e57ull,
		};
		// When the orbit gets longer or shorter the table no longer fits. The new values are then
		// printed in the table's own form, and FAIL leaves the test before the loop below could
		// read past its end.
		if (sizeof(expected) != seen.size() * sizeof(uint64_t))
		{
			for (u32 i = 0; i < seen.size(); ++i)
				std::printf("0x%016llxull,%s", static_cast<unsigned long long>(seen[i]),
				            i % 3 == 2 ? "\n" : " ");
			FAIL() << "no table for " << seen.size() << " fingerprints";
		}
		// Value 29 is reported as frame 29 / 12 = 2, face 29 % 12 / 2 = 2 and, being odd, the
		// vertices.
		for (u32 i = 0; i < seen.size(); ++i)
			EXPECT_EQ(expected[i], seen[i]) << "frame " << i / 12 << ", face " << i % 12 / 2
			                                << (i % 2 ? ", vertices" : ", indices");
	}

	// Frames on a low orbit change levels on the cube's edges, where whole faces are refilled
	// around patches kept from the last fill (in place or moved): every face's list is the one
	// a fill from nothing writes.
	TEST_F(TerrainSphere, PatchesKeptFromTheLastFillMatchAFreshFill)
	{
		SphereProbe* s = sphere(
		    65,
		    [](int face, int px, int py) {
			    // Heights from 30 to 210, within a grey level's range.
			    return static_cast<int>(120 +
			                            90 * std::sin(px * 0.21 + face) * std::cos(py * 0.17));
		    },
		    5, scene::ETPS_9);
		// Copies the lists, because the next fill writes into the same buffers. Only the first
		// getIndexCount() entries are in use; the rest is left from longer lists.
		const auto lists = [&] {
			std::vector<std::vector<u16>> out;
			for (s32 face = 0; face < 6; ++face)
			{
				const scene::IMeshBuffer* mb = s->getRenderBuffer(face);
				out.emplace_back(mb->getIndices(), mb->getIndices() + s->getIndexCount(face));
			}
			return out;
		};
		u32 kept = 0;
		for (s32 f = 0; f < 48; ++f)
		{
			const f32 a = f * core::PI * 2 / 48;
			// One turn in 48 steps at 95 units from the centre, while the eye rises and falls
			// three times and the target twice. The surface is at 64 units and a little more, so
			// the nearest patches change level often.
			camera({95 * std::cos(a), 30 * std::sin(a * 3), 95 * std::sin(a)},
			       {0, 60 * std::cos(a * 2), 0}, 2000);
			frame();
			const std::vector<std::vector<u16>> reused = lists();
			// Marking the indices as dirty makes the next call write the lists anew, at the same
			// levels and from the same camera.
			s->IndicesDirty = true;
			s->preRenderIndicesCalculations();
			const std::vector<std::vector<u16>> fresh = lists();
			for (s32 face = 0; face < 6; ++face)
			{
				EXPECT_EQ(fresh[face], reused[face]) << "frame " << f << ", face " << face;
				// Counts the lists that hold something, so the test cannot pass by comparing empty
				// ones.
				kept += !fresh[face].empty();
			}
		}
		EXPECT_LT(0u, kept);
	}

	// ---- texture, colours, materials --------------------------------------------------------

	TEST_F(TerrainSphere, TextureScalesPerFace)
	{
		SphereProbe* s = sphere(17, black, 4, scene::ETPS_9);
		s->scaleTexture(2, 0);
		EXPECT_FLOAT_EQ(2, s->TextureScale1);
		EXPECT_FLOAT_EQ(0, s->TextureScale2);
		// k = 2 / 16; sample (4, 8): u = 0.5, v = 1.
		const f32 k = 0.125f;
		// Mirrored directions are k - 1 less the plain value, so they may be negative: u on face 0
		// is 0.125 - 1 - 0.5 = -1.375. Which directions are mirrored or swapped follows the faces'
		// pixel mapping.
		const core::vector2df expected[6] = {{k - 1 - 0.5f, 1},         {k - 1 - 0.5f, k - 1 - 1},
		                                     {0.5f, k - 1 - 1},         {1, k - 1 - 0.5f},
		                                     {k - 1 - 1, k - 1 - 0.5f}, {0.5f, 1}};
		for (int face = 0; face < 6; ++face)
		{
			const video::S3DVertex2TCoords& v = s->drawn(face, 4, 8);
			EXPECT_TRUE(v.TCoords.equals(expected[face])) << face;
			// A second scale of 0 means that the second layer takes the first one's coordinates.
			EXPECT_TRUE(v.TCoords2.equals(v.TCoords)) << face;
			EXPECT_TRUE(s->full(face, 4, 8).TCoords.equals(s->full(face, 4, 8).TCoords2))
			    << "the full-resolution faces keep theirs";
		}
		// A second scale of its own for layer 2.
		s->scaleTexture(1, 4);
		// Now k is 1/16 for the first layer and 4/16 for the second, so sample (4, 8) gives (0.25,
		// 0.5) and (1, 2).
		EXPECT_TRUE(s->drawn(5, 4, 8).TCoords.equals({0.25f, 0.5f}));
		EXPECT_TRUE(s->drawn(5, 4, 8).TCoords2.equals({1, 2}));
		// Mirroring uses the layer's own k: v = 0.25 - 1 - 2.
		EXPECT_TRUE(s->drawn(2, 4, 8).TCoords2.equals({1, 0.25f - 1 - 2}));
		QelScaleSphericalTexture(qel::handle<scene::ISceneNode>(s), 3, 0);
		EXPECT_FLOAT_EQ(3, s->TextureScale1);
	}

	TEST_F(TerrainSphere, TexturesAndVertexColoursPerFace)
	{
		SphereProbe* s = sphere(17, black, 4, scene::ETPS_9);
		const QEL_HANDLE h = qel::handle<scene::ISceneNode>(s);
		video::ITexture* tex[6];
		video::IImage* img[6];
		for (int face = 0; face < 6; ++face)
		{
			img[face] =
			    qel::engine.driver->createImage(video::ECF_A8R8G8B8, core::dimension2du(17, 17));
			for (int py = 0; py < 17; ++py)
				for (int px = 0; px < 17; ++px)
					img[face]->setPixel(px, py, video::SColor(255, px * 10, py * 10, face * 40));
			// Each texture has a name of its own, so the six remain separate in the driver's
			// cache.
			tex[face] = qel::engine.driver->addTexture(
			    ("sphere-face-" + std::to_string(face)).c_str(), img[face]);
		}
		QelSetSphericalTerrainTexture(h, qel::handle(tex[0]), qel::handle(tex[1]),
		                              qel::handle(tex[2]), qel::handle(tex[3]), qel::handle(tex[4]),
		                              qel::handle(tex[5]), 1);
		for (int face = 0; face < 6; ++face)
		{
			EXPECT_EQ(tex[face], s->getMaterial(face).getTexture(1));
			// The textures were set on layer 1, so layer 0 must still be empty.
			EXPECT_EQ(nullptr, s->getMaterial(face).getTexture(0));
		}
		// Layers past the last, or before the first, change nothing.
		for (int layer : {4, 9, -1})
			QelSetSphericalTerrainTexture(h, qel::handle(tex[5]), qel::handle(tex[5]),
			                              qel::handle(tex[5]), qel::handle(tex[5]),
			                              qel::handle(tex[5]), qel::handle(tex[5]), layer);
		for (int face = 0; face < 6; ++face)
			EXPECT_EQ(tex[face], s->getMaterial(face).getTexture(1));

		// Vertex colours through each face's pixel mapping; face 2 without an image keeps its.
		QelLoadSphericalTerrainVertexColor(h, qel::handle(img[0]), qel::handle(img[1]), 0,
		                                   qel::handle(img[3]), qel::handle(img[4]),
		                                   qel::handle(img[5]));
		for (int face = 0; face < 6; ++face)
			for (const auto& [px, py] : {std::pair<int, int>{2, 7}, {16, 0}, {9, 13}})
			{
				int a, b;
				// The colour tells the pixel and the face it came from: px * 10, py * 10 and face
				// * 40. A wrong turn of a face shows up as the colour of another pixel.
				sampleOfPixel(face, px, py, 16, a, b);
				const video::SColor expected =
				    face == 2 ? video::SColor(255, 255, 255, 255)
				              : video::SColor(255, px * 10, py * 10, face * 40);
				EXPECT_EQ(expected, s->drawn(face, a, b).Color) << face;
				// The colours go into the drawn vertices; the full-resolution faces keep the white
				// they were loaded with.
				EXPECT_EQ(video::SColor(255, 255, 255, 255), s->full(face, a, b).Color);
			}
		for (video::IImage* i : img)
			i->drop();
	}

	// ---- attributes, clone, collision, ownership ----------------------------------------

	TEST_F(TerrainSphere, AttributesAndClone)
	{
		SphereProbe* s = sphere(17, black, 4, scene::ETPS_9, {1, 2, 3});
		s->setName("planet");
		s->scaleTexture(3, 5);
		io::IAttributes* out =
		    qel::engine.device->getFileSystem()->createEmptyAttributes(qel::engine.driver);
		s->serializeAttributes(out);
		EXPECT_STREQ("planet", out->getAttributeAsString("Name").c_str());
		EXPECT_TRUE(out->getAttributeAsVector3d("Position").equals({1, 2, 3}));
		// The heightmap attribute is the name of the first face's file.
		EXPECT_EQ(s->Heightmap, out->getAttributeAsString("Heightmap"));
		EXPECT_NE(std::string::npos, std::string(s->Heightmap.c_str()).find(".bmp"));
		EXPECT_FLOAT_EQ(3, out->getAttributeAsFloat("TextureScale1"));
		EXPECT_FLOAT_EQ(5, out->getAttributeAsFloat("TextureScale2"));

		// Two values are changed before they are read back, so the second planet must take them
		// from the attributes and not from its defaults.
		out->setAttribute("TextureScale2", 0.f);
		out->setAttribute("Position", core::vector3df(7, 8, 9));
		SphereProbe* u = sphere(17, black, 4, scene::ETPS_9);
		u->deserializeAttributes(out);
		EXPECT_FLOAT_EQ(3, u->TextureScale1);
		// A stored second scale of 0 is read back as 1.
		EXPECT_FLOAT_EQ(1, u->TextureScale2);
		EXPECT_TRUE(u->getPosition().equals({7, 8, 9}));
		// The middle of face 3 is (16, 0, 0), moved by (7, 8, 9). Reading the attributes must
		// therefore place the vertices again, not just store the position.
		EXPECT_TRUE(u->drawn(3, 8, 8).Pos.equals({23, 8, 9}, 1e-3f));
		EXPECT_STREQ("planet", u->getName());
		out->drop();
		// Null attributes are accepted by both calls and change nothing.
		s->serializeAttributes(nullptr);
		s->deserializeAttributes(nullptr);

		// Wireframe and the debug box are set to see what a copy takes over: the debug setting
		// comes along, while the copy has no materials because it has no faces.
		s->getMaterial(0).Wireframe = true;
		s->setDebugDataVisible(scene::EDS_BBOX);
		scene::ISceneNode* copy = s->clone();
		ASSERT_NE(nullptr, copy);
		auto* c = static_cast<SphereProbe*>(dynamic_cast<CTerrainSphereNode*>(copy));
		ASSERT_NE(nullptr, c);
		EXPECT_EQ(qel::engine.smgr->getRootSceneNode(), copy->getParent());
		// The scene graph holds the copy; the caller gets a borrowed pointer, as after adding a
		// node.
		EXPECT_EQ(1, copy->getReferenceCount());
		EXPECT_EQ(4, c->Terrain.MaxLOD);
		EXPECT_EQ(17, c->Terrain.PatchSize);
		EXPECT_EQ(0u, c->getMaterialCount());
		EXPECT_TRUE(c->getPosition().equals({1, 2, 3}));
		EXPECT_FLOAT_EQ(3, c->TextureScale1);
		EXPECT_EQ(scene::EDS_BBOX, c->isDebugDataVisible());
		EXPECT_EQ(s->FileSystem, c->FileSystem);
		// The copy has no samples, for which the height is 0. That is not the far negative answer
		// for a place off the grid.
		EXPECT_FLOAT_EQ(0.f, c->getHeight(1, 3));
		// The flat height query of face 0's samples, like a tile's; off the grid far below.
		EXPECT_FLOAT_EQ(-999999.9f, s->getHeight(-100, -100));
	}

	TEST_F(TerrainSphere, SceneCollisionLeavesThePlanetToItself)
	{
		const std::vector<std::string> p = writeFaces(33, grey(black));
		const QEL_HANDLE h = QelAddSphericalTerrain(
		    p[0].c_str(), p[1].c_str(), p[2].c_str(), p[3].c_str(), p[4].c_str(), p[5].c_str(), 0,
		    0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 4, ETPS_17);
		scene::ISceneNode* planet = qel::object<scene::ISceneNode>(h);
		scene::ICameraSceneNode* camera =
		    qel::engine.smgr->addCameraSceneNode(nullptr, {0, 0, -100});
		// Not an engine terrain: no terrain selector is built on it.
		QelSetupQelSceneCollision(qel::handle<scene::ISceneNode>(camera));
		EXPECT_EQ(nullptr, planet->getTriangleSelector());
		// One it was given is gathered into the camera's world.
		scene::ITriangleSelector* own =
		    qel::engine.smgr->createTriangleSelectorFromBoundingBox(planet);
		planet->setTriangleSelector(own);
		// The planet holds its own reference now, so the pointer stays usable for the comparisons
		// below.
		own->drop();
		QelSetupQelSceneCollision(qel::handle<scene::ISceneNode>(camera));
		EXPECT_EQ(own, planet->getTriangleSelector());
		// The set-up ran twice, and each run left a collision animator on the camera. The last one
		// belongs to the run that found the planet's selector.
		ASSERT_EQ(2u, camera->getAnimators().getSize());
		auto* response = static_cast<scene::ISceneNodeAnimatorCollisionResponse*>(
		    *camera->getAnimators().getLast());
		// Equal counts show that the camera's world holds the planet's own selector and nothing
		// besides.
		EXPECT_EQ(own->getTriangleCount(), response->getWorld()->getTriangleCount());
		qeltest::frames(2, QelDrawScene);
	}

	// ---- drawn ------------------------------------------------------------------------------

	class TerrainSphereDrawn : public qeltest::OpenGLDeviceTest
	{
	protected:
		std::vector<std::string> faces(int size, const GreyFn& height)
		{
			std::vector<std::string> paths;
			for (int face = 0; face < 6; ++face)
				paths.push_back(qeltest::writeHeightmap(
				    std::string("sphere-") +
				        ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
				        std::to_string(face) + ".png",
				    size, [&, face](int x, int z) { return height(face, x, z); }));
			return paths;
		}

		QEL_HANDLE planet(const std::vector<std::string>& p, f32 scale)
		{
			// One scale for the three axes keeps the planet round; the radius on screen is 64 *
			// scale for faces of 65 pixels.
			return QelAddSphericalTerrain(p[0].c_str(), p[1].c_str(), p[2].c_str(), p[3].c_str(),
			                              p[4].c_str(), p[5].c_str(), 0, 0, 0, 0, 0, 0, scale,
			                              scale, scale, 0, 0, 0, 0, 0, 0, 4, ETPS_17);
		}

		//! Pixels within tolerance of each colour inside a disc about the window's centre,
		//! and those of none of them.
		std::vector<int> census(const xwin::Image& shot, int radius,
		                        const std::vector<uint32_t>& colours, int& others)
		{
			// The disc has to lie inside the planet's outline. Background seen within it can then
			// only come through a crack, and it is counted among the others.
			std::vector<int> counts(colours.size(), 0);
			others = 0;
			for (int y = 0; y < shot.height; ++y)
				for (int x = 0; x < shot.width; ++x)
				{
					const int dx = x - shot.width / 2, dy = y - shot.height / 2;
					if (dx * dx + dy * dy > radius * radius)
						continue;
					bool known = false;
					// The loop does not stop at the first match, so the colours have to lie
					// further apart than the tolerance to be counted once.
					for (size_t i = 0; i < colours.size(); ++i)
						if (qeltest::near(shot.at(x, y), colours[i], 40))
						{
							++counts[i];
							known = true;
						}
					if (!known)
						++others;
				}
			return counts;
		}
	};

	TEST_F(TerrainSphereDrawn, SixTexturedFacesSeenFromOutsideWithoutCracks)
	{
		const QEL_HANDLE h = planet(faces(65, black), 4); // radius 256
		const uint32_t colours[6] = {0xff0000, 0x00ff00, 0xffff00, 0x0000ff, 0xff00ff, 0x00ffff};
		video::ITexture* tex[6];
		for (int face = 0; face < 6; ++face)
		{
			video::IImage* img =
			    qel::engine.driver->createImage(video::ECF_A8R8G8B8, core::dimension2du(8, 8));
			// The high byte is the alpha, set to opaque.
			img->fill(video::SColor(0xff000000 | colours[face]));
			tex[face] =
			    qel::engine.driver->addTexture(("planet-" + std::to_string(face)).c_str(), img);
			// The texture stays in the driver after its source image is dropped.
			img->drop();
		}
		QelSetSphericalTerrainTexture(h, qel::handle(tex[0]), qel::handle(tex[1]),
		                              qel::handle(tex[2]), qel::handle(tex[3]), qel::handle(tex[4]),
		                              qel::handle(tex[5]), 0);
		auto* s = static_cast<CTerrainSphereNode*>(qel::object<scene::ISceneNode>(h));
		for (int face = 0; face < 6; ++face)
			s->getMaterial(face).Lighting = false;
		scene::ICameraSceneNode* camera = qel::engine.smgr->addCameraSceneNode();

		// From the (+, +, +) corner the +Y, +Z and +X faces show; from the opposite corner
		// the three others. Wrongly turned faces would show the far side's inside instead.
		const struct
		{
			core::vector3df eye;
			// The eyes look along the cube's diagonals, where three faces fill the view equally
			// and the other three are turned away.
			int shown[3], hidden[3];
			const char* shot;
		} views[] = {{{260, 260, 260}, {0, 1, 3}, {2, 4, 5}, "terrainsphere-front.png"},
		             {{-260, -260, -260}, {2, 4, 5}, {0, 1, 3}, "terrainsphere-back.png"}};
		for (const auto& view : views)
		{
			camera->setPosition(view.eye);
			camera->setTarget({0, 0, 0});
			// The clear colour is a dark grey that matches none of the six textures, so it is
			// counted among the others.
			qeltest::frames(3, QelDrawScene, 40, 40, 40);
			const xwin::Image shot = qeltest::grabWindow(view.shot);
			int others = 0;
			const std::vector<int> counts =
			    census(shot, 90, std::vector<uint32_t>(colours, colours + 6), others);
			for (int face : view.shown)
				EXPECT_GT(counts[face], 3000) << view.shot << " face " << face;
			for (int face : view.hidden)
				EXPECT_EQ(0, counts[face]) << view.shot << " face " << face;
			// A few pixels are allowed, since colours may blend where two faces meet.
			EXPECT_LT(others, 60) << view.shot << ": the grey background through a crack";
			// Several levels at once: seams between levels and between faces stay shut.
			core::array<s32> lods;
			s->getCurrentLODOfPatches(lods);
			// At least two levels must be present, or the picture would show nothing about the
			// seams between levels.
			std::set<s32> levels(lods.const_pointer(), lods.const_pointer() + lods.size());
			EXPECT_GE(levels.size(), 2u) << view.shot;
		}
	}

	TEST_F(TerrainSphereDrawn, ABumpyPlanetInItsVertexColours)
	{
		const QEL_HANDLE h =
		    planet(faces(65,
		                 [](int face, int x, int z) {
			                 // The heights run from 20 to 220. With the scale of 3 that raises the
			                 // surface by 1.5 to 16.5 units over a radius of 192.
			                 return static_cast<int>(120 + 100 * std::sin(x * 0.3 + face) *
			                                                   std::cos(z * 0.2));
		                 }),
		           3);
		video::IImage* images[6];
		const uint32_t colours[6] = {0xc80000, 0x00c800, 0xc8c800, 0x0000c8, 0xc800c8, 0x00c8c8};
		for (int face = 0; face < 6; ++face)
		{
			images[face] =
			    qel::engine.driver->createImage(video::ECF_A8R8G8B8, core::dimension2du(65, 65));
			// One plain colour to a face, at one pixel for each of the 65 by 65 samples.
			images[face]->fill(video::SColor(0xff000000 | colours[face]));
		}
		QelLoadSphericalTerrainVertexColor(h, qel::handle(images[0]), qel::handle(images[1]),
		                                   qel::handle(images[2]), qel::handle(images[3]),
		                                   qel::handle(images[4]), qel::handle(images[5]));
		// The colours are in the vertices now, so the images are no longer needed for drawing.
		for (video::IImage* i : images)
			i->drop();
		auto* s = static_cast<CTerrainSphereNode*>(qel::object<scene::ISceneNode>(h));
		for (int face = 0; face < 6; ++face)
			s->getMaterial(face).Lighting = false;
		// The eye is above and on the -Z side at 45 degrees, so the upper face and the -Z face
		// share the middle of the picture.
		qel::engine.smgr->addCameraSceneNode(nullptr, {0, 330, -330}, {0, 0, 0});
		qeltest::frames(3, QelDrawScene, 40, 40, 40);
		const xwin::Image shot = qeltest::grabWindow("terrainsphere-bumpy.png");
		int others = 0;
		// A smaller disc than for the smooth planet, which keeps the count well inside the uneven
		// outline.
		const std::vector<int> counts =
		    census(shot, 60, std::vector<uint32_t>(colours, colours + 6), others);
		EXPECT_GT(counts[0], 2000) << "the north face";
		EXPECT_GT(counts[2], 2000) << "the -Z face towards the camera";
		EXPECT_EQ(0, counts[1]) << "the +Z face is behind";
		EXPECT_EQ(0, counts[5]) << "the south face is behind";
		EXPECT_LT(others, 60) << "no cracks";
		EXPECT_GT(QelGetPrimitivesDrawn(), 0u);
	}
} // namespace
