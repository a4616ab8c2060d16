// The cloud node: its random templates, the level-of-detail expansion with its limits, the
// back-to-front sort, the billboards, QelAddClouds, and clouds drawn on OpenGL.
#include "nodes/qelrandom.h"
#include "qelbind/CCloudSceneNode.h"
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "qeltest.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

using namespace irr;
using qeltest::near;
using scene::SCloudParticle;

namespace
{
	//! Opens the node's state to the tests.
	class Probe : public scene::CCloudSceneNode
	{
	public:
		// The node comes back from new with the creator's own reference besides the one its parent
		// takes, so whoever creates a Probe must drop it even after the scene has let go of it.
		Probe(scene::ISceneNode* parent, scene::ISceneManager* mgr, ITimer* timer)
		    : CCloudSceneNode(parent, mgr, timer, -1)
		{
		}
		using CCloudSceneNode::CloudTemplates;
		using CCloudSceneNode::IgnoreChildColor;
		using CCloudSceneNode::Indices;
		using CCloudSceneNode::LOD;
		using CCloudSceneNode::makeParticles;
		using CCloudSceneNode::MaxDepth;
		using CCloudSceneNode::ParticleCount;
		using CCloudSceneNode::Particles;
		using CCloudSceneNode::reallocateBuffers;
		using CCloudSceneNode::RootCloudCount;
		using CCloudSceneNode::SkyCloudFactor;
		using CCloudSceneNode::SkyClouds;
		using CCloudSceneNode::sortParticles;
		using CCloudSceneNode::Timer;
		using CCloudSceneNode::Vertices;
		using CCloudSceneNode::ZOrdering;

		//! \return How many affectors the node holds.
		u32 affectorCount() const { return AffectorList.size(); }

		//! Hand-made templates: the first roots of them are root clouds.
		void use(const std::vector<SCloudParticle>& templates, s32 roots)
		{
			// A child is named by its absolute index in this list, so firstChild values count the
			// roots too: with 2 roots, the first child template is number 2. Clearing first keeps
			// templates of an earlier case from staying reachable.
			CloudTemplates.clear();
			for (const SCloudParticle& t : templates)
				CloudTemplates.push_back(t);
			RootCloudCount = roots;
		}
	};

	//! Records whether the cloud node ever applies it, and when it is destroyed.
	class ProbeAffector : public scene::IParticleAffector
	{
	public:
		// The flag belongs to the test and is written in the destructor, so it must outlive the
		// last reference to the affector, including one held by a node. Null means nobody is
		// watching.
		explicit ProbeAffector(bool* destroyed = nullptr) : Destroyed(destroyed) {}
		~ProbeAffector() override
		{
			if (Destroyed)
				*Destroyed = true;
		}
		void affect(u32, scene::SParticle*, u32) override { Applied = true; }
		scene::E_PARTICLE_AFFECTOR_TYPE getType() const override { return scene::EPAT_NONE; }
		bool Applied = false;
		bool* Destroyed;
	};

	// Builds an opaque grey template with every field set. The size is a full width, not a half
	// one, and firstChild means nothing while childCount is 0.
	SCloudParticle cloud(const core::vector3df& pos, f32 size, u32 grey, s16 childCount = 0,
	                     s16 firstChild = 0, f32 childScale = 0.5f)
	{
		SCloudParticle c;
		c.sortKey = 0;
		c.pos = pos;
		c.size = core::dimension2d<f32>(size, size);
		c.color = video::SColor(255, grey, grey, grey);
		c.childCount = childCount;
		c.firstChild = firstChild;
		c.childScale = childScale;
		return c;
	}

	// Expected sort key: the distance in ten-thousandths of a unit, cut to an integer. From (0, 0,
	// -500) to the origin that is 500 * 10000 = 5000000. The signed result only holds distances up
	// to about 214748 units, which the positions used here stay well below.
	s32 key(const core::vector3df& from, const core::vector3df& to)
	{
		return static_cast<s32>((from - to).getLength() * 10000.0f);
	}

	//! The library's random numbers as the node's shapes expect them: 15 bits.
	int draw15()
	{
		return qel::random() % 32768;
	}

	class CloudNode : public qeltest::NullDeviceTest
	{
	protected:
		// The base class must start the engine first, because the camera and the node are both
		// made from its scene manager.
		void SetUp() override
		{
			qeltest::NullDeviceTest::SetUp();
			camera = qel::engine.smgr->addCameraSceneNode(nullptr, {0, 0, -500}, {0, 0, 0});
			// The second root of family() lies 10000 units out and would be culled by the engine's
			// default far value, so the plane is pushed well behind it.
			camera->setFarValue(100000);
			clouds = new Probe(qel::engine.smgr->getRootSceneNode(), qel::engine.smgr,
			                   qel::engine.device->getTimer());
		}
		void TearDown() override
		{
			// The fixture's reference goes before the base class shuts the engine down. The
			// pointer is null when a test has already given that reference up itself.
			if (clouds)
				clouds->drop();
			qeltest::NullDeviceTest::TearDown();
		}

		void moveCamera(const core::vector3df& to)
		{
			// Setting the position changes only the relative transformation. Tests that call
			// makeParticles() directly run no scene frame that would refresh the absolute one, so
			// it is updated here.
			camera->setPosition(to);
			camera->updateAbsolutePosition();
		}

		//! A root with two children, the first of which has one child of its own (and that
		//! one names itself again): deep enough for every depth up to 3.
		void family(f32 lod)
		{
			// Template 4 has itself as its one child, so nothing in the data ends that chain and
			// MaxDepth alone stops it. The offsets are written large because expansion shrinks
			// them: 400 ends up as 50, and so does 800 one level further down.
			clouds->use({cloud({0, 0, 0}, 100, 200, 2, 2),         // root 0
			             cloud({10000, 0, 0}, 100, 190),           // root 1
			             cloud({400, 0, 0}, 80, 100, 1, 4),        // child of root 0
			             cloud({0, 400, 0}, 80, 110),              // child of root 0
			             cloud({0, 0, 800}, 60, 120, 1, 4, 0.5f)}, // grandchild, names itself
			            2);
			clouds->setLOD(lod);
		}

		// Copies just the first ParticleCount records, since the list keeps its larger size and
		// holds unused or stale ones behind them. Being a copy, it survives the next
		// makeParticles(), which lets a test compare two generations.
		std::vector<SCloudParticle> particles() const
		{
			return std::vector<SCloudParticle>(clouds->Particles.const_pointer(),
			                                   clouds->Particles.const_pointer() +
			                                       clouds->ParticleCount);
		}

		//! One frame as the scene manager runs it; returns the triangles drawn.
		u32 drawFrame()
		{
			// Each billboard is two triangles, so callers expect twice the number of particles
			// drawn. Unlike a direct makeParticles(), this goes through the node's registration,
			// sorting and rendering.
			qel::engine.driver->beginScene(true, true, video::SColor(0));
			qel::engine.smgr->drawAll();
			qel::engine.driver->endScene();
			return qel::engine.driver->getPrimitiveCountDrawn();
		}

