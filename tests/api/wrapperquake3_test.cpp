// Quake 3 level entities and shader nodes, read from the engine's example level.
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "qeltest.h"

#include <cstring>
#include <functional>
#include <map>

using namespace irr;

namespace
{
	// Loads the example level 20kdm2.bsp through the Qel functions and checks their answers
	// against the engine's own objects, reached from a handle with qel::object. One fixture loads
	// the level in SetUp, one leaves loading to the test body so that loader parameters can come
	// first, and one opens an OpenGL device to compare pictures. In each the archive is added
	// before the mesh is requested, since the level is asked for by bare file name and comes out
	// of that archive. When the archive is missing the tests skip instead of failing.
	class Quake3 : public qeltest::NullDeviceTest
	{
	protected:
		// A skip or a failed ASSERT in SetUp keeps googletest from running the test body, so the
		// tests below use Level without checking it again.
		void SetUp() override
		{
			NullDeviceTest::SetUp();
			const std::string archive = qeltest::engineMedia("map-20kdm2.pk3");
			if (archive.empty())
				GTEST_SKIP() << "the engine's example level is not installed";
			QelAddZipFile(archive.c_str(), 1, 1);
			Level = QelGetMesh("20kdm2.bsp");
			ASSERT_NE(0u, Level);
		}

		//! The first entity of the class, -1 when none.
		int find(const char* className)
		{
			// The comparison is case-sensitive. With an empty list the loop does not run and -1
			// comes back, so callers assert the result is at least 0 before using it as an index.
			for (int i = 0; i < QelGetQuake3EntityCount(Level); ++i)
				if (std::strcmp(QelGetQuake3EntityClassName(Level, i), className) == 0)
					return i;
			return -1;
		}

		// Googletest builds a new fixture object for each test, so this starts at zero and is
		// filled by SetUp each time.
		QEL_HANDLE Level = 0;
	};

	TEST_F(Quake3, EntitiesCarryTheirClassAndKeyValues)
	{
		const int count = QelGetQuake3EntityCount(Level);
		ASSERT_GT(count, 5);
		// The static_cast is unchecked; it holds because Level was loaded from a .bsp file.
		EXPECT_EQ(int(static_cast<scene::IQ3LevelMesh*>(qel::object<scene::IAnimatedMesh>(Level))
		                  ->getEntityList()
		                  .size()),
		          count);
		const int start = find("info_player_deathmatch");
		ASSERT_GE(start, 0);
		QEL_VECTOR origin = {0, 0, 0};
		ASSERT_EQ(1, QelGetQuake3EntityOrigin(Level, start, &origin));
		// The file's "x y z" with Quake's z up becomes the engine's (x, z, y).
		float x, y, z;
		// All three numbers must be parsed before going on, or x, y and z would be compared
		// uninitialised.
		ASSERT_EQ(3, std::sscanf(QelGetQuake3EntityValue(Level, start, "origin"), "%f %f %f", &x,
		                         &y, &z));
		// An origin text of "10 20 30" must therefore come back as x 10, y 30, z 20.
		EXPECT_FLOAT_EQ(x, origin.x);
		EXPECT_FLOAT_EQ(z, origin.y);
		EXPECT_FLOAT_EQ(y, origin.z);
		// An entity may lack the key, and the expected angle is then 0. The emptiness test has to
		// come first because std::stof throws on empty text.
		const std::string angle = QelGetQuake3EntityValue(Level, start, "angle");
		EXPECT_FLOAT_EQ(angle.empty() ? 0.f : std::stof(angle),
		                QelGetQuake3EntityAngle(Level, start));
		// EXPECT_STREQ tells a null pointer from an empty string, so a missing key must give a
		// real, empty string.
		EXPECT_STREQ("", QelGetQuake3EntityValue(Level, start, "no such key"));
	}

