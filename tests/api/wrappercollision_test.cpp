// Collision groups and ray casts, screen picking, the library's own box picks of a node's
// descendants, and the scene-wide collision set-up with a walking first-person camera.
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "qeltest.h"

#include <cctype>
#include <cstring>
#include <functional>
#include <map>
#include <string>

using namespace irr;

namespace
{
	//! A bare node with a chosen local box. Detached ones take their relative transformation as
	//! their absolute one, so a child can stay pickable under a degenerate parent.
	class CBoxNode : public scene::ISceneNode
	{
	public:
		CBoxNode(scene::ISceneNode* parent, const core::aabbox3df& box, bool detached = false)
		    : scene::ISceneNode(parent, qel::engine.smgr), Box(box), Detached(detached)
		{
		}
		void render() override {}
		const core::aabbox3df& getBoundingBox() const override { return Box; }
		void updateAbsolutePosition() override
		{
			if (Detached)
				AbsoluteTransformation = getRelativeTransformation();
			else
				scene::ISceneNode::updateAbsolutePosition();
		}

	private:
		core::aabbox3df Box;
		bool Detached;
	};

	//! A node that reports the terrain type without being the engine's terrain.
	class CTerrainTypedNode : public CBoxNode
	{
	public:
		using CBoxNode::CBoxNode;
		scene::ESCENE_NODE_TYPE getType() const override { return scene::ESNT_TERRAIN; }
	};

	QEL_VECTOR v(float x, float y, float z)
	{
		return {x, y, z};
	}

	//! Hands a scene node to the flat interface.
	QEL_HANDLE h(scene::ISceneNode* node)
	{
		return qel::handle(node);
	}

	class Collision : public qeltest::NullDeviceTest
	{
	public:
		//! A named box node, ten units wide unless told otherwise.
		scene::ISceneNode* box(scene::ISceneNode* parent, const char* name, core::vector3df at,
		                       float half = 5.f, bool detached = false)
		{
			CBoxNode* node =
			    new CBoxNode(parent ? parent : qel::engine.smgr->getRootSceneNode(),
			                 core::aabbox3df(-half, -half, -half, half, half, half), detached);
			node->setName(name);
			node->setPosition(at);
			node->drop();
			return node;
		}

	protected:
		//! Brings every absolute transformation up to date, under invisible nodes too (the
		//! engine's animation pass skips those).
		static void updateTransforms(scene::ISceneNode* node = nullptr)
		{
			if (!node)
				node = qel::engine.smgr->getRootSceneNode();
			node->updateAbsolutePosition();
			for (scene::ISceneNode* child : node->getChildren())
				updateTransforms(child);
		}

		static std::string nameOf(QEL_HANDLE node)
		{
			return node ? qel::object<scene::ISceneNode>(node)->getName() : "none";
		}

		std::string heightmap(const std::string& name, int size,
		                      const std::function<int(int x, int z)>& height)
		{
			return qeltest::writeHeightmap(name, size, height);
		}
	};

	// ------------------------------------------------------------------ box picks

	struct PickCase
	{
		const char* what;
		int mask;
		bool recurse;
		const char* expected;
	};