		scene::ICameraSceneNode* camera = nullptr;
		Probe* clouds = nullptr;
	};

	// ---- construction and the random templates -----------------------------------------

	TEST_F(CloudNode, StartsWithBuffersForTwoThousandBillboardsAndItsDefaults)
	{
		EXPECT_EQ(scene::EAC_OFF, clouds->getAutomaticCulling());
		EXPECT_EQ(2000u, clouds->Particles.size());
		EXPECT_EQ(0u, clouds->ParticleCount);
		EXPECT_EQ(0, clouds->getCurrentCloudCount());
		EXPECT_EQ(0, clouds->RootCloudCount);
		EXPECT_EQ(0u, clouds->CloudTemplates.size());
		EXPECT_TRUE(clouds->ZOrdering);
		EXPECT_FALSE(clouds->SkyClouds);
		EXPECT_EQ(1.0f, clouds->SkyCloudFactor);
		EXPECT_FALSE(clouds->IgnoreChildColor);
		EXPECT_EQ(2, clouds->MaxDepth);
		EXPECT_EQ(10.0f, clouds->LOD);
		EXPECT_EQ(qel::engine.device->getTimer(), clouds->Timer);
		EXPECT_EQ(0.01f, clouds->getMaterial(0).MaterialTypeParam);
		EXPECT_FALSE(clouds->getMaterial(0).ZWriteEnable);
		EXPECT_EQ(core::aabbox3df(-1, -1, -1, 1, 1, 1), clouds->getBoundingBox());
		EXPECT_EQ(1u, clouds->getMaterialCount());
		// There is one material, yet an index past the count still gives that same one instead of
		// failing.
		EXPECT_EQ(&clouds->getMaterial(0), &clouds->getMaterial(3));

		// Room for 2000 quads: 4 vertices each make 8000, and two triangles of 3 indices each make
		// 12000.
		ASSERT_EQ(8000u, clouds->Vertices.size());
		ASSERT_EQ(12000u, clouds->Indices.size());
		const core::vector2df uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
		const u16 pattern[6] = {0, 2, 1, 0, 3, 2};
		// The first two quads show the step from one to the next, and the last shows that filling
		// reaches the end: quad 1999 starts at vertex 7996 and uses vertices up to 7999.
		for (u32 q : {0u, 1u, 1000u, 1999u})
		{
			for (u32 k = 0; k < 4; ++k)
				EXPECT_EQ(uv[k], clouds->Vertices[4 * q + k].TCoords) << q << "/" << k;
			for (u32 k = 0; k < 6; ++k)
				EXPECT_EQ(4 * q + pattern[k], clouds->Indices[6 * q + k]) << q << "/" << k;
		}
	}

	TEST_F(CloudNode, BuffersGrowForMoreParticlesWithoutRewritingTheOldQuads)
	{
		clouds->Indices[0] = 77; // a rewrite of the existing pattern would show here
		// Three more than the 2000 quads already there, so only quads 2000 to 2002 should be
		// filled in.
		clouds->ParticleCount = 2003;
		clouds->reallocateBuffers();
		ASSERT_EQ(4u * 2003, clouds->Vertices.size());
		ASSERT_EQ(6u * 2003, clouds->Indices.size());
		EXPECT_EQ(77, clouds->Indices[0]);
		// The last new quad starts at vertex 4 * 2002 = 8008, and the fifth entry of the index
		// pattern adds 3.
		EXPECT_EQ(8008 + 3, clouds->Indices[6 * 2002 + 4]);
		EXPECT_EQ(core::vector2df(1, 1), clouds->Vertices[4 * 2002 + 2].TCoords);
		clouds->ParticleCount = 10; // fewer: nothing shrinks
		clouds->reallocateBuffers();
		EXPECT_EQ(4u * 2003, clouds->Vertices.size());
	}

	// Seeds the generator, lets the node draw, then seeds it alike and repeats the draws by hand.
	// One draw more, fewer or in another place shifts every later value, so the templates and the
	// closing comparison both fail.
	TEST_F(CloudNode, RandomTemplatesFollowTheDrawOrderAndNeverSeed)
	{
		const s16 n = 7;
		qel::seedRandom(4242);
		clouds->makeRandomCloud(n);
		// Marks where the sequence stands after the node's draws. The replay below must arrive at
		// this same number.
		const int after = qel::random();

		qel::seedRandom(4242);
		// The list holds the 7 roots and 50 more entries, 57 in all.
		ASSERT_EQ(u32(n + 50), clouds->CloudTemplates.size());
		EXPECT_EQ(n, clouds->RootCloudCount);
		// Only the roots and the 25 templates after them are replayed. Child runs stay inside
		// those: a first child is at most n + 9 and a run has at most 4 members, so the last index
		// is n + 12.
		for (int j = 0; j < n + 25; ++j)
		{
			// Roots spread widely in x and z and stay flat in y, while child templates get the
			// same divisor of 10 on every axis.
			const double a = j < n ? 1.5 : 10.0, b = j < n ? 50.0 : 10.0;
			// The draws for z come before those for y. Separate declarators are evaluated from
			// left to right, so this order is fixed; as arguments of one call the draws could be
			// taken in any order.
			const int x1 = draw15(), x2 = draw15(), z1 = draw15(), z2 = draw15();
			const int y1 = draw15(), y2 = draw15();
			// Integer division: the draw gives 0 to 655, so widths run from 2000 to 2655 in whole
			// units.
			const f32 size = static_cast<f32>(draw15() / 50 + 2000);
			// The remainder is 0 to 189, which leaves greys from 65 to 254.
			const u32 grey = static_cast<u8>(254 - draw15() % 190);
			s16 children = 0;
			// True for draws from 10500 up, as 10500 / 500 = 21. The child count is drawn only
			// then, so a template takes 10 or 11 numbers, and an unconditional draw here would
			// shift the rest of the sequence.
			if (draw15() / 500 > 20)
				children = static_cast<s16>(draw15() % 5);
			const s16 first = static_cast<s16>(n + draw15() % 10);

			const SCloudParticle& t = clouds->CloudTemplates[j];
			SCOPED_TRACE(j);
			// Compared exactly, so the arithmetic has to match too: both quotients are taken in
			// double and only their difference is rounded to f32.
			EXPECT_EQ(static_cast<f32>(x1 / a - x2 / a), t.pos.X);
			EXPECT_EQ(static_cast<f32>(y1 / b - y2 / b), t.pos.Y);
			EXPECT_EQ(static_cast<f32>(z1 / a - z2 / a), t.pos.Z);
			EXPECT_EQ(core::dimension2df(size, size), t.size);
			EXPECT_EQ(video::SColor(255, grey, grey, grey), t.color);
			EXPECT_EQ(children, t.childCount);
			EXPECT_EQ(first, t.firstChild);
			EXPECT_EQ(0.5f, t.childScale);
		}
		// Exactly those draws, and no srand of its own: the shared sequence goes on from there.
		EXPECT_EQ(qel::random(), after);
	}

