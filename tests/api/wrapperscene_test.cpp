// The engine's standard scene nodes, node search, scene files and 3D lines.
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "qeltest.h"

#include <filesystem>

using namespace irr;
using qeltest::near;

namespace
{
	// Checks the scene functions of the Qel API by looking at the engine objects behind the
	// handles they return. Most tests call a creator, turn its handle into an engine node with
	// node() and compare type, parent, id, transform or mesh with what the engine itself reports.
	// The drawing tests put nodes or lines in front of a camera, render a few frames, grab the
	// window and compare pixels at positions projected by screen(). The fixtures start the engine
	// behind qel::engine, so the helpers that use it work only inside a test.
	scene::ISceneNode* node(QEL_HANDLE handle)
	{
		return qel::object<scene::ISceneNode>(handle);
	}

	//! A texture of one colour, made on the driver directly.
	video::ITexture* solidTexture(const char* name, u32 rgb)
	{
		video::IImage* image =
		    qel::engine.driver->createImage(video::ECF_A8R8G8B8, core::dimension2d<u32>(8, 8));
		// The alpha byte is forced to 255, so 0x808080 is filled in as the opaque colour
		// 0xff808080.
		image->fill(video::SColor(0xff000000u | rgb));
		video::ITexture* texture = qel::engine.driver->addTexture(name, image);
		// createImage hands its reference to the caller, so it is given up here once the texture
		// exists. The texture belongs to the driver and must not be dropped by the tests.
		image->drop();
		return texture;
	}

	class SceneNodes : public qeltest::NullDeviceTest
	{
	};

	TEST_F(SceneNodes, CreatorsAttachToTheRootWithIdMinusOneAndDefaultPlacement)
	{
		const std::string md2 = qeltest::engineMedia("sydney.md2");
		const QEL_HANDLE mesh = QelGetMesh(md2.c_str());
		ASSERT_NE(0u, mesh);
		video::ITexture* t = solidTexture("sky", 0x808080);
		const QEL_HANDLE sky = qel::handle(t);
		const QEL_HANDLE plane = QelAddHillPlaneMesh("water", 10, 10, 4, 4, 0, 0, 1, 1, 1, 1);

		// All the creators run while this table is initialised, before the loop checks the first
		// row, so the nodes stand in the scene together. SCOPED_TRACE then names the row that
		// failed.
		const struct
		{
			const char* what;
			QEL_HANDLE handle;
			scene::ESCENE_NODE_TYPE type;
			core::vector3df position;
		} cases[] = {
		    {"animated mesh", QelAddMeshToScene(mesh), scene::ESNT_ANIMATED_MESH, {}},
		    {"octree", QelAddMeshToSceneAsOcttree(mesh), scene::ESNT_OCTREE, {}},
		    {"normal mapping", QelAddStaticMeshForNormalMappingToScene(mesh), scene::ESNT_MESH, {}},
		    {"billboard", QelAddBillBoardToScene(3, 4, 1, 2, 3), scene::ESNT_BILLBOARD, {1, 2, 3}},
		    {"skybox", QelAddSkyBoxToScene(sky, sky, sky, sky, sky, sky), scene::ESNT_SKY_BOX, {}},
		    {"test node", QelAddTestSceneNode(), scene::ESNT_CUBE, {}},
		    {"cube", QelAddCubeSceneNode(4), scene::ESNT_CUBE, {}},
		    {"sphere", QelAddSphereSceneNode(3, 12), scene::ESNT_SPHERE, {}},
		    {"water",
		     QelAddWaterSurfaceSceneNode(plane, 2, 300, 10, 0, -1, 0, 0, 0, 0, 0, 0, 1, 1, 1),
		     scene::ESNT_WATER_SURFACE,
		     {}},
		};
		for (const auto& c : cases)
		{
			SCOPED_TRACE(c.what);
			ASSERT_NE(0u, c.handle);
			scene::ISceneNode* n = node(c.handle);
			EXPECT_EQ(c.type, n->getType());
			EXPECT_EQ(qel::engine.smgr->getRootSceneNode(), n->getParent());
			// -1 is the id the engine gives a node when none is asked for.
			EXPECT_EQ(-1, n->getID());
			EXPECT_EQ(c.position, n->getPosition());
			EXPECT_EQ(core::vector3df(0, 0, 0), n->getRotation());
			EXPECT_EQ(core::vector3df(1, 1, 1), n->getScale());
		}
		EXPECT_EQ(qel::handle(qel::engine.smgr->getRootSceneNode()), QelGetRootSceneNode());
	}