	TEST_F(Quake3, TheWorldHasNoOriginAndNumbersBeyondTheListAreRefused)
	{
		const int world = find("worldspawn");
		ASSERT_GE(world, 0);
		// Starting from 7 rather than 0 makes a stray write of zeros visible.
		QEL_VECTOR origin = {7, 7, 7};
		EXPECT_EQ(0, QelGetQuake3EntityOrigin(Level, world, &origin));
		EXPECT_EQ(7, origin.x) << "nothing written";
		const int count = QelGetQuake3EntityCount(Level);
		// Valid numbers run from 0 to count - 1, so these are the nearest wrong ones on either
		// side.
		for (int index : {-1, count})
		{
			const std::string out = qeltest::captureOutput(
			    [&] { EXPECT_STREQ("", QelGetQuake3EntityClassName(Level, index)); });
			EXPECT_NE(std::string::npos, out.find("QelGetQuake3EntityClassName: there is no"))
			    << out;
		}
	}

	TEST_F(Quake3, OtherMeshesAreNoLevels)
	{
		// A valid handle to the wrong kind of mesh, so the refusal has to come from looking at the
		// mesh and not from a zero handle.
		const QEL_HANDLE plane = QelAddHillPlaneMesh("plane", 1, 1, 1, 1, 0, 0, 0, 0, 1, 1);
		const std::string out =
		    qeltest::captureOutput([&] { EXPECT_EQ(0, QelGetQuake3EntityCount(plane)); });
		EXPECT_NE(std::string::npos, out.find("is not a Quake 3 level")) << out;
		EXPECT_EQ(0, QelAddQuake3ShaderNodes(plane, 0));
	}

	TEST_F(Quake3, EachItemGetsAShaderNode)
	{
		// The parent is new and has no children, so its child count afterwards equals the number
		// of nodes the call added.
		const QEL_HANDLE parent = QelAddEmptySceneNode(0, -1);
		const int added = QelAddQuake3ShaderNodes(Level, parent);
		ASSERT_GT(added, 0);
		EXPECT_EQ(added, int(qel::object<scene::ISceneNode>(parent)->getChildren().size()));
		EXPECT_EQ(scene::ESNT_Q3SHADER_SCENE_NODE,
		          (*qel::object<scene::ISceneNode>(parent)->getChildren().begin())->getType());
	}
	TEST_F(Quake3, PartsGetShaderOrPlainNodesLabelsAndCollision)
	{
		scene::IQ3LevelMesh* q3 =
		    static_cast<scene::IQ3LevelMesh*>(qel::object<scene::IAnimatedMesh>(Level));
		// The expected number comes from the engine's item mesh: one node for each mesh buffer,
		// whichever node type it ends up with.
		const u32 surfaces = q3->getMesh(scene::quake3::E_Q3_MESH_ITEMS)->getMeshBufferCount();
		ASSERT_GT(surfaces, 0u);
		const QEL_HANDLE parent = QelAddEmptySceneNode(0, -1);
		const QEL_HANDLE world = QelCreateCombinedCollisionGroup();
		const QEL_HANDLE font = QelGetBuiltInFont();
		EXPECT_EQ(int(surfaces),
		          QelAddQuake3PartNodes(Level, QEL_Q3_ITEMS, parent, world, 1, font));
		const auto& nodes = qel::object<scene::ISceneNode>(parent)->getChildren();
		ASSERT_EQ(surfaces, nodes.size());
		int shaded = 0, plain = 0;
		for (scene::ISceneNode* node : nodes)
		{
			// Each comparison adds 0 or 1. The sum is later held against the surface count, which
			// rules out a third node type; plain may be 0, shaded may not.
			shaded += node->getType() == scene::ESNT_Q3SHADER_SCENE_NODE;
			plain += node->getType() == scene::ESNT_MESH;
			// Each carries its label (a billboard text reading "name:id").
			ASSERT_EQ(1u, node->getChildren().size());
			scene::ISceneNode* label = *node->getChildren().begin();
			EXPECT_EQ(scene::ESNT_TEXT, label->getType());
			// A node with ID 5 must have a label with ID 6.
			EXPECT_EQ(node->getID() + 1, label->getID());
		}
		EXPECT_EQ(int(surfaces), shaded + plain);
		EXPECT_GT(shaded, 0);
		// The solid surfaces joined the collision: a group each.
		EXPECT_GT(qel::combination(world)->getTriangleCount(), 0);
		// Without labels or collision, the fog volumes.
		const int fog = QelAddQuake3PartNodes(Level, QEL_Q3_FOG, 0, 0, 0, 0);
		// The expected value is read from the level, so the check also holds for a level with no
		// fog buffers, where both sides are 0.
		EXPECT_EQ(int(q3->getMesh(scene::quake3::E_Q3_MESH_FOG)->getMeshBufferCount()), fog);
		// Collision groups are the caller's to release.
		qel::object<scene::ITriangleSelector>(world)->drop();
	}