	TEST_F(CloudNode, RandomTemplatesStayInTheirRangesAndTheListNeverShrinks)
	{
		const s16 n = 400;
		clouds->makeRandomCloud(n);
		ASSERT_EQ(450u, clouds->CloudTemplates.size());
		bool someChildren = false, someWithout = false;
		for (int j = 0; j < n + 25; ++j)
		{
			const SCloudParticle& t = clouds->CloudTemplates[j];
			SCOPED_TRACE(j);
			// Bounds just above the largest 15-bit draw over its divisor: 32767 / 1.5 is about
			// 21844.7, 32767 / 50 is 655.34 and 32767 / 10 is 3276.7. A difference of two such
			// draws cannot exceed one of them in size.
			const f32 across = j < n ? 21845.4f : 3276.8f;
			const f32 up = j < n ? 655.4f : 3276.8f;
			EXPECT_LE(std::abs(t.pos.X), across);
			EXPECT_LE(std::abs(t.pos.Z), across);
			EXPECT_LE(std::abs(t.pos.Y), up);
			EXPECT_GE(t.size.Width, 2000.0f);
			EXPECT_LE(t.size.Width, 2655.0f);
			EXPECT_EQ(t.size.Width, t.size.Height);
			EXPECT_EQ(255u, t.color.getAlpha());
			EXPECT_GE(t.color.getRed(), 65u);
			EXPECT_LE(t.color.getRed(), 254u);
			EXPECT_EQ(t.color.getRed(), t.color.getGreen());
			EXPECT_EQ(t.color.getRed(), t.color.getBlue());
			EXPECT_GE(t.childCount, 0);
			EXPECT_LE(t.childCount, 4);
			EXPECT_GE(t.firstChild, n);
			EXPECT_LE(t.firstChild, n + 9);
			// The range checks alone would pass if every count were 0, so both kinds of template
			// must turn up at least once.
			someChildren = someChildren || t.childCount > 0;
			someWithout = someWithout || t.childCount == 0;
		}
		// About a third of the clouds has no children (15-bit draws below 10500).
		EXPECT_TRUE(someChildren);
		EXPECT_TRUE(someWithout);

		// Ten roots need only 60 templates. The list keeps its 450, but the root count and the
		// templates in front are new, as the first child index between 10 and 19 shows.
		clouds->makeRandomCloud(10);
		EXPECT_EQ(450u, clouds->CloudTemplates.size());
		EXPECT_EQ(10, clouds->RootCloudCount);
		EXPECT_GE(clouds->CloudTemplates[0].firstChild, 10);
		EXPECT_LE(clouds->CloudTemplates[0].firstChild, 19);
	}

	TEST_F(CloudNode, LargestRootCountNamesChildTemplatesInsideTheList)
	{
		// The signed 16-bit child index wraps above 32767; it must still name a template.
		clouds->makeRandomCloud(32767);
		// 32767 roots plus 50. A first child index of 32767 + 9 = 32776 no longer fits a signed
		// 16-bit field and is stored as a negative number.
		ASSERT_EQ(32817u, clouds->CloudTemplates.size());
		// A reach this large lets every root with children qualify for expansion, so the wrapped
		// indices really are followed.
		clouds->setLOD(1e6f);
		moveCamera({0, 0, 0});
		clouds->makeParticles();
		// The roots alone make 32767 particles, so a higher count proves that children were added
		// through such an index.
		EXPECT_GT(clouds->ParticleCount, 32767u);
		// Templates are at least 2000 wide and shrink to a half and then a quarter at the default
		// depth of 2, so a real particle is 500 wide or more. The bound of 250 leaves room and
		// still catches a record that no template filled.
		for (u32 i = 0; i < clouds->ParticleCount; ++i)
			ASSERT_GE(clouds->Particles[i].size.Width, 2000.0f * 0.125f) << i;
	}

	// ---- level of detail -----------------------------------------------------------------

	TEST_F(CloudNode, ExpansionGoesAsDeepAsMaxDepth)
	{
		// A negative depth acts like 0 and leaves the two roots. Depth 1 adds the two children,
		// depth 2 the grandchild, and depth 3 the grandchild once more as its own child.
		const struct
		{
			s16 depth;
			u32 count;
		} cases[] = {{-1, 2}, {0, 2}, {1, 4}, {2, 5}, {3, 6}};
		for (const auto& c : cases)
		{
			family(100);
			clouds->setMaxDepth(c.depth);
			clouds->makeParticles();
			EXPECT_EQ(c.count, clouds->ParticleCount) << "max depth " << c.depth;
			EXPECT_EQ(static_cast<s16>(c.count), clouds->getCurrentCloudCount());
		}
	}

	TEST_F(CloudNode, ChildrenAreScaledPlacedAndKeyedFromTheirParentDepthFirst)
	{
		// Sizes are multiplied by the parent's childScale and offsets by a quarter of it. The
		// first child gets 80 * 0.5 = 40 and 400 * 0.5 / 4 = 50; its childScale becomes 0.5 * 0.5
		// = 0.25, so the grandchild gets 60 * 0.25 = 15 and 800 * 0.25 / 4 = 50 from its parent.
		family(100);
		clouds->makeParticles();
		const std::vector<SCloudParticle> got = particles();
		ASSERT_EQ(5u, got.size());
		const core::vector3df cam(0, 0, -500);
		const struct
		{
			core::vector3df pos;
			f32 size;
			u32 grey;
			f32 childScale;
		} want[5] = {{{0, 0, 0}, 100, 200, 0.5f},      // root 0
		             {{50, 0, 0}, 40, 100, 0.25f},     // its first child
		             {{50, 0, 50}, 15, 120, 0.125f},   // that child's child
		             {{0, 50, 0}, 40, 110, 0.25f},     // root 0's second child
		             {{10000, 0, 0}, 100, 190, 0.5f}}; // root 1
		for (int i = 0; i < 5; ++i)
		{
			SCOPED_TRACE(i);
			EXPECT_TRUE(qeltest::nearVector(want[i].pos, got[i].pos, 1e-3f));
			EXPECT_FLOAT_EQ(want[i].size, got[i].size.Width);
			EXPECT_FLOAT_EQ(want[i].size, got[i].size.Height);
			EXPECT_EQ(video::SColor(255, want[i].grey, want[i].grey, want[i].grey), got[i].color);
			EXPECT_FLOAT_EQ(want[i].childScale, got[i].childScale);
			// Keys are ten-thousandths of a unit, so the margin of 2 forgives rounding of the
			// computed positions and nothing more.
			EXPECT_NEAR(key(cam, want[i].pos), got[i].sortKey, 2);
		}
		// The box holds every particle (and the node's own position).
		for (const SCloudParticle& p : got)
			EXPECT_TRUE(clouds->getBoundingBox().isPointInside(p.pos));
		// Only particle centres count towards the box, not their widths: root 0 is 100 wide and
		// reaches x = -50, yet the lower edge stays at 0.
		EXPECT_EQ(core::vector3df(0, 0, 0), clouds->getBoundingBox().MinEdge);
		EXPECT_EQ(core::vector3df(10000, 50, 50), clouds->getBoundingBox().MaxEdge);
	}