	TEST_F(SceneNodes, MeshCreatorsGiveNoNodeForNoMesh)
	{
		// The children are counted rather than taken to be zero, so the test does not depend on
		// what the fixture leaves in the scene.
		const size_t before = qel::engine.smgr->getRootSceneNode()->getChildren().size();
		EXPECT_EQ(0u, QelAddMeshToScene(0));
		EXPECT_EQ(0u, QelAddMeshToSceneAsOcttree(0));
		EXPECT_EQ(before, qel::engine.smgr->getRootSceneNode()->getChildren().size());
	}

	TEST_F(SceneNodes, TestNodeIsACubeOfSizeTen)
	{
		auto* test = static_cast<scene::IMeshSceneNode*>(node(QelAddTestSceneNode()));
		auto* cube = static_cast<scene::IMeshSceneNode*>(node(QelAddCubeSceneNode(10)));
		// An edge of 10 centred on the origin reaches from -5 to 5 on each axis.
		const core::aabbox3df expected(-5, -5, -5, 5, 5, 5);
		EXPECT_EQ(expected, test->getBoundingBox());
		EXPECT_EQ(expected, cube->getBoundingBox());
		EXPECT_EQ(test->getMesh()->getMeshBuffer(0)->getVertexCount(),
		          cube->getMesh()->getMeshBuffer(0)->getVertexCount());
	}

	TEST_F(SceneNodes, SphereMeshUsesThePolygonCountBothWays)
	{
		const QEL_HANDLE sphere = QelAddSphereSceneMesh("ball", 2.5f, 8);
		ASSERT_NE(0u, sphere);
		// The name given to the creator also works as a lookup key, and the lookup must give the
		// same mesh rather than a second one.
		EXPECT_EQ(sphere, QelGetMesh("ball"));
		// The reference sphere has 8 segments in each direction. Equal vertex and index counts
		// therefore show that the single count of 8 was used both around and from pole to pole.
		scene::IMesh* expected =
		    qel::engine.smgr->getGeometryCreator()->createSphereMesh(2.5f, 8, 8);
		EXPECT_EQ(static_cast<int>(expected->getMeshBuffer(0)->getVertexCount()),
		          QelGetMeshVertexCount(sphere, 0));
		EXPECT_EQ(static_cast<int>(expected->getMeshBuffer(0)->getIndexCount()),
		          QelGetMeshIndexCount(sphere, 0));
		EXPECT_EQ(expected->getBoundingBox(),
		          qel::object<scene::IAnimatedMesh>(sphere)->getMesh(0)->getBoundingBox());
		// createSphereMesh returns a mesh that the caller owns, so it is released after the last
		// comparison.
		expected->drop();
	}

	TEST_F(SceneNodes, NormalMappingNodeShowsATangentCopyItAloneHolds)
	{
		const QEL_HANDLE mesh = QelAddSphereSceneMesh("tangent source", 5, 8);
		auto* n = static_cast<scene::IMeshSceneNode*>(
		    node(QelAddStaticMeshForNormalMappingToScene(mesh)));
		scene::IMesh* copy = n->getMesh();
		ASSERT_NE(nullptr, copy);
		// The node must not show the cached mesh itself, because the change to tangent vertices
		// would then alter the mesh for its other users.
		EXPECT_NE(qel::object<scene::IAnimatedMesh>(mesh)->getMesh(0), copy);
		EXPECT_EQ(video::EVT_TANGENTS, copy->getMeshBuffer(0)->getVertexType());
		// A count of 1 means that the creator has released its own reference after the node took
		// one, so the copy goes away with the node.
		EXPECT_EQ(1, copy->getReferenceCount());
		// The caller sets the normal-map material; the node keeps the mesh's.
		EXPECT_EQ(video::EMT_SOLID, n->getMaterial(0).MaterialType);
	}