	TEST_F(Collision, RayPickRulesOverSmallScenes)
	{
		// Every scene lies on the ray from (-100, 0, 0) to (100, 0, 0) under the parent P.
		struct Scene
		{
			const char* what;
			std::function<void(Collision&, scene::ISceneNode* parent)> build;
			std::vector<PickCase> cases;
		};
		const Scene scenes[] = {
		    {"a grandchild needs recursion",
		     [](Collision& t, scene::ISceneNode* p) {
			     scene::ISceneNode* side = t.box(p, "side", {0, 50, 0});
			     t.box(side, "grandchild", {0, -50, 0});
		     },
		     {{"recurse off", 0, false, "none"}, {"recurse on", 0, true, "grandchild"}}},
		    {"invisible parent with a visible child",
		     [](Collision& t, scene::ISceneNode* p) {
			     scene::ISceneNode* hidden = t.box(p, "hidden", {0, 0, 0}, 20);
			     hidden->setVisible(false);
			     t.box(hidden, "child", {0, 0, 0});
		     },
		     {{"recurse off", 0, false, "none"}, {"recurse on", 0, true, "child"}}},
		    {"zero scale hides its subtree",
		     [](Collision& t, scene::ISceneNode* p) {
			     scene::ISceneNode* flat = t.box(p, "flat", {0, 0, 0}, 20);
			     flat->setScale({0, 0, 0});
			     t.box(flat, "under-flat", {0, 0, 0}, 5, true);
		     },
		     {{"recurse on", 0, true, "none"}}},
		    {"zero scale made invisible is searched below",
		     [](Collision& t, scene::ISceneNode* p) {
			     scene::ISceneNode* flat = t.box(p, "flat", {0, 0, 0}, 20);
			     flat->setScale({0, 0, 0});
			     flat->setVisible(false);
			     t.box(flat, "under-flat", {0, 0, 0}, 5, true);
		     },
		     {{"recurse on", 0, true, "under-flat"}}},
		    {"the nearer farthest corner wins, not the list order",
		     [](Collision& t, scene::ISceneNode* p) {
			     t.box(p, "far", {40, 0, 0});
			     t.box(p, "near", {-40, 0, 0});
		     },
		     {{"direct", 0, false, "near"}}},
		    {"a tie keeps the earlier child",
		     [](Collision& t, scene::ISceneNode* p) {
			     t.box(p, "first", {10, 0, 0});
			     t.box(p, "second", {10, 0, 0});
		     },
		     {{"direct", 0, false, "first"}}},
		    {"id masks",
		     [](Collision& t, scene::ISceneNode* p) {
			     t.box(p, "id1-near", {-40, 0, 0})->setID(1);
			     t.box(p, "id4-far", {40, 0, 0})->setID(4);
			     t.box(p, "id3-nearest", {-60, 0, 0})->setID(3);
		     },
		     {{"mask 0", 0, false, "id3-nearest"},
		      {"mask 4", 4, false, "id4-far"},
		      {"mask 1", 1, false, "id3-nearest"},
		      {"mask 8", 8, false, "none"}}},
		    {"a box beside the ray",
		     [](Collision& t, scene::ISceneNode* p) {
			     t.box(p, "beside", {0, 6, 0});
		     },
		     {{"direct", 0, true, "none"}}},
		};
		for (const Scene& scene : scenes)
		{
			qel::engine.smgr->clear();
			scene::ISceneNode* parent = box(nullptr, "P", {0, 0, 0}, 90);
			scene.build(*this, parent);
			updateTransforms();
			const QEL_VECTOR start = v(-100, 0, 0), end = v(100, 0, 0);
			for (const PickCase& c : scene.cases)
				EXPECT_EQ(c.expected, nameOf(QelGetChildCollisionNodeFromRay(
				                          h(parent), c.mask, c.recurse ? 1 : 0, &start, &end)))
				    << scene.what << ", " << c.what;
		}
	}

	TEST_F(Collision, PointPickRulesOverSmallScenes)
	{
		scene::ISceneNode* parent = box(nullptr, "P", {0, 0, 0}, 90);
		box(parent, "A", {0, 0, 0})->setID(1); // -5 .. 5
		box(parent, "B", {3, 0, 0})->setID(4); // -2 .. 8, overlaps A
		scene::ISceneNode* hidden = box(parent, "hidden", {30, 0, 0});
		hidden->setVisible(false);
		box(hidden, "inside-hidden", {0, 0, 0}, 2); // at 28 .. 32
		scene::ISceneNode* flat = box(parent, "flat", {60, 0, 0});
		flat->setScale({1, 0, 1});
		box(flat, "under-flat", {60, 0, 0}, 5, true);
		updateTransforms();

		const struct
		{
			QEL_VECTOR point;
			int mask;
			int recurse;
			const char* expected;
		} cases[] = {
		    {v(0, 0, 0), 0, 0, "A"},        // both hold it: the first child wins
		    {v(5, 0, 0), 0, 0, "A"},        // on A's face: inside
		    {v(-5, -5, -5), 0, 0, "A"},     // on A's corner
		    {v(5.01f, 0, 0), 0, 0, "B"},    // just outside A
		    {v(8, 5, 5), 0, 0, "B"},        // B's corner
		    {v(8.01f, 0, 0), 0, 0, "none"}, // outside both
		    {v(0, 0, 0), 4, 0, "B"},        // mask 4 skips A
		    {v(30, 0, 0), 0, 0, "none"},    // invisible, no recursion
		    {v(30, 0, 0), 0, 1, "inside-hidden"},
		    {v(60, 0, 0), 0, 1, "none"}, // degenerate: its subtree hidden
		    {v(0, 0, 0), 0, 257, "A"},   // recurse reads the low byte
		    {v(30, 0, 0), 0, 256, "none"},
		};
		for (const auto& c : cases)
			EXPECT_EQ(c.expected, nameOf(QelGetChildCollisionNodeFromPoint(h(parent), c.mask,
			                                                               c.recurse, &c.point)))
			    << c.point.x << ", " << c.point.y << ", " << c.point.z << " mask " << c.mask;
		// The parent itself is never a candidate.
		const QEL_VECTOR far = v(80, 80, 80);
		EXPECT_EQ(0u, QelGetChildCollisionNodeFromPoint(h(parent), 0, 1, &far));
	}