	TEST_F(CloudNode, IgnoreChildColorGivesEveryDescendantItsRootsColour)
	{
		family(100);
		clouds->setMaxDepth(3);
		clouds->setIgnoreChildColor(true);
		clouds->makeParticles();
		const std::vector<SCloudParticle> got = particles();
		ASSERT_EQ(6u, got.size());
		// Expansion is depth first, so root 0 and its four descendants fill the first five places
		// and root 1 follows in the sixth. The self-naming grandchild appears twice and takes the
		// root's colour both times.
		for (int i = 0; i < 5; ++i)
			EXPECT_EQ(video::SColor(255, 200, 200, 200), got[i].color) << i;
		EXPECT_EQ(video::SColor(255, 190, 190, 190), got[5].color);
	}

	TEST_F(CloudNode, RootsNeedLodWidthsAndTheFarPlaneChildrenOnlyLodWidths)
	{
		// Root 0 (width 100) at the origin, root 1 at x 10000; LOD 10 unless given.
		const struct
		{
			const char* what;
			core::vector3df camera;
			f32 far;
			f32 lod;
			u32 count;
		} cases[] = {
		    {"root 0 within LOD widths expands, root 1 too far in widths",
		     {0, 0, -500},
		     1e5f,
		     10,
		     3},
		    {"between LOD and 5 LOD widths: root alone", {0, 0, -2000}, 1e5f, 10, 1},
		    {"exactly 5 LOD widths away: no root", {0, 0, -5000}, 1e5f, 10, 0},
		    {"behind the far plane: no root", {0, 0, -500}, 499.9f, 100, 0},
		    {"root 0 at the far plane is kept, root 1 beyond it", {0, 0, -500}, 500, 100, 4},
		    {"a far value beyond the key range culls nothing", {0, 0, -500}, 434497, 100, 5},
		    {"the engine's default far value culls the far root", {0, 0, -500}, 0, 100, 4},
		};
		for (const auto& c : cases)
		{
			family(c.lod);
			if (c.far > 0)
				camera->setFarValue(c.far);
			else
				camera->setFarValue(qel::engine.smgr->addCameraSceneNode()->getFarValue());
			// Adding a camera makes it the active one, so the fixture's camera has to be made
			// active again before the particles are generated.
			qel::engine.smgr->setActiveCamera(camera);
			moveCamera(c.camera);
			clouds->makeParticles();
			EXPECT_EQ(c.count, clouds->ParticleCount) << c.what;
		}
	}

	TEST_F(CloudNode, NodeRotationTurnsTheOffsetsAndItsPositionMovesThem)
	{
		// With depth 1 the list is root 0, its two children and root 1. The first child's offset
		// (50, 0, 0) turns into (0, 0, -50) and lands at (100, 20, -50); the second child's offset
		// lies along the axis of the turn and only moves with the node.
		family(100);
		clouds->setMaxDepth(1);
		clouds->setPosition({100, 20, 0});
		clouds->setRotation({0, 90, 0});
		// Generation reads the absolute transformation, and no scene frame runs here to bring it
		// up to date.
		clouds->updateAbsolutePosition();
		clouds->makeParticles();
		const std::vector<SCloudParticle> got = particles();
		ASSERT_EQ(4u, got.size());
		// A quarter turn about y takes +x to -z; the children's offsets turn the same way.
		EXPECT_TRUE(qeltest::nearVector({100, 20, 0}, got[0].pos, 1e-3f));
		EXPECT_TRUE(qeltest::nearVector({100, 20, -50}, got[1].pos, 1e-3f));
		EXPECT_TRUE(qeltest::nearVector({100, 70, 0}, got[2].pos, 1e-3f));
		EXPECT_TRUE(qeltest::nearVector({100, 20, -10000}, got[3].pos, 0.01f));
		// The box is brought back into node space: world minus position, turned back.
		const core::aabbox3df& box = clouds->getBoundingBox();
		// Root 1 is at (100, 20, -10000) in the world. Taking off the node's position and turning
		// back gives (10000, 0, 0), so the box matches the unturned templates.
		EXPECT_TRUE(qeltest::nearVector({0, 0, 0}, box.MinEdge, 0.01f));
		EXPECT_TRUE(qeltest::nearVector({10000, 50, 0}, box.MaxEdge, 0.01f));
	}

	TEST_F(CloudNode, SkyModeFollowsTheCameraByOneMinusTheFactor)
	{
		// The first row has the factor that would follow the camera fully, but sky mode is off and
		// the clouds must stay put. With 0.25 the camera's step of (40, 8, 80) moves each particle
		// by (30, 6, 60).
		const struct
		{
			bool sky;
			f32 factor;
			f32 follows;
		} cases[] = {
		    {false, 0.0f, 0.0f}, {true, 1.0f, 0.0f}, {true, 0.0f, 1.0f}, {true, 0.25f, 0.75f}};
		const core::vector3df from(0, 0, -500), to(40, 8, -420);
		for (const auto& c : cases)
		{
			family(100);
			clouds->setSkyClouds(c.sky, c.factor);
			moveCamera(from);
			clouds->makeParticles();
			const std::vector<SCloudParticle> before = particles();
			moveCamera(to);
			clouds->makeParticles();
			const std::vector<SCloudParticle> after = particles();
			SCOPED_TRACE(c.factor);
			// Particles are compared by index, which needs the same set in both lists. The
			// camera's step is small enough to leave the expansion unchanged.
			ASSERT_EQ(before.size(), after.size());
			for (size_t i = 0; i < before.size(); ++i)
				EXPECT_TRUE(qeltest::nearVector((to - from) * c.follows,
				                                after[i].pos - before[i].pos, 0.01f));
		}
	}