	TEST_F(SceneNodes, BillboardIsWhiteWithTheGivenSize)
	{
		auto* board =
		    static_cast<scene::IBillboardSceneNode*>(node(QelAddBillBoardToScene(3, 4, 1, 2, 3)));
		EXPECT_EQ(core::dimension2d<f32>(3, 4), board->getSize());
		video::SColor top, bottom;
		board->getColor(top, bottom);
		EXPECT_EQ(0xffffffffu, top.color);
		EXPECT_EQ(0xffffffffu, bottom.color);
	}

	TEST_F(SceneNodes, SkyBoxTakesTheTexturesInOrder)
	{
		const char* names[6] = {"top", "bottom", "left", "right", "front", "back"};
		video::ITexture* t[6];
		// The greys run from 0x010101 for the top to 0x060606 for the back. The checks below
		// compare texture pointers, not colours.
		for (int i = 0; i < 6; ++i)
			t[i] = solidTexture(names[i], 0x010101u * (i + 1));
		scene::ISceneNode* sky =
		    node(QelAddSkyBoxToScene(qel::handle(t[0]), qel::handle(t[1]), qel::handle(t[2]),
		                             qel::handle(t[3]), qel::handle(t[4]), qel::handle(t[5])));
		ASSERT_EQ(6u, sky->getMaterialCount());
		// The engine's sky box orders its sides front, left, back, right, top, bottom.
		video::ITexture* sides[6] = {t[4], t[2], t[5], t[3], t[0], t[1]};
		for (u32 i = 0; i < 6; ++i)
			EXPECT_EQ(sides[i], sky->getMaterial(i).getTexture(0)) << i;
	}

	TEST_F(SceneNodes, EngineSkyDomeIsTheEnginesNodeWithItsTextureParentAndId)
	{
		video::ITexture* sky = solidTexture("dome", 0x204060);
		const QEL_HANDLE parent = QelAddEmptySceneNode(0, -1);
		scene::ISceneNode* dome =
		    node(QelAddEngineSkyDome(qel::handle(sky), 16, 8, 0.9f, 2.0f, 1000, parent, 11));
		ASSERT_NE(nullptr, dome);
		EXPECT_EQ(scene::ESNT_SKY_DOME, dome->getType());
		EXPECT_EQ(node(parent), dome->getParent());
		EXPECT_EQ(11, dome->getID());
		EXPECT_EQ(sky, dome->getMaterial(0).getTexture(0));
		// The engine's dome, not the library's: the engine names its type as its own.
		EXPECT_STREQ("skyDome", qel::engine.smgr->getSceneNodeTypeName(dome->getType()));
		// These are accepted lower limits: one segment each way and a sphere value of 0. The next
		// test has 0 segments and -0.5 refused.
		EXPECT_NE(0u, QelAddEngineSkyDome(0, 1, 1, 1, 0, 1, 0, -1)) << "no texture, one segment";
	}