	TEST_F(Collision, RayPickComparesDistancesInLocalSpace)
	{
		// A scaled box's farthest corner is measured in its own units: a big box scaled down
		// counts as far though it is drawn small.
		scene::ISceneNode* parent = box(nullptr, "P", {0, 0, 0}, 90);
		box(parent, "small-far", {40, 0, 0}, 2);
		scene::ISceneNode* shrunk = box(parent, "shrunk-near", {-40, 0, 0}, 100);
		shrunk->setScale({0.02f, 0.02f, 0.02f}); // 2 units wide in the world
		updateTransforms();
		const QEL_VECTOR start = v(-100, 0, 0), end = v(100, 0, 0);
		EXPECT_EQ("small-far",
		          nameOf(QelGetChildCollisionNodeFromRay(h(parent), 0, 0, &start, &end)));
	}

	// ------------------------------------------------------------------ groups and rays

	TEST_F(Collision, RayAgainstGroupsHitsTheNearestTriangle)
	{
		scene::IMesh* cube = qel::engine.smgr->getGeometryCreator()->createCubeMesh({10, 10, 10});
		scene::SAnimatedMesh* animated = new scene::SAnimatedMesh(cube);
		cube->drop();
		scene::ISceneNode* meshNode =
		    qel::engine.smgr->addAnimatedMeshSceneNode(animated, nullptr, -1, {20, 0, 0});
		scene::ISceneNode* boxNode =
		    qel::engine.smgr->addCubeSceneNode(10, nullptr, -1, {0, 0, 20});
		updateTransforms();

		const QEL_HANDLE fromMesh =
		    QelGetCollisionGroupFromComplexMesh(qel::handle(animated), h(meshNode));
		const QEL_HANDLE fromBox = QelGetCollisionGroupFromBox(h(boxNode));
		animated->drop();
		ASSERT_NE(0u, fromMesh);
		ASSERT_NE(0u, fromBox);

		const QEL_VECTOR origin = v(0, 0, 0), alongX = v(100, 0, 0), alongZ = v(0, 0, 100);
		const QEL_VECTOR above = v(0, 8, 0), aboveFar = v(100, 8, 0);
		const QEL_VECTOR untouched = v(-7, -7, -7);
		QEL_VECTOR point = untouched;
		ASSERT_EQ(1, QelGetCollisionPoint(&origin, &alongX, fromMesh, &point));
		EXPECT_NEAR(15.f, point.x, 1e-3f); // the near face of the cube at 20
		EXPECT_NEAR(0.f, point.y, 1e-3f);
		EXPECT_NEAR(0.f, point.z, 1e-3f);

		point = untouched;
		EXPECT_EQ(0, QelGetCollisionPoint(&above, &aboveFar, fromMesh, &point));
		EXPECT_EQ(0, std::memcmp(&point, &untouched, sizeof point)) << "a miss leaves it alone";
		EXPECT_EQ(0, QelGetCollisionPoint(&origin, &alongZ, fromMesh, &point));
		EXPECT_EQ(0, std::memcmp(&point, &untouched, sizeof point));

		// A combination answers for all its groups, and only while they are in it.
		const QEL_HANDLE both = QelCreateCombinedCollisionGroup();
		QelAddCollisionGroupToCombination(both, fromMesh);
		QelAddCollisionGroupToCombination(both, fromBox);
		EXPECT_EQ(2, qel::object<scene::ITriangleSelector>(fromBox)->getReferenceCount());
		ASSERT_EQ(1, QelGetCollisionPoint(&origin, &alongZ, both, &point));
		EXPECT_NEAR(15.f, point.z, 1e-3f);
		QelRemoveCollisionGroupFromCombination(both, fromBox);
		EXPECT_EQ(0, QelGetCollisionPoint(&origin, &alongZ, both, &point));
		EXPECT_EQ(1, QelGetCollisionPoint(&origin, &alongX, both, &point));
		QelRemoveAllCollisionGroupsFromCombination(both);
		EXPECT_EQ(0, QelGetCollisionPoint(&origin, &alongX, both, &point));

		// The triangle's normal beside the point: the face the ray met looks back along it.
		QEL_VECTOR normal = untouched;
		ASSERT_EQ(1, QelGetCollisionPointAndNormal(&origin, &alongX, fromMesh, &point, &normal));
		EXPECT_NEAR(15.f, point.x, 1e-3f);
		EXPECT_TRUE(qeltest::nearVector({-1, 0, 0}, {normal.x, normal.y, normal.z}, 1e-4f));
		const QEL_VECTOR down = v(0, 50, 20), floor = v(0, -50, 20);
		ASSERT_EQ(1, QelGetCollisionPointAndNormal(&down, &floor, fromBox, &point, &normal));
		EXPECT_NEAR(5.f, point.y, 1e-3f);
		EXPECT_TRUE(qeltest::nearVector({0, 1, 0}, {normal.x, normal.y, normal.z}, 1e-4f));
		normal = point = untouched;
		EXPECT_EQ(0, QelGetCollisionPointAndNormal(&above, &aboveFar, fromMesh, &point, &normal));
		EXPECT_EQ(0, std::memcmp(&normal, &untouched, sizeof normal)) << "a miss writes nothing";
		const std::string out = qeltest::captureOutput([&] {
			EXPECT_EQ(0,
			          QelGetCollisionPointAndNormal(&origin, &alongX, fromMesh, &point, nullptr));
		});
		EXPECT_NE(std::string::npos, out.find("QelGetCollisionPointAndNormal: normal")) << out;

		for (QEL_HANDLE group : {fromMesh, fromBox, both})
			qel::object<scene::ITriangleSelector>(group)->drop();
	}