	TEST_F(CloudNode, GenerationStaysNearTwoThousandParticles)
	{
		// `before` plain roots in front of one root whose children (and grandchildren, where
		// named) expand.
		const struct
		{
			const char* what;
			s32 before;
			s16 grandchildren;
			u32 count;
		} cases[] = {
		    {"expansion starting at index 1999 adds its children", 1999, 0, 2000 + 4},
		    {"no expansion starts above index 1999", 2000, 0, 2001},
		    {"an expansion running past index 2000 adds nothing", 1995, 4, 1996},
		    {"the same expansion well inside the limit", 100, 4, 101 + 4 + 16},
		};
		for (const auto& c : cases)
		{
			std::vector<SCloudParticle> t;
			for (s32 i = 0; i < c.before; ++i)
				t.push_back(cloud({0, 0, static_cast<f32>(i % 50)}, 100, 100));
			// The expanding root is template number c.before, its four children start right after
			// it, and the grandchildren follow four places later.
			const s16 children = static_cast<s16>(c.before + 1);
			t.push_back(cloud({0, 0, 0}, 100, 200, 4, children));
			for (int i = 0; i < 4; ++i)
				t.push_back(
				    cloud({0, 0, 0}, 100, 150, c.grandchildren, static_cast<s16>(children + 4)));
			for (int i = 0; i < 4; ++i)
				t.push_back(cloud({0, 0, 0}, 100, 120));
			for (int pass = 0; pass < 2; ++pass) // the same again once the list has grown
			{
				clouds->use(t, c.before + 1);
				clouds->setLOD(100);
				clouds->makeParticles();
				EXPECT_EQ(c.count, clouds->ParticleCount) << c.what << ", pass " << pass;
				// Generation may pass the initial 2000 records, so the list must have grown along
				// with the count.
				EXPECT_GE(clouds->Particles.size(), clouds->ParticleCount);
			}
		}
	}

	// ---- sorting -------------------------------------------------------------------------

	TEST_F(CloudNode, SortPutsTheLargestUnsignedKeyFirst)
	{
		// The two keys with the top bit set are negative as s32 and would come last in a signed
		// comparison. Repeated 7s and 9s cover ties.
		const std::vector<u32> keys = {5,           0x80000000u, 7, 7, 0, 0xffffffffu, 12, 3,
		                               0x7fffffffu, 1,           9, 9, 2, 40,          7};
		for (size_t i = 0; i < keys.size(); ++i)
		{
			// The x position carries the starting index, which lets the checks below tell where
			// each record came from.
			clouds->Particles[i] = cloud({static_cast<f32>(i), 0, 0}, 1, 1);
			clouds->Particles[i].sortKey = static_cast<s32>(keys[i]);
		}
		clouds->ParticleCount = static_cast<u32>(keys.size());
		clouds->sortParticles();

		std::vector<u32> want = keys;
		std::sort(want.begin(), want.end(), [](u32 a, u32 b) { return a > b; });
		// Counts how often each starting index turns up. All ones means that no record was lost or
		// doubled by the sort.
		std::vector<int> seen(keys.size(), 0);
		for (size_t i = 0; i < keys.size(); ++i)
		{
			const SCloudParticle& p = clouds->Particles[i];
			EXPECT_EQ(want[i], static_cast<u32>(p.sortKey)) << i;
			// Whole records move: the position still belongs to its key.
			const size_t from = static_cast<size_t>(p.pos.X);
			EXPECT_EQ(keys[from], static_cast<u32>(p.sortKey));
			++seen[from];
		}
		EXPECT_EQ(std::vector<int>(keys.size(), 1), seen);
	}

	TEST_F(CloudNode, FrameSortsBackToFrontOnlyWithZOrdering)
	{
		for (bool ordering : {true, false})
		{
			family(100);
			// Set on every pass, because the same node serves both and keeps the setting.
			clouds->setZOrdering(ordering);
			drawFrame();
			const std::vector<SCloudParticle> got = particles();
			ASSERT_EQ(5u, got.size());
			if (ordering)
			{
				for (size_t i = 1; i < got.size(); ++i)
					EXPECT_GE(static_cast<u32>(got[i - 1].sortKey),
					          static_cast<u32>(got[i].sortKey))
					    << i;
				EXPECT_EQ(10000.0f, got[0].pos.X); // root 1, the farthest
			}
			else
			{
				// Root 0, its first child, the grandchild, the second child and then root 1: the
				// depth-first order left as generated.
				const u32 greys[5] = {200, 100, 120, 110, 190}; // generation order
				for (size_t i = 0; i < got.size(); ++i)
					EXPECT_EQ(greys[i], got[i].color.getRed()) << i;
			}
		}
	}

	//! The sort as first written: a shell sort with the gaps 3 and 1, each element moving only
	//! past strictly smaller keys. Any faster sort must leave equal keys in the order this one
	//! leaves them.
	void shellSortModel(std::vector<SCloudParticle>& list)
	{
		const size_t n = list.size();
		for (size_t gap : {3u, 1u})
			for (size_t i = gap; i < n; ++i)
			{
				// Held as a copy, because the loop below overwrites slot i as soon as it shifts
				// the first record.
				const SCloudParticle moving = list[i];
				size_t j = i;
				while (j >= gap &&
				       static_cast<u32>(list[j - gap].sortKey) < static_cast<u32>(moving.sortKey))
				{
					list[j] = list[j - gap];
					j -= gap;
				}
				list[j] = moving;
			}
	}

	TEST_F(CloudNode, SortLeavesEqualKeysInTheShellSortsOrder)
	{
		// Few distinct keys make long runs of ties; the widest range reaches the sign bit.
		const struct
		{
			u32 count, keys;
		} cases[] = {{0, 1},
		             {1, 1},
		             {2, 1},
		             {3, 2},
		             {4, 2},
		             {7, 3},
		             {100, 5},
		             {1001, 40},
		             {5000, 7},
		             {5000, 3000},
		             {4099, 0xffffffffu}};
		// A fixed start makes the lists the same on every run. The state carries on through the
		// cases, so reordering the table changes their keys.
		u32 state = 99;
		for (const auto& c : cases)
		{
			std::vector<SCloudParticle> list;
			for (u32 i = 0; i < c.count; ++i)
			{
				state = state * 1664525u + 1013904223u;
				SCloudParticle p = cloud({static_cast<f32>(i), 0, 0}, 1, 1);
				// The largest key count marks the case that uses the raw 32-bit state, so about
				// half of its keys have the sign bit set. Other cases take the remainder and get
				// keys from 0 to keys - 1.
				p.sortKey = static_cast<s32>(c.keys == 0xffffffffu ? state : state % c.keys);
				list.push_back(p);
			}
			// The larger cases exceed the 2000 records the node starts with. Taking the maximum
			// grows the list when needed and never shrinks it for a small case.
			clouds->Particles.set_used(std::max(c.count, clouds->Particles.size()));
			std::copy(list.begin(), list.end(), clouds->Particles.pointer());
			clouds->ParticleCount = c.count;
			clouds->sortParticles();
			shellSortModel(list);
			// Keys alone could not tell tied records apart, so the starting indices kept in x are
			// compared.
			for (u32 i = 0; i < c.count; ++i)
				ASSERT_EQ(list[i].pos.X, clouds->Particles[i].pos.X)
				    << c.count << " particles, " << c.keys << " keys, at " << i;
		}
	}