	TEST_F(SceneNodes, EngineSkyDomeOutOfRangeIsRefused)
	{
		// Each row but the last breaks a single limit: segment counts of 0 or 257, a sphere value
		// of -0.5 or 2.5, a radius of 0 or less. In the last row each value passes alone, but (256
		// + 1) * (256 + 1) vertices are more than the 65536 that a 16-bit index can reach.
		const struct
		{
			int h, v;
			float sphere, radius;
		} cases[] = {
		    {0, 8, 1, 1000},      {16, 0, 1, 1000},    {257, 8, 1, 1000}, {16, 257, 1, 1000},
		    {16, 8, -0.5f, 1000}, {16, 8, 2.5f, 1000}, {16, 8, 1, 0},     {16, 8, 1, -5},
		    {256, 256, 1, 1000}}; // the last: 66049 vertices, past 16-bit indices
		for (const auto& c : cases)
		{
			// A refusal has two parts, and both are checked: the handle is 0, and the captured
			// output names the function.
			const std::string out = qeltest::captureOutput([&] {
				EXPECT_EQ(0u, QelAddEngineSkyDome(0, c.h, c.v, 1, c.sphere, c.radius, 0, -1));
			});
			EXPECT_NE(std::string::npos, out.find("QelAddEngineSkyDome")) << c.h << " " << c.v;
		}
	}

	TEST_F(SceneNodes, WaterSurfaceTakesItsArgumentsInOrder)
	{
		const QEL_HANDLE plane = QelAddHillPlaneMesh("lake", 10, 10, 4, 4, 0, 0, 1, 1, 1, 1);
		scene::ISceneNode* parent = qel::engine.smgr->addEmptySceneNode();
		// The id and the position, rotation and scale values are all different, so two swapped
		// arguments cannot cancel out.
		scene::ISceneNode* water = node(QelAddWaterSurfaceSceneNode(
		    plane, 2, 300, 10, qel::handle(parent), 42, 1, 2, 3, 10, 20, 30, 4, 5, 6));
		EXPECT_EQ(parent, water->getParent());
		EXPECT_EQ(42, water->getID());
		EXPECT_EQ(core::vector3df(1, 2, 3), water->getPosition());
		EXPECT_EQ(core::vector3df(10, 20, 30), water->getRotation());
		EXPECT_EQ(core::vector3df(4, 5, 6), water->getScale());
		// ISceneNode has no getters for the wave values, so they are read from the attributes the
		// node writes when it is serialised. The attribute set is owned here and dropped at the
		// end.
		io::IAttributes* attributes = qel::engine.device->getFileSystem()->createEmptyAttributes();
		water->serializeAttributes(attributes);
		EXPECT_FLOAT_EQ(2.0f, attributes->getAttributeAsFloat("WaveHeight"));
		EXPECT_FLOAT_EQ(300.0f, attributes->getAttributeAsFloat("WaveSpeed"));
		EXPECT_FLOAT_EQ(10.0f, attributes->getAttributeAsFloat("WaveLength"));
		attributes->drop();
	}

	TEST_F(SceneNodes, NodesAreFoundByIdOnlyAfterTheyGetOneAndByName)
	{
		scene::ISceneNode* cube = node(QelAddCubeSceneNode(1));
		// The new cube still has the id -1, so a search for 7 finds nothing until setID is called.
		EXPECT_EQ(0u, QelGetSceneNodeFromId(7));
		cube->setID(7);
		cube->setName("box");
		EXPECT_EQ(qel::handle(cube), QelGetSceneNodeFromId(7));
		EXPECT_EQ(qel::handle(cube), QelGetSceneNodeFromName("box"));
		EXPECT_EQ(0u, QelGetSceneNodeFromName("nothing"));
	}