	TEST_F(Collision, TerrainGroupFollowsTheHeights)
	{
		const std::string map = heightmap("collision-ramp.bmp", 33, [](int, int) { return 100; });
		const QEL_HANDLE terrain = QelAddTerrain(map.c_str(), 0, 0, 0, 0, 0, 0, 1, 0.5f, 1, 255,
		                                         255, 255, 255, 0, 3, ETPS_17);
		ASSERT_NE(0u, terrain);
		const QEL_HANDLE group = QelGetCollisionGroupFromTerrain(terrain, 0);
		ASSERT_NE(0u, group);
		const QEL_VECTOR above = v(16, 200, 16), below = v(16, -200, 16);
		QEL_VECTOR point = v(0, 0, 0);
		ASSERT_EQ(1, QelGetCollisionPoint(&above, &below, group, &point));
		EXPECT_NEAR(50.f, point.y, 0.01f);
		qel::object<scene::ITriangleSelector>(group)->drop();
	}

	TEST_F(Collision, TerrainGroupAtALevelTheTerrainLacksIsRefused)
	{
		const std::string map = heightmap("collision-flat.bmp", 33, [](int, int) { return 100; });
		const QEL_HANDLE terrain = QelAddTerrain(map.c_str(), 0, 0, 0, 0, 0, 0, 1, 0.5f, 1, 255,
		                                         255, 255, 255, 0, 3, ETPS_17);
		ASSERT_NE(0u, terrain);
		// Levels 0 to 2 exist; the engine's selector would die on the others.
		for (int level : {3, 4, 100})
			EXPECT_EQ(0u, QelGetCollisionGroupFromTerrain(terrain, level)) << level;
		for (int level : {0, 2})
		{
			const QEL_HANDLE group = QelGetCollisionGroupFromTerrain(terrain, level);
			ASSERT_NE(0u, group) << level;
			qel::object<scene::ITriangleSelector>(group)->drop();
		}
	}