	//! FNV-1a over whole records.
	template <typename T> u64 checksum(const T* records, size_t count)
	{
		// Hashes the bytes as they lie in memory, so a changed field order, type or padding alters
		// the result just as changed values do.
		u64 hash = 14695981039346656037ull;
		const unsigned char* bytes = reinterpret_cast<const unsigned char*>(records);
		for (size_t i = 0; i < count * sizeof(T); ++i)
			hash = (hash ^ bytes[i]) * 1099511628211ull;
		return hash;
	}

	TEST_F(CloudNode, RandomFieldsKeepTheirFramesBitForBit)
	{
		// Small and large fields seen from inside and from the edge; particles in drawing order
		// and the billboards drawn, pinned.
		const struct
		{
			s16 roots;
			core::vector3df camera;
			u32 count;
			u64 particles, vertices;
		} cases[] = {
		    {100, {0, 0, -500}, 325, 0x7389cb3e1e91a3dfull, 0x3e0489012e4ede89ull},
		    {3000, {0, 0, -500}, 4394, 0xdef4744b55cbd987ull, 0x3e0d96412b28fdc5ull},
		    {3000, {20000, 300, 9000}, 3942, 0x1889811315869da9ull, 0x0f07229ad10677dcull},
		};
		for (const auto& c : cases)
		{
			SCOPED_TRACE(c.roots);
			// The node does not seed by itself, so each case has to, or its field would depend on
			// the draws made before it.
			qel::seedRandom(2024);
			clouds->makeRandomCloud(c.roots);
			moveCamera(c.camera);
			drawFrame();
			// Vertices are written for at most 2000 billboards. Those behind them belong to no
			// drawn quad and are left out of the checksum.
			const u32 drawn = std::min(clouds->ParticleCount, 2000u);
			EXPECT_EQ(c.count, clouds->ParticleCount);
			EXPECT_EQ(c.particles,
			          checksum(clouds->Particles.const_pointer(), clouds->ParticleCount));
			EXPECT_EQ(c.vertices, checksum(clouds->Vertices.const_pointer(), 4 * drawn));
		}
	}

	// ---- drawing -------------------------------------------------------------------------

	TEST_F(CloudNode, BillboardsFaceTheCameraWithTheirSizeAndColour)
	{
		clouds->use({cloud({30, 10, 0}, 80, 150), cloud({-30, 0, 100}, 40, 90)}, 2);
		clouds->makeParticles();
		// The second cloud is farther from the camera and moves to the front, so Particles[0] is
		// the one 40 wide at (-30, 0, 100).
		clouds->sortParticles();
		clouds->Particles[0].size = core::dimension2df(40, 20); // width and height apart
		// Called directly, because a full frame would generate the particles again and undo the
		// size set by hand.
		clouds->render();
		// Camera on -z looking at the origin, y up: right is +x, the quad's "vertical" is -y
		// (the engine's cross products), and the normal points back at the camera.
		const SCloudParticle& p = clouds->Particles[0];
		// Half the width and half the height. The corners therefore run right-bottom, right-top,
		// left-top, left-bottom: the first is the centre plus (20, -10, 0).
		const core::vector3df h(20, 0, 0), v(0, -10, 0);
		const core::vector3df corners[4] = {p.pos + h + v, p.pos + h - v, p.pos - h - v,
		                                    p.pos - h + v};
		for (int k = 0; k < 4; ++k)
		{
			SCOPED_TRACE(k);
			const video::S3DVertex& vertex = clouds->Vertices[k];
			EXPECT_TRUE(qeltest::nearVector(corners[k], vertex.Pos, 1e-3f));
			EXPECT_TRUE(qeltest::nearVector({0, 0, -1}, vertex.Normal, 1e-3f));
			EXPECT_EQ(p.color, vertex.Color);
		}
		EXPECT_EQ(core::vector2df(0, 0), clouds->Vertices[0].TCoords);
		EXPECT_EQ(core::vector2df(1, 1), clouds->Vertices[2].TCoords);

		// A camera looking along +x with a tilted up vector: the quad stays square to the view.
		moveCamera({-300, 0, 0});
		camera->setTarget({0, 0, 0});
		// This up vector is still square to the view along +x but rolls the camera by 45 degrees,
		// so the quad's edges no longer follow the world axes.
		camera->setUpVector({0, 1, 1});
		clouds->render();
		// Corner 0 minus corner 3 leaves twice the half width, and corner 0 minus corner 1 twice
		// the half height, so the lengths below are the full width and height.
		const core::vector3df right = clouds->Vertices[0].Pos - clouds->Vertices[3].Pos;
		const core::vector3df down = clouds->Vertices[0].Pos - clouds->Vertices[1].Pos;
		EXPECT_NEAR(0.0f, right.dotProduct({1, 0, 0}), 1e-3f);
		EXPECT_NEAR(0.0f, down.dotProduct({1, 0, 0}), 1e-3f);
		EXPECT_NEAR(0.0f, right.dotProduct(down), 1e-3f);
		EXPECT_NEAR(clouds->Particles[0].size.Width, right.getLength(), 1e-3f);
		EXPECT_NEAR(clouds->Particles[0].size.Height, down.getLength(), 1e-3f);
		EXPECT_TRUE(qeltest::nearVector({-1, 0, 0}, clouds->Vertices[0].Normal, 1e-3f));
	}

	TEST_F(CloudNode, OnlyTheNearestTwoThousandAreDrawn)
	{
		std::vector<SCloudParticle> t;
		// Distance grows with i, so the nearest cloud is generated first and sorting has to turn
		// the whole list round. The farthest is about 2550 units away, inside the 5 * 10 * 100 =
		// 5000 at which a root would be dropped.
		for (int i = 0; i < 2500; ++i)
			t.push_back(cloud({static_cast<f32>(i), 0, 0}, 100, 100));
		clouds->use(t, 2500);
		// Two triangles for each of 2000 billboards, though 2500 particles exist. The first 500 of
		// the sorted list, the farthest ones, are skipped.
		EXPECT_EQ(2u * 2000, drawFrame());
		ASSERT_EQ(2500u, clouds->ParticleCount);
		EXPECT_EQ(2500, clouds->getCurrentCloudCount());
		ASSERT_GE(clouds->Vertices.size(), 4u * 2500);
		// Quad 0 is the 501st particle of the sorted list, and the nearest comes last.
		EXPECT_TRUE(qeltest::nearVector(clouds->Particles[500].pos + core::vector3df(50, -50, 0),
		                                clouds->Vertices[0].Pos, 1e-3f));
		EXPECT_TRUE(qeltest::nearVector(clouds->Particles[2499].pos + core::vector3df(50, -50, 0),
		                                clouds->Vertices[4 * 1999].Pos, 1e-3f));
		EXPECT_EQ(0.0f, clouds->Particles[2499].pos.X);
	}