	TEST_F(SceneNodes, SavedSceneComesBackAfterRemovingEverything)
	{
		scene::ISceneNode* cube = node(QelAddCubeSceneNode(7));
		cube->setName("saved cube");
		cube->setPosition({1, 2, 3});
		scene::ISceneNode* sphere = node(QelAddSphereSceneNode(4, 10));
		sphere->setName("saved sphere");
		sphere->setID(5);
		const std::string file = qeltest::scratchPath("saved.irr");
		// A file left by an earlier run would satisfy the existence check below even if nothing
		// had been saved.
		std::filesystem::remove(file);

		QelSaveScene(file.c_str());
		ASSERT_TRUE(std::filesystem::exists(file));
		// The scene lets go of its nodes here, so cube and sphere are not used after this call.
		// The restored nodes are looked up by name instead.
		QelRemoveAllNodes();
		// This shows that the nodes found after loading come from the file and not from the old
		// scene.
		EXPECT_EQ(0u, QelGetSceneNodeFromName("saved cube"));
		QelLoadScene(file.c_str());

		scene::ISceneNode* cubeBack = node(QelGetSceneNodeFromName("saved cube"));
		ASSERT_NE(nullptr, cubeBack);
		EXPECT_EQ(scene::ESNT_CUBE, cubeBack->getType());
		EXPECT_EQ(core::vector3df(1, 2, 3), cubeBack->getPosition());
		// The loaded cube hangs directly under the root, as it did before saving, with no extra
		// node between them.
		EXPECT_EQ(qel::engine.smgr->getRootSceneNode(), cubeBack->getParent());
		scene::ISceneNode* sphereBack = node(QelGetSceneNodeFromName("saved sphere"));
		ASSERT_NE(nullptr, sphereBack);
		EXPECT_EQ(scene::ESNT_SPHERE, sphereBack->getType());
		EXPECT_EQ(qel::handle(sphereBack), QelGetSceneNodeFromId(5));
	}

	TEST_F(SceneNodes, MissingSceneFileAddsNothing)
	{
		// With one node already present, the equal counts also show that a failed load does not
		// clear the scene.
		QelAddCubeSceneNode(1);
		const size_t before = qel::engine.smgr->getRootSceneNode()->getChildren().size();
		QelLoadScene("no/such/scene.irr");
		EXPECT_EQ(before, qel::engine.smgr->getRootSceneNode()->getChildren().size());
	}

	// ---- drawing ------------------------------------------------------------------------

	class SceneDrawing : public qeltest::OpenGLDeviceTest
	{
	protected:
		// GoogleTest constructs the fixture before it calls SetUp, so the window size is known
		// before any setup done there.
		SceneDrawing()
		{
			Width = 320;
			Height = 240;
		}

		// With no camera given, the engine projects through the active one. The tests call this
		// after drawing, so the result matches the picture just grabbed.
		core::position2di screen(const core::vector3df& p)
		{
			return qel::engine.smgr->getSceneCollisionManager()->getScreenCoordinatesFrom3DPosition(
			    p, nullptr, false);
		}
	};