	TEST_F(Collision, ScreenRaysAndEngineBoxPicks)
	{
		scene::ISceneNode* cube = qel::engine.smgr->addCubeSceneNode(10);
		cube->setName("cube");
		scene::ICameraSceneNode* camera =
		    qel::engine.smgr->addCameraSceneNode(nullptr, {0, 0, -50}, {0, 0, 0});
		qel::engine.smgr->drawAll(); // brings camera and nodes up to date
		// The engine's picks take every visible node, the camera with its view box too.
		camera->setVisible(false);

		int x = -1, y = -1;
		QelGetScreenCoordinatesFrom3DPosition(&x, &y, 0, 0, 0);
		EXPECT_EQ(Width / 2, x);
		EXPECT_EQ(Height / 2, y);
		QelGetScreenCoordinatesFrom3DPosition(&x, &y, 0, 0, -100); // behind the camera
		EXPECT_LE(x, -1000) << "far off the screen";
		EXPECT_LE(y, -1000);

		QEL_VECTOR start = v(0, 0, 0), end = v(0, 0, 0);
		QelGetRayFromScreenCoordinates(Width / 2, Height / 2, 0, &start, &end);
		EXPECT_NEAR(-50.f, start.z, 0.01f);
		EXPECT_NEAR(0.f, end.x, 0.5f);
		EXPECT_GT(end.z, 100.f);
		QEL_VECTOR corner = v(0, 0, 0);
		QelGetRayFromScreenCoordinates(0, 0, h(camera), &start, &corner);
		EXPECT_LT(corner.x, 0.f) << "left edge looks left";
		EXPECT_GT(corner.y, 0.f) << "top edge looks up";

		EXPECT_EQ("cube", nameOf(QelGetCollisionNodeFromCamera(h(camera))));
		EXPECT_EQ("cube", nameOf(QelGetCollisionNodeFromScreenCoordinates(Width / 2, Height / 2)));
		EXPECT_EQ("none", nameOf(QelGetCollisionNodeFromScreenCoordinates(2, 2)));
		const QEL_VECTOR a = v(-50, 0, 0), b = v(50, 0, 0), c = v(-50, 20, 0), d = v(50, 20, 0);
		EXPECT_EQ("cube", nameOf(QelGetCollisionNodeFromRay(&a, &b)));
		EXPECT_EQ("none", nameOf(QelGetCollisionNodeFromRay(&c, &d)));
	}

	// ------------------------------------------------------------------ the scene walk