	TEST_F(CloudNode, NothingRootedOrNoCameraDrawsNothing)
	{
		// With no roots the list still holds 50 templates, but nothing leads to them.
		clouds->makeRandomCloud(0);
		EXPECT_EQ(0u, drawFrame());
		EXPECT_EQ(0, clouds->getCurrentCloudCount());

		family(100);
		EXPECT_EQ(2u * 5, drawFrame());
		// Without an active camera the node has no view to measure distances from, so it draws
		// nothing and leaves its list alone.
		qel::engine.smgr->setActiveCamera(nullptr);
		EXPECT_EQ(0u, drawFrame());
		// What the last frame with a camera made stays in the list.
		EXPECT_EQ(5, clouds->getCurrentCloudCount());

		qel::engine.smgr->setActiveCamera(camera);
		clouds->setVisible(false);
		EXPECT_EQ(0u, drawFrame());
	}

	TEST_F(CloudNode, AffectorsAreHeldButNeverApplied)
	{
		clouds->removeAllAffectors(); // empty: nothing to do
		EXPECT_EQ(0u, clouds->affectorCount());
		bool destroyed = false;
		ProbeAffector* a = new ProbeAffector(&destroyed);
		ProbeAffector* b = new ProbeAffector;
		clouds->addAffector(a);
		clouds->addAffector(b);
		// One reference is the test's and one the node's.
		EXPECT_EQ(2, a->getReferenceCount());
		EXPECT_EQ(2u, clouds->affectorCount());
		family(100);
		drawFrame();
		EXPECT_FALSE(a->Applied);
		clouds->removeAllAffectors();
		EXPECT_EQ(0u, clouds->affectorCount());
		EXPECT_EQ(1, a->getReferenceCount());
		EXPECT_EQ(1, b->getReferenceCount());
		b->drop();

		// References still listed are released with the node.
		clouds->addAffector(a);
		// The node now holds the last reference, so the affector can only end together with it.
		a->drop();
		EXPECT_FALSE(destroyed);
		// Removal gives up the scene's reference and the drop below the fixture's, which was the
		// last. The pointer is then cleared so that TearDown() does not drop the node a second
		// time.
		clouds->remove();
		clouds->drop();
		clouds = nullptr;
		EXPECT_TRUE(destroyed);
	}

	// ---- the flat function ---------------------------------------------------------------

	class AddClouds : public qeltest::NullDeviceTest
	{
	};

	TEST_F(AddClouds, BuildsTheFieldUnderTheRootWithTheCallersSettings)
	{
		video::ITexture* texture =
		    qel::engine.driver->addTexture(core::dimension2du(4, 4), "cloud", video::ECF_A8R8G8B8);
		qel::seedRandom(99);
		// Depth and count read their low 16 bits, signed.
		const QEL_HANDLE h = QelAddClouds(qel::handle(texture), 25, 0x10001, 0x10000 + 12);
		ASSERT_NE(0u, h);
		Probe* node = static_cast<Probe*>(qel::object<scene::CCloudSceneNode>(h));
		EXPECT_EQ(qel::engine.smgr->getRootSceneNode(), node->getParent());
		EXPECT_EQ(-1, node->getID());
		EXPECT_EQ(core::vector3df(0, 0, 0), node->getPosition());
		EXPECT_EQ(core::vector3df(0, 0, 0), node->getRotation());
		EXPECT_EQ(core::vector3df(1, 1, 1), node->getScale());
		EXPECT_EQ(qel::engine.device->getTimer(), node->Timer);
		EXPECT_EQ(25.0f, node->LOD);
		EXPECT_EQ(1, node->MaxDepth);
		EXPECT_EQ(12, node->RootCloudCount);
		EXPECT_EQ(62u, node->CloudTemplates.size());
		const video::SMaterial& m = node->getMaterial(0);
		EXPECT_EQ(texture, m.getTexture(0));
		EXPECT_FALSE(m.Lighting);
		EXPECT_EQ(video::EMT_TRANSPARENT_ALPHA_CHANNEL, m.MaterialType);
		EXPECT_EQ(0.01f, m.MaterialTypeParam);
		EXPECT_FALSE(m.ZWriteEnable);
		// Only the scene graph's reference, as for the engine's nodes.
		EXPECT_EQ(1, node->getReferenceCount());

		// 0xffff read as a signed 16-bit number is -1. The texture handle 0 and a count of 0 are
		// accepted as well and still give a node.
		const QEL_HANDLE deep = QelAddClouds(0, 10, 0xffff, 0);
		EXPECT_EQ(-1, static_cast<Probe*>(qel::object<scene::CCloudSceneNode>(deep))->MaxDepth);
		EXPECT_EQ(0,
		          static_cast<Probe*>(qel::object<scene::CCloudSceneNode>(deep))->RootCloudCount);
	}

	TEST_F(AddClouds, NodeEndsWithItsRemovalOrAtQelStop)
	{
		for (bool removed : {false, true})
		{
			// The first pass uses the engine started by the fixture. It ends with QelStop(), so
			// the second pass has to start it again.
			if (!Started)
			{
				ASSERT_EQ(1, QelStart(QEL_EDT_NULL, 320, 240, 32, 0, 0, 0, 0));
				Started = true;
			}
			bool destroyed = false;
			const QEL_HANDLE h = QelAddClouds(0, 10, 2, 5);
			scene::CCloudSceneNode* node = qel::object<scene::CCloudSceneNode>(h);
			// The witness is dropped once the node holds it, so its destruction shows that the
			// node itself has been destroyed.
			ProbeAffector* witness = new ProbeAffector(&destroyed);
			node->addAffector(witness);
			witness->drop();
			if (removed)
			{
				// The flag is checked right after the removal, before QelStop() could destroy the
				// node and hide a leftover reference.
				QelRemoveNode(h);
				EXPECT_TRUE(destroyed) << "nothing else held it";
			}
			QelStop();
			// Kept in step with the engine by hand, since QelStop() is called here directly and
			// not by the fixture.
			Started = false;
			EXPECT_TRUE(destroyed) << (removed ? "removed" : "in the scene");
		}
	}

	// ---- clouds on the screen ------------------------------------------------------------

	class CloudsDrawn : public qeltest::OpenGLDeviceTest
	{
	protected:
		void SetUp() override
		{
			qeltest::OpenGLDeviceTest::SetUp();
			camera = qel::engine.smgr->addCameraSceneNode(nullptr, {0, 0, -200}, {0, 0, 0});
			camera->setFarValue(100000);
		}

		//! 64 × 64 white; only the top-left quarter opaque (red where transparent).
		video::ITexture* quarterTexture()
		{
			video::IImage* image =
			    qel::engine.driver->createImage(video::ECF_A8R8G8B8, core::dimension2du(64, 64));
			// The transparent texels are red on purpose: if alpha were ignored, red would show
			// where the tests expect the background.
			for (u32 y = 0; y < 64; ++y)
				for (u32 x = 0; x < 64; ++x)
					image->setPixel(x, y,
					                x < 32 && y < 32 ? video::SColor(255, 255, 255, 255)
					                                 : video::SColor(0, 255, 0, 0));
			video::ITexture* t = qel::engine.driver->addTexture("quarter", image);
			image->drop();
			return t;
		}