	TEST_F(SceneDrawing, StandardNodesAppearWhereTheCameraLooks)
	{
		qel::engine.smgr->addCameraSceneNode(nullptr, {0, 10, -60}, {0, 0, 0});
		const struct
		{
			const char* name;
			u32 rgb;
		} colours[] = {{"cube", 0xff0000},
		               {"sphere", 0x00ff00},
		               {"billboard", 0x0000ff},
		               {"hills", 0xffff00},
		               {"sky", 0xff00ff}};
		video::ITexture* tex[5];
		for (int i = 0; i < 5; ++i)
			tex[i] = solidTexture(colours[i].name, colours[i].rgb);

		const QEL_HANDLE sky = qel::handle(tex[4]);
		QelAddSkyBoxToScene(sky, sky, sky, sky, sky, sky);
		const QEL_HANDLE hills = QelAddHillPlaneMesh("ground", 10, 10, 12, 12, 0, 0, 1, 1, 1, 1);
		const QEL_HANDLE nodes[4] = {QelAddCubeSceneNode(10), QelAddSphereSceneNode(6, 24),
		                             QelAddBillBoardToScene(10, 10, 0, 8, 0),
		                             QelAddMeshToScene(hills)};
		const core::vector3df at[4] = {{-20, 8, 0}, {20, 8, 0}, {0, 8, 0}, {0, -10, 0}};
		for (int i = 0; i < 4; ++i)
		{
			scene::ISceneNode* n = node(nodes[i]);
			ASSERT_NE(nullptr, n) << colours[i].name;
			n->setPosition(at[i]);
			for (u32 m = 0; m < n->getMaterialCount(); ++m)
			{
				// Without lighting the surface shows its texture colour unchanged, which is what
				// the pixel checks compare with.
				n->getMaterial(m).Lighting = false;
				n->getMaterial(m).setTexture(0, tex[i]);
			}
		}
		qeltest::frames(3, [] { QelDrawScene(); });
		const xwin::Image shot = qeltest::grabWindow("standard_nodes.png");
		// Stops the test before any pixel is read if the grab failed or has another width.
		ASSERT_EQ(Width, shot.width);
		// The points lie on the surfaces facing the camera. The cube of size 10 at z = 0 has its
		// front at z = -5 and the sphere of radius 6 at z = -6, while the ground is probed at z =
		// -20, in front of the other nodes.
		const core::vector3df probe[5] = {
		    {-20, 8, -5}, {20, 8, -6}, {0, 8, 0}, {0, -10, -20}, {0, 0, 0}};
		for (int i = 0; i < 4; ++i)
		{
			const core::position2di p = screen(probe[i]);
			// The projected point must lie inside the image before it is used as a pixel position.
			ASSERT_TRUE(p.X >= 0 && p.X < Width && p.Y >= 0 && p.Y < Height) << colours[i].name;
			EXPECT_TRUE(near(shot.at(p.X, p.Y), colours[i].rgb, 24))
			    << colours[i].name << " at " << p.X << "," << p.Y << ": " << std::hex
			    << shot.at(p.X, p.Y);
		}
		// Above the horizon nothing but sky.
		EXPECT_TRUE(near(shot.at(5, 5), colours[4].rgb, 24)) << std::hex << shot.at(5, 5);
		EXPECT_TRUE(near(shot.at(Width - 5, 5), colours[4].rgb, 24));
	}

	TEST_F(SceneDrawing, LineIsDrawnUnlitInItsColour)
	{
		qel::engine.smgr->addCameraSceneNode(nullptr, {0, 0, -50}, {0, 0, 0});
		// A dim blue light that would tint anything lit.
		qel::engine.smgr->addLightSceneNode(nullptr, {0, 0, -20}, video::SColorf(0, 0, 0.3f), 100);
		qel::engine.smgr->setAmbientLight(video::SColorf(0, 0, 0.2f));
		qeltest::frames(3, [] {
			QelDrawScene();
			// The red value 511 keeps only its low byte, 511 - 256 = 255, so the line is expected
			// in plain red.
			QelDraw3DLine(-30, 0, 0, 30, 0, 0, 255 + 256, 0, 0);
			QelDraw3DLine(0, -10, 0, 0, 10, 0, 0, 255, 0);
		});
		const xwin::Image shot = qeltest::grabWindow("line.png");
		ASSERT_EQ(Width, shot.width);
		// x = -20 lies on the horizontal line, well away from the origin where the green line
		// crosses it.
		const core::position2di left = screen({-20, 0, 0});
		bool red = false;
		// A line may be rasterised one row beside the rounded projection, so the rows above and
		// below count as well. The vertical line gets the same allowance in columns.
		for (int dy = -1; dy <= 1; ++dy)
			red = red || near(shot.at(left.X, left.Y + dy), 0xff0000, 8);
		EXPECT_TRUE(red) << std::hex << shot.at(left.X, left.Y);
		const core::position2di up = screen({0, 7, 0});
		bool green = false;
		for (int dx = -1; dx <= 1; ++dx)
			green = green || near(shot.at(up.X + dx, up.Y), 0x00ff00, 8);
		EXPECT_TRUE(green) << std::hex << shot.at(up.X, up.Y);
		EXPECT_TRUE(near(shot.at(10, 10), 0x000000, 4));
		// The line's material and the identity world stay set.
		EXPECT_TRUE(qel::engine.driver->getTransform(video::ETS_WORLD).isIdentity());
	}
} // namespace