	TEST_F(Collision, SceneWalkGivesEachKindItsSelector)
	{
		scene::IMesh* cube = qel::engine.smgr->getGeometryCreator()->createCubeMesh({10, 10, 10});
		scene::SAnimatedMesh* known = new scene::SAnimatedMesh(cube);
		cube->drop();
		// A mesh of its own: the cache also knows a mesh by the first frame it shares.
		scene::IMesh* other = qel::engine.smgr->getGeometryCreator()->createCubeMesh({10, 10, 10});
		scene::SAnimatedMesh* unknown = new scene::SAnimatedMesh(other);
		other->drop();
		qel::engine.smgr->getMeshCache()->addMesh("walk-cube", known);
		const std::string map = heightmap("walk-flat.bmp", 17, [](int, int) { return 10; });

		std::map<std::string, scene::ISceneNode*> nodes = {
		    {"mesh", qel::engine.smgr->addMeshSceneNode(known->getMesh(0))},
		    {"animated", qel::engine.smgr->addAnimatedMeshSceneNode(known)},
		    {"octree", qel::engine.smgr->addOctreeSceneNode(known)},
		    {"octree-unknown", qel::engine.smgr->addOctreeSceneNode(unknown)},
		    {"cube", qel::engine.smgr->addCubeSceneNode()},
		    {"terrain", qel::engine.smgr->addTerrainSceneNode(map.c_str())},
		    {"billboard", qel::engine.smgr->addBillboardSceneNode()},
		    {"light", qel::engine.smgr->addLightSceneNode()},
		    {"sphere", qel::engine.smgr->addSphereSceneNode()},
		    {"empty-mesh", qel::engine.smgr->addMeshSceneNode(nullptr)},
		};
		known->drop();
		unknown->drop();
		// Deep in the tree, the walk still reaches it.
		nodes["nested-cube"] = qel::engine.smgr->addCubeSceneNode(5, nodes["light"]);
		// Reports the terrain type, is no engine terrain: nothing built, its own selector kept.
		CTerrainTypedNode* look = new CTerrainTypedNode(qel::engine.smgr->getRootSceneNode(),
		                                                core::aabbox3df(-1, -1, -1, 1, 1, 1));
		scene::ITriangleSelector* own =
		    qel::engine.smgr->createTriangleSelectorFromBoundingBox(look);
		look->setTriangleSelector(own);
		own->drop();
		look->drop();
		nodes["terrain-lookalike"] = look;
		// A selector the caller set on a known kind is replaced.
		scene::ITriangleSelector* stale = qel::engine.smgr->createMetaTriangleSelector();
		nodes["cube"]->setTriangleSelector(stale);

		scene::ICameraSceneNode* camera = qel::engine.smgr->addCameraSceneNode();
		QelSetupQelSceneCollision(h(camera));

		const std::map<std::string, bool> expected = {
		    {"mesh", true},
		    {"animated", true},
		    {"octree", true},
		    {"octree-unknown", false},
		    {"cube", true},
		    {"terrain", true},
		    {"billboard", false},
		    {"light", false},
		    {"sphere", false},
		    {"nested-cube", true},
		    {"terrain-lookalike", true},
		};
		for (const auto& [name, has] : expected)
		{
			ASSERT_NE(nullptr, nodes[name]) << name;
			EXPECT_EQ(has, nodes[name]->getTriangleSelector() != nullptr) << name;
		}
		EXPECT_EQ(own, look->getTriangleSelector());
		EXPECT_NE(stale, nodes["cube"]->getTriangleSelector());
		EXPECT_EQ(1, stale->getReferenceCount());
		stale->drop();

		// The camera's animator holds the combination of every selector, the kept one too.
		ASSERT_EQ(1u, camera->getAnimators().getSize());
		scene::ISceneNodeAnimator* animator = *camera->getAnimators().begin();
		ASSERT_EQ(scene::ESNAT_COLLISION_RESPONSE, animator->getType());
		auto* response = static_cast<scene::ISceneNodeAnimatorCollisionResponse*>(animator);
		EXPECT_TRUE(response->getEllipsoidRadius().equals({3, 3, 3}));
		EXPECT_TRUE(response->getGravity().equals({0, -1, 0}));
		EXPECT_TRUE(response->getEllipsoidTranslation().equals({0, 6, 0}));
		auto* world = static_cast<scene::IMetaTriangleSelector*>(response->getWorld());
		EXPECT_EQ(1, animator->getReferenceCount());
		EXPECT_EQ(1, world->getReferenceCount()) << "only the animator keeps the combination";
		s32 triangles = 0;
		for (const auto& [name, has] : expected)
			if (has)
				triangles += nodes[name]->getTriangleSelector()->getTriangleCount();
		EXPECT_EQ(triangles, world->getTriangleCount());
	}

	//! The kinds of obstacle the walking camera meets, and whether they stop it.
	struct Obstacle
	{
		const char* kind;
		bool blocks;
	};

	class CollisionWalk : public Collision, public ::testing::WithParamInterface<Obstacle>
	{
	protected:
		//! A wall 100 wide, 60 high, 4 thick, across the way at z 30; returns nothing for kinds
		//! that are not walls.
		void build(const std::string& kind)
		{
			scene::IMesh* slab =
			    qel::engine.smgr->getGeometryCreator()->createCubeMesh({100, 60, 4});
			scene::SAnimatedMesh* animated = new scene::SAnimatedMesh(slab);
			slab->drop();
			const core::vector3df at(0, 30, 30);
			if (kind == "mesh")
				qel::engine.smgr->addMeshSceneNode(animated->getMesh(0), nullptr, -1, at);
			else if (kind == "animated mesh")
				qel::engine.smgr->addAnimatedMeshSceneNode(animated, nullptr, -1, at);
			else if (kind == "octree" || kind == "octree of an unknown mesh")
			{
				if (kind == "octree")
					qel::engine.smgr->getMeshCache()->addMesh("walk-wall", animated);
				qel::engine.smgr->addOctreeSceneNode(animated)->setPosition(at);
			}
			else if (kind == "cube")
				qel::engine.smgr->addCubeSceneNode(1, nullptr, -1, at, {}, {100, 60, 4});
			else if (kind == "billboard")
				qel::engine.smgr->addBillboardSceneNode(nullptr, {100, 60}, at);
			else if (kind == "particles")
				qel::engine.smgr->addParticleSystemSceneNode(true, nullptr, -1, at);
			animated->drop();
		}
	};