		//! 32 × 32 opaque white with a transparent rim.
		video::ITexture* puffTexture()
		{
			video::IImage* image =
			    qel::engine.driver->createImage(video::ECF_A8R8G8B8, core::dimension2du(32, 32));
			for (u32 y = 0; y < 32; ++y)
				for (u32 x = 0; x < 32; ++x)
				{
					// A disc of radius 14 around (16, 16): x = 29 is inside on the middle row, as
					// 13 * 13 is below 196, while x = 30 gives exactly 196 and is already
					// transparent.
					const int dx = int(x) - 16, dy = int(y) - 16;
					const bool inside = dx * dx + dy * dy < 14 * 14;
					image->setPixel(x, y, video::SColor(inside ? 255 : 0, 255, 255, 255));
				}
			video::ITexture* t = qel::engine.driver->addTexture("puff", image);
			image->drop();
			return t;
		}

		// The caller owns a reference and must drop the node. Lighting is off so that the cloud's
		// own grey reaches the screen unchanged.
		Probe* probe(video::ITexture* texture)
		{
			Probe* p = new Probe(qel::engine.smgr->getRootSceneNode(), qel::engine.smgr,
			                     qel::engine.device->getTimer());
			p->getMaterial(0).setTexture(0, texture);
			p->getMaterial(0).Lighting = false;
			p->getMaterial(0).MaterialType = video::EMT_TRANSPARENT_ALPHA_CHANNEL;
			return p;
		}

		// Projects with the camera's current matrices, so the tests call it after their frames
		// have been drawn.
		core::position2di screen(const core::vector3df& p)
		{
			return qel::engine.smgr->getSceneCollisionManager()->getScreenCoordinatesFrom3DPosition(
			    p, camera, false);
		}

		scene::ICameraSceneNode* camera = nullptr;
	};

	TEST_F(CloudsDrawn, ACloudShowsItsTextureTurnedHalfwayRoundInItsColour)
	{
		Probe* p = probe(quarterTexture());
		// Grey 200 is 0xc8, and white texels tinted with it give the 0xc8c8c8 expected below.
		p->use({cloud({0, 0, 0}, 100, 200)}, 1);
		qeltest::frames(
		    3, [] { QelDrawScene(); }, 0, 0, 255);
		const xwin::Image shot = qeltest::grabWindow("cloud_quarter.png");
		ASSERT_EQ(Width, shot.width);
		// The texture's first corner lies on the quad's right-bottom corner.
		const core::position2di opaque = screen({25, -25, 0});
		// The opaque quarter covers x from 0 to 50 and y from -50 to 0. The first two points are
		// centres of other quarters and the third lies outside the quad; all must show the blue
		// background.
		const core::position2di clear[3] = {screen({-25, 25, 0}), screen({25, 25, 0}),
		                                    screen({-80, 0, 0})};
		EXPECT_TRUE(near(shot.at(opaque.X, opaque.Y), 0xc8c8c8, 12))
		    << std::hex << shot.at(opaque.X, opaque.Y);
		for (const core::position2di& c : clear)
			EXPECT_TRUE(near(shot.at(c.X, c.Y), 0x0000ff, 12))
			    << c.X << "," << c.Y << ": " << std::hex << shot.at(c.X, c.Y);
		p->drop();
	}

	TEST_F(CloudsDrawn, TheNearerCloudCoversTheFartherOnlyWhenSorted)
	{
		// Generation order puts the near cloud first; depth writes are off, so only the sort
		// decides which one ends on top.
		const struct
		{
			bool ordering;
			u32 rgb;
		} cases[] = {{true, 0x505050}, {false, 0xdcdcdc}};
		video::ITexture* texture = puffTexture();
		for (const auto& c : cases)
		{
			Probe* p = probe(texture);
			p->use({cloud({0, 0, -50}, 40, 0x50), cloud({0, 0, 50}, 100, 0xdc)}, 2);
			p->setZOrdering(c.ordering);
			qeltest::frames(
			    3, [] { QelDrawScene(); }, 0, 0, 255);
			const xwin::Image shot =
			    qeltest::grabWindow(c.ordering ? "clouds_sorted.png" : "clouds_unsorted.png");
			ASSERT_EQ(Width, shot.width);
			const core::position2di centre = screen({0, 0, 0});
			EXPECT_TRUE(near(shot.at(centre.X, centre.Y), c.rgb, 12))
			    << c.ordering << ": " << std::hex << shot.at(centre.X, centre.Y);
			// The far cloud's rim shows around the near one.
			const core::position2di rim = screen({0, 38, 50});
			EXPECT_TRUE(near(shot.at(rim.X, rim.Y), 0xdcdcdc, 12))
			    << std::hex << shot.at(rim.X, rim.Y);
			// Taken out of the scene before the next case, whose picture would otherwise contain
			// both nodes. The drop then releases the test's own reference.
			p->remove();
			p->drop();
		}
	}

	TEST_F(CloudsDrawn, AFieldFromQelAddCloudsFillsTheSkyWithGrey)
	{
		qel::seedRandom(3);
		// The roots lie within about 21845 units of the origin on z, so from here the whole field
		// is in front of the camera.
		camera->setPosition({0, 0, -26000});
		camera->setTarget({0, 0, 0});
		const QEL_HANDLE h = QelAddClouds(qel::handle(puffTexture()), 10, 2, 60);
		qeltest::frames(
		    3, [] { QelDrawScene(); }, 0, 0, 255);
		const xwin::Image shot = qeltest::grabWindow("cloud_field.png");
		ASSERT_EQ(Width, shot.width);
		scene::CCloudSceneNode* node = qel::object<scene::CCloudSceneNode>(h);
		// There are 60 roots, so a higher count means that some of them were expanded.
		EXPECT_GT(node->getCurrentCloudCount(), 60);
		int grey = 0, background = 0;
		for (int y = 0; y < shot.height; ++y)
			for (int x = 0; x < shot.width; ++x)
			{
				const int r = shot.red(x, y), g = shot.green(x, y), b = shot.blue(x, y);
				// Template greys start at 65 and the background is pure blue, so equal channels of
				// 60 or more can only come from cloud. Pixels where a rim blends with the blue
				// fall into neither count.
				if (r == g && g == b && r >= 60)
					++grey;
				else if (near(shot.at(x, y), 0x0000ff, 4))
					++background;
			}
		const int all = shot.width * shot.height;
		// A band of cloud across the middle, open sky above and below it.
		EXPECT_GT(grey, all / 20);
		// Roots spread about 655 units up and down against 21845 sideways, so the field is a flat
		// band that leaves much of the picture empty.
		EXPECT_GT(background, all / 4);
		EXPECT_TRUE(near(shot.at(5, 5), 0x0000ff, 4));
	}
} // namespace