	TEST_F(Quake3, PartsAndLoadParametersOutOfRangeAreRefused)
	{
		struct Case
		{
			const char* what;
			std::function<int()> call;
		};
		// Each load-parameter row spoils one argument and keeps acceptable values in the others,
		// so a refusal can be traced to that argument. The lambdas that use Level capture by
		// reference and run before the test ends.
		const Case cases[] = {
		    {"geometry is no part", [&] { return QelAddQuake3PartNodes(Level, 0, 0, 0, 0, 0); }},
		    {"billboards are no part", [&] { return QelAddQuake3PartNodes(Level, 2, 0, 0, 0, 0); }},
		    {"past the parts", [&] { return QelAddQuake3PartNodes(Level, 5, 0, 0, 0, 0); }},
		    {"material type",
		     [] { return QelSetQuake3LoadParameters(24, 1, QEL_EMF_BILINEAR_FILTER, 8, 0, 1, 1); }},
		    {"modulate 3",
		     [] {
			     return QelSetQuake3LoadParameters(QEL_EMT_LIGHTMAP, 3, QEL_EMF_BILINEAR_FILTER, 8,
			                                       0, 1, 1);
		     }},
		    {"no filter",
		     [] {
			     return QelSetQuake3LoadParameters(QEL_EMT_LIGHTMAP, 1, QEL_EMF_LIGHTING, 8, 0, 1,
			                                       1);
		     }},
		    {"past the filters",
		     [] {
			     // Fog directly follows the anisotropic filter among the engine's material flags,
			     // so an upper bound that is one too high would let this row through.
			     return QelSetQuake3LoadParameters(QEL_EMT_LIGHTMAP, 1, QEL_EMF_FOG_ENABLE, 8, 0, 1,
			                                       1);
		     }},
		    {"no segments",
		     [] {
			     return QelSetQuake3LoadParameters(QEL_EMT_LIGHTMAP, 1, QEL_EMF_BILINEAR_FILTER, 0,
			                                       0, 1, 1);
		     }},
		};
		for (const Case& c : cases)
		{
			const std::string out =
			    qeltest::captureOutput([&] { EXPECT_EQ(0, c.call()) << c.what; });
			// Searching for "Qel" asks for some message that carries a wrapper name, not for a
			// particular wording.
			EXPECT_NE(std::string::npos, out.find("Qel")) << c.what << ": " << out;
		}
	}

	//! The level loaded afresh after the loader's parameters are set.
	class Quake3Loading : public qeltest::NullDeviceTest
	{
	protected:
		// Called from the test body so that parameters can be set between device start and
		// loading. A zero result makes the tests skip.
		QEL_HANDLE load()
		{
			const std::string archive = qeltest::engineMedia("map-20kdm2.pk3");
			if (archive.empty())
				return 0;
			QelAddZipFile(archive.c_str(), 1, 1);
			return QelGetMesh("20kdm2.bsp");
		}