	TEST_P(CollisionWalk, FirstPersonCameraStopsAtSolidNodesAndFalls)
	{
		const Obstacle obstacle = GetParam();
		qel::engine.device->getTimer()->stop();
		qel::engine.device->getTimer()->setTime(1000);

		// The floor: a flat cube whose top is at y 0; or, for the terrain, the terrain itself,
		// low up to z 30 and a cliff 100 high behind it.
		const bool terrain = std::string(obstacle.kind) == "terrain";
		if (terrain)
		{
			const std::string map =
			    heightmap("walk-cliff.bmp", 65, [](int, int z) { return z >= 32 ? 250 : 0; });
			ASSERT_NE(0u, QelAddTerrain(map.c_str(), -64, 0, -34, 0, 0, 0, 2, 0.4f, 2, 255, 255,
			                            255, 255, 0, 3, ETPS_17));
		}
		else
		{
			qel::engine.smgr->addCubeSceneNode(1, nullptr, -1, {0, -0.5f, 0}, {}, {400, 1, 400});
			build(obstacle.kind);
		}
		scene::ICameraSceneNode* camera =
		    qel::engine.smgr->addCameraSceneNodeFPS(nullptr, 100, 0.05f);
		camera->setPosition({0, 20, 0});
		camera->setTarget({0, 20, 100});
		QelSetupQelSceneCollision(h(camera));

		auto run = [&](u32 ms) {
			for (u32 end = qel::engine.device->getTimer()->getTime() + ms;
			     qel::engine.device->getTimer()->getTime() < end;)
			{
				qel::engine.device->getTimer()->setTime(qel::engine.device->getTimer()->getTime() +
				                                        16);
				qel::engine.smgr->drawAll();
			}
		};
		// Dropped from y 20, it falls under gravity and comes to rest on the floor: the
		// ellipsoid (radius 3) hangs 6 below the eye.
		run(200);
		const f32 falling = camera->getPosition().Y;
		EXPECT_LT(falling, 20.f);
		run(2500);
		EXPECT_NEAR(9.f, camera->getPosition().Y, 0.5f) << obstacle.kind;

		// Walking forward at 50 units a second for two seconds.
		SEvent key;
		key.EventType = EET_KEY_INPUT_EVENT;
		key.KeyInput.Key = irr::KEY_UP;
		key.KeyInput.PressedDown = true;
		key.KeyInput.Char = 0;
		key.KeyInput.Shift = key.KeyInput.Control = false;
		camera->OnEvent(key);
		run(2000);
		const f32 z = camera->getPosition().Z;
		if (obstacle.blocks)
		{
			EXPECT_LT(z, 28.f) << obstacle.kind << " let the camera through";
			EXPECT_GT(z, 15.f) << obstacle.kind << " stopped the camera too early";
		}
		else
			EXPECT_GT(z, 80.f) << obstacle.kind << " stopped the camera";
		EXPECT_LT(camera->getPosition().Y, 15.f) << "climbed " << obstacle.kind;
	}

	INSTANTIATE_TEST_SUITE_P(
	    Obstacles, CollisionWalk,
	    ::testing::Values(Obstacle{"mesh", true}, Obstacle{"animated mesh", true},
	                      Obstacle{"octree", true}, Obstacle{"cube", true},
	                      Obstacle{"terrain", true}, Obstacle{"octree of an unknown mesh", false},
	                      Obstacle{"billboard", false}, Obstacle{"particles", false}),
	    [](const ::testing::TestParamInfo<Obstacle>& info) {
		    std::string name;
		    for (const char* c = info.param.kind; *c; ++c)
			    if (std::isalnum(static_cast<unsigned char>(*c)))
				    name += *c;
		    return name;
	    });
} // namespace