		//! The material types of the level's geometry, with how many buffers have each.
		static std::map<int, int> types(QEL_HANDLE level)
		{
			// Indexing a std::map with an absent key yields 0, so types(level)[t] is a plain count
			// even for a material type no buffer uses.
			std::map<int, int> seen;
			scene::IMesh* geometry =
			    static_cast<scene::IQ3LevelMesh*>(qel::object<scene::IAnimatedMesh>(level))
			        ->getMesh(scene::quake3::E_Q3_MESH_GEOMETRY);
			for (u32 i = 0; i < geometry->getMeshBufferCount(); ++i)
				++seen[geometry->getMeshBuffer(i)->getMaterial().MaterialType];
			return seen;
		}
	};

	TEST_F(Quake3Loading, TheEnginesDefaultsBuildBrightLightMaps)
	{
		const QEL_HANDLE level = load();
		if (!level)
			GTEST_SKIP() << "the engine's example level is not installed";
		EXPECT_GT(types(level)[video::EMT_LIGHTMAP_M4], 0);
		EXPECT_EQ(0, types(level)[video::EMT_LIGHTMAP]);
	}

	TEST_F(Quake3Loading, ParametersSetBeforeLoadingShapeTheLevel)
	{
		// A failed ASSERT_EQ returns from the lambda alone; the rest of the test still runs.
		const std::string out = qeltest::captureOutput([] {
			ASSERT_EQ(1, QelSetQuake3LoadParameters(QEL_EMT_LIGHTMAP, 1, QEL_EMF_ANISOTROPIC_FILTER,
			                                        8, 1, 1, 0));
		});
		// Handed to the loader itself: no mesh is looked for, so none is missed.
		EXPECT_EQ(std::string::npos, out.find("Could not")) << out;
		const QEL_HANDLE level = load();
		if (!level)
			GTEST_SKIP() << "the engine's example level is not installed";
		// The reverse of the defaults test: the requested type replaces EMT_LIGHTMAP_M4 in the
		// geometry.
		EXPECT_GT(types(level)[video::EMT_LIGHTMAP], 0);
		EXPECT_EQ(0, types(level)[video::EMT_LIGHTMAP_M4]);
	}

	class DrawnQuake3 : public qeltest::OpenGLDeviceTest
	{
	};

	TEST_F(DrawnQuake3, ShaderNodesDrawTheItems)
	{
		const std::string archive = qeltest::engineMedia("map-20kdm2.pk3");
		if (archive.empty())
			GTEST_SKIP() << "the engine's example level is not installed";
		QelAddZipFile(archive.c_str(), 1, 1);
		const QEL_HANDLE level = QelGetMesh("20kdm2.bsp");
		ASSERT_NE(0u, level);
		const QEL_HANDLE items = QelAddEmptySceneNode(0, -1);
		ASSERT_GT(QelAddQuake3ShaderNodes(level, items), 0);
		// Look at the first item from 60 units in front of its box.
		scene::ISceneNode* item = *qel::object<scene::ISceneNode>(items)->getChildren().begin();
		// The transformed box is in world space, as the camera position must be. For a centre of
		// (100, 50, 200) the camera stands at (100, 70, 140) and looks down at the centre.
		const core::vector3df centre = item->getTransformedBoundingBox().getCenter();
		QelAddCamera(centre.X, centre.Y + 20, centre.Z - 60, centre.X, centre.Y, centre.Z);
		auto picture = [] {
			qeltest::frames(2, [] { QelDrawScene(); });
			return qeltest::grabWindow("quake3_item.png");
		};
		const xwin::Image with = picture();
		// Hiding the empty parent hides the item nodes below it, because the engine does not visit
		// the children of an invisible node. The camera stays put, so the pictures differ by the
		// items.
		QelSetNodeVisibility(items, 0);
		const xwin::Image without = picture();
		int differ = 0;
		// Both pictures are indexed by the size of the first, so they must have equal dimensions.
		// The mask clears the top byte of the second pixel before the comparison with tolerance
		// 16.
		for (size_t i = 0; i < with.pixels.size(); ++i)
			differ += !qeltest::near(with.pixels[i], without.pixels[i] & 0xffffff, 16);
		EXPECT_GT(differ, 50) << "the item shows only with its shader node";
	}
} // namespace
