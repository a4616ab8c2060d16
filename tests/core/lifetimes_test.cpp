// What the boundary refuses beyond 0 and NULL (sizes, counts, directories, memory), lifetimes a
// caller cannot see (collision groups of removed nodes, removed textures, images at QelStop, a
// mesh without buffers), and the checked-handle mode.
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "qeltest.h"

#if defined(_WIN32)
#include <cstdlib>
#else
#include <sys/resource.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

using namespace irr;

#if defined(_WIN32)
namespace
{
	// The environment as the C runtime the library shares sees it.
	int setenv(const char* name, const char* value, int)
	{
		// The third parameter, the overwrite flag of the POSIX call, has no name because it is
		// ignored: _putenv_s replaces a value that is already set.
		return _putenv_s(name, value);
	}
	int unsetenv(const char* name)
	{
		// An empty value makes _putenv_s remove the variable, so a later lookup finds nothing, as
		// after the POSIX call.
		return _putenv_s(name, "");
	}
} // namespace
#endif

namespace
{

	QEL_VECTOR v(float x, float y, float z)
	{
		return {x, y, z};
	}

	//! A ray along z through the origin, from in front to behind.
	const QEL_VECTOR front = v(0, 0, -100), back = v(0, 0, 100);

	// ------------------------------------------------------------------ sizes and counts

	class Refusals : public qeltest::SoftwareDeviceTest
	{
	};

	// Twelve calls, each with one argument out of range, share one table and one loop. A refusal
	// must return handle 0 and print exactly one line that begins with the expected text; the
	// device must still draw a frame afterwards.
	TEST_F(Refusals, SizesAndCountsBeyondTheEnginesReachSayWhy)
	{
		const video::ITexture* t =
		    qel::engine.driver->addTexture(core::dimension2du(8, 8), "ground");
		video::IImage* map =
		    qel::engine.driver->createImage(video::ECF_A8R8G8B8, core::dimension2du(8, 8));
		const QEL_HANDLE image = qel::handle(map);
		// A flat 17 x 17 heightmap, matching the ETPS_17 patch size the terrain is made with.
		const std::string heights =
		    qeltest::writeHeightmap("refusals-ground.bmp", 17, [](int, int) { return 0; });
		const QEL_HANDLE ground = QelAddTerrain(heights.c_str(), 0, 0, 0, 0, 0, 0, 1, 1, 1, 255,
		                                        255, 255, 255, 0, 3, ETPS_17);
		// The grass case needs a real terrain and two real images, so that the only thing left to
		// refuse is its last argument, image handle 0.
		ASSERT_NE(0u, ground);
		// The sizes are picked for their arithmetic as well: 65536 x 65536 is 2^32 pixels, which
		// is 0 when multiplied in 32 bits, and 1000 x 1000 tiles need 1001 x 1001 vertices, far
		// more than the 65536 a 16-bit index can tell apart.
		const struct
		{
			const char* expected;
			// std::function lets lambdas with and without captures sit in the same array; those
			// with captures refer to locals of this test, so the table must not outlive it.
			std::function<QEL_HANDLE()> call;
		} cases[] = {
		    {"QelCreateTexture: width 0 is not a texture size",
		     [] { return QelCreateTexture("zero", 0, 16, ECF_A8R8G8B8); }},
		    {"QelCreateTexture: height -3 is not a texture size",
		     [] { return QelCreateTexture("negative", 16, -3, ECF_A8R8G8B8); }},
		    {"QelCreateTexture: format 9 is not a colour format",
		     [] { return QelCreateTexture("format", 16, 16, 9); }},
		    {"QelCreateRenderTargetTexture: width 0 is not a texture size",
		     [] { return QelCreateRenderTargetTexture(0, 16); }},
		    {"QelCreateImage: width 0 is not a image size",
		     [] { return QelCreateImage(0, 16, ECF_A8R8G8B8); }},
		    {"QelCreateImage: 65536 x 65536 is beyond the largest image size",
		     [] { return QelCreateImage(65536, 65536, ECF_A8R8G8B8); }},
		    {"QelAddSkyDomeToScene: resolution 4294967295 x 16 is beyond",
		     [] { return QelAddSkyDomeToScene(0, 0xFFFFFFFFu, 16, 1, 1, 100); }},
		    {"QelAddSkyDomeToScene: resolution 8 x 0 has no faces",
		     [] { return QelAddSkyDomeToScene(0, 8, 0, 1, 1, 100); }},
		    {"QelAddGrass: image handle 0",
		     [&] { return QelAddGrass(ground, 0, 0, 8, 1, 10, 0, 0, 0, image, image, 0); }},
		    {"QelAddSphereSceneNode: -1 is not a polygon count",
		     [] { return QelAddSphereSceneNode(5, -1); }},
		    {"QelAddTerrainTile: 10 is not a patch size",
		     [] { return QelAddTerrainTile(0, 33, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 4, 10); }},
		    {"QelAddHillPlaneMesh: 1000 x 1000 tiles are beyond",
		     [] { return QelAddHillPlaneMesh("hills", 1, 1, 1000, 1000, 0, 1, 1, 1, 1, 1); }},
		};
		(void)t;
		for (const auto& c : cases)
		{
			SCOPED_TRACE(c.expected);
			// Starts at 1 so that the 0 checked below can only have come from the call.
			QEL_HANDLE made = 1;
			const std::string printed = qeltest::captureOutput([&] { made = c.call(); });
			EXPECT_EQ(0u, made);
			// Position 0 means the output begins with the text. The rest of the line is left open,
			// so wording after the prefix may change without breaking the case.
			EXPECT_EQ(0u, printed.find(c.expected)) << printed;
			EXPECT_EQ(1, std::count(printed.begin(), printed.end(), '\n')) << printed;
		}
		// The frame after them draws as ever.
		qeltest::frames(1);
		// createImage gave this test a reference of its own. It is returned only here, after the
		// grass case has used the image's handle.
		map->drop();
	}

	TEST_F(Refusals, MeshDataMustFitTheBuffersIndices)
	{
		QEL_VERT vertex{};
		// With a single vertex, 0 is the only valid index; the third entry, 1, is the first one
		// past it.
		const uint16_t pastTheEnd[3] = {0, 0, 1};
		std::string printed = qeltest::captureOutput(
		    [&] { EXPECT_EQ(0u, QelCreateMesh("past", 1, &vertex, 3, pastTheEnd)); });
		EXPECT_EQ(0u, printed.find("QelCreateMesh: index 2 is 1, past the 1 vertices")) << printed;
		// Only one vertex stands behind the pointer although 70000 are announced, so the count has
		// to be refused before any vertex is read. 16-bit indices reach 65536 vertices at most.
		printed = qeltest::captureOutput(
		    [&] { EXPECT_EQ(0u, QelCreateMesh("many", 70000, &vertex, 0, nullptr)); });
		EXPECT_EQ(0u, printed.find("QelCreateMesh: 70000 vertices")) << printed;
	}

	// No fixture here: the test starts and stops the device itself, because the start is what it
	// checks.
	TEST(StartRefusals, WindowSizesOfZeroOrLessReturnZeroInsteadOfEndingTheProcess)
	{
		ASSERT_TRUE(qeltest::ensureDisplay());
		// Two drivers times four sizes make eight refused starts. The last size, 40000 x 240, is
		// positive but too wide, so the check has an upper bound too.
		for (int driverType : {int(QEL_EDT_SOFTWARE), int(QEL_EDT_OPENGL)})
			for (const auto& size : {std::make_pair(0, 240), std::make_pair(320, 0),
			                         std::make_pair(-5, -5), std::make_pair(40000, 240)})
			{
				SCOPED_TRACE(driverType);
				int started = 1;
				const std::string printed = qeltest::captureOutput([&] {
					started = QelStart(driverType, size.first, size.second, 32, 0, 0, 0, 0);
				});
				EXPECT_EQ(0, started) << size.first << " x " << size.second;
				EXPECT_EQ(0u, printed.find("QelStart: ")) << printed;
				// A refused start must leave no device behind; otherwise the next QelStart would
				// be turned down because a device is running, and not for its size.
				EXPECT_EQ(nullptr, qel::engine.device);
			}
		// A sound size still starts.
		ASSERT_EQ(1, QelStart(QEL_EDT_SOFTWARE, 64, 48, 32, 0, 0, 0, 0));
		// Starting twice is refused as well, and the running device stays: the message is about
		// the device, since 64 x 48 was accepted just above.
		const std::string printed =
		    qeltest::captureOutput([] { EXPECT_EQ(0, QelStart(0, 64, 48, 32, 0, 0, 0, 0)); });
		EXPECT_EQ(0u, printed.find("QelStart: a device is running")) << printed;
		// Ends the one device that did start. Left running, it would make the next test's QelStart
		// return 0.
		QelStop();
	}

	class NullRefusals : public qeltest::NullDeviceTest
	{
	};

	TEST_F(NullRefusals, DirectoriesAreNotFiles)
	{
		// The string is kept in a local because dir points into its buffer and the lambdas below
		// use dir until the loop ends.
		const std::string folder = qeltest::outputDir();
		const char* dir = folder.c_str();
		const struct
		{
			const char* function;
			// The functions return handles, pointers or nothing, so each lambda reduces its result
			// to a bool. QelLoadScene has no result to test and yields true; for it the printed
			// line and the empty scene at the end are the evidence.
			std::function<bool()> refused;
		} cases[] = {
		    {"QelGetFont", [&] { return QelGetFont(dir) == 0; }},
		    {"QelGetTexture", [&] { return QelGetTexture(dir) == 0; }},
		    {"QelGetImage", [&] { return QelGetImage(dir) == 0; }},
		    {"QelGetMesh", [&] { return QelGetMesh(dir) == 0; }},
		    {"QelLoadScene", [&] { return QelLoadScene(dir), true; }},
		    {"QelAddShaderMaterialFromFiles",
		     [&] { return QelAddShaderMaterialFromFiles(dir, nullptr, 0) == nullptr; }},
		    {"QelAddHighLevelShaderMaterialFromFiles",
		     [&] {
			     return QelAddHighLevelShaderMaterialFromFiles(dir, "main", 0, nullptr, "main", 0,
			                                                   0) == nullptr;
		     }},
		};
		for (const auto& c : cases)
		{
			SCOPED_TRACE(c.function);
			bool refused = false;
			const std::string printed = qeltest::captureOutput([&] { refused = c.refused(); });
			EXPECT_TRUE(refused);
			// Searched for anywhere in the output, unlike the prefix checks above, so other lines
			// may come before the library's own.
			EXPECT_NE(std::string::npos, printed.find(std::string(c.function) + ": "));
			EXPECT_NE(std::string::npos, printed.find("is a directory")) << printed;
		}
		// Nothing may have been added to the scene on the way to a refusal.
		EXPECT_EQ(0u, qel::engine.smgr->getRootSceneNode()->getChildren().size());
	}

	TEST_F(NullRefusals, TheSecondHandleIsCheckedToo)
	{
		// The system has to start without an emitter, or the null check after the loop would say
		// nothing about the refused calls.
		const QEL_HANDLE ps = QelAddParticleSystemToScene(0, 0, -1, 0, 0, 0, 0, 0, 0, 1, 1, 1);
		const QEL_HANDLE box = QelAddCubeSceneNode(5);
		const QEL_PARTICLE_EMITTER e{};
		// The particle system handle is valid in both cases, only the mesh handle is wrong: first
		// 0, then a cube, which is a living node but of another kind.
		const struct
		{
			QEL_HANDLE mesh;
			const char* expected;
		} cases[] = {{0, "QelAddAnimatedMeshSceneNodeEmitter: node handle 0\n"},
		             {box, "is not an animated mesh node\n"}};
		for (const auto& c : cases)
		{
			QEL_HANDLE made = 1;
			const std::string printed = qeltest::captureOutput(
			    [&] { made = QelAddAnimatedMeshSceneNodeEmitter(ps, c.mesh, 0, 1, 0, e); });
			EXPECT_EQ(0u, made);
			EXPECT_NE(std::string::npos, printed.find(c.expected)) << printed;
		}
		EXPECT_EQ(nullptr, qel::object<scene::IParticleSystemSceneNode>(ps)->getEmitter());
		// Drawing shows that the particle system still works after the two refusals.
		qeltest::frames(2, [] { QelDrawScene(); });
	}

	TEST_F(NullRefusals, NoExceptionCrossesTheInterface)
	{
#if defined(__SANITIZE_ADDRESS__)
		GTEST_SKIP() << "AddressSanitizer reports a failed allocation instead of throwing";
#elif defined(_WIN32)
		GTEST_SKIP() << "tests Linux: the address-space limit is setrlimit's";
#else
		// Little room left in the address space: the engine's 1 GB image cannot be allocated.
		std::ifstream status("/proc/self/status");
		// Finds the line of the form "VmSize: 204800 kB". The offset 7 skips the label, atoll
		// skips the blanks and stops at the unit, and 204800 * 1024 gives 209715200 bytes.
		long long used = 0;
		for (std::string line; std::getline(status, line);)
			if (line.rfind("VmSize:", 0) == 0)
				used = std::atoll(line.c_str() + 7) * 1024;
		// If the line was not found, used is still 0 and the test ends here, before a limit far
		// below the current use could be set.
		ASSERT_GT(used, 0);
		// Leaves 256 MB above what is in use now. The image needs 16384 * 16384 * 4 bytes, which
		// is 1 GB, so its allocation must fail while small ones, such as those for capturing the
		// output, still succeed.
		const rlim_t limit = static_cast<rlim_t>(used + (256ll << 20));
		const rlimit tight{limit, limit};
		ASSERT_EQ(0, setrlimit(RLIMIT_AS, &tight));
		QEL_HANDLE made = 1;
		const std::string printed =
		    qeltest::captureOutput([&] { made = QelCreateImage(16384, 16384, ECF_A8R8G8B8); });
		EXPECT_EQ(0u, made);
		// The whole output is compared, so the failed allocation has to end in this single line
		// and a returned 0.
		EXPECT_EQ("QelCreateImage: out of memory\n", printed);
#endif
	}

	TEST_F(NullRefusals, LongTextConvertsWhole)
	{
		// 1048576 units, the last of which becomes the terminator, leaving 1048575 letters: the
		// size() - 1 expected below.
		std::vector<QEL_WCHAR> text(1 << 20, QEL_WCHAR('a'));
		text.back() = 0;
		// The last argument, 0, leaves the text unwrapped. Wrapped text has a length limit that
		// this one would exceed.
		const QEL_HANDLE label = QelAddStaticText(text.data(), 0, 0, 10, 10, 0, 0);
		ASSERT_NE(0u, label);
		EXPECT_EQ(text.size() - 1,
		          core::stringw(qel::object<gui::IGUIElement>(label)->getText()).size());
		QelSetWindowCaption(text.data());
	}

	// ------------------------------------------------------------------ lifetimes

	class Lifetimes : public qeltest::NullDeviceTest
	{
	protected:
		// Collision tests read a node's absolute transformation, which the engine otherwise
		// updates while it animates a frame. No frame has run yet, so it is brought up to date
		// here.
		QEL_HANDLE cube(float size = 10)
		{
			const QEL_HANDLE c = QelAddCubeSceneNode(size);
			qel::object<scene::ISceneNode>(c)->updateAbsolutePosition();
			return c;
		}
	};

	// The collision world is built from the nodes in the scene at the time of the setup. The test
	// reads its triangle count before and after one of them is removed.
	TEST_F(Lifetimes, SceneCollisionWorldLetsGoOfARemovedNode)
	{
		const QEL_HANDLE box = cube();
		const QEL_HANDLE kept = cube();
		QelSetNodePosition(kept, 0, -50, 0);
		// cube() updated the transformation before the move, so it has to be done again for the
		// new position.
		qel::object<scene::ISceneNode>(kept)->updateAbsolutePosition();
		scene::ICameraSceneNode* camera =
		    qel::engine.smgr->addCameraSceneNode(nullptr, {0, 0, -40});
		QelSetupQelSceneCollision(qel::handle(camera));
		// The camera was created without animators, so the first in its list is the one the setup
		// call added. The static_cast relies on that and checks nothing.
		auto* response = static_cast<scene::ISceneNodeAnimatorCollisionResponse*>(
		    *camera->getAnimators().begin());
		scene::ITriangleSelector* world = response->getWorld();
		// Two cubes of 12 triangles each; after the removal, 12 are left.
		EXPECT_EQ(24, world->getTriangleCount());

		QelRemoveNode(box);
		EXPECT_EQ(12, world->getTriangleCount()) << "the removed cube's triangles are gone";
		// Runs the collision response against the reduced world, where a leftover pointer to the
		// removed cube would be followed.
		qeltest::frames(3);
		QelRemoveAllNodes();
	}

	// A group outlives its node, because the caller holds a reference to it. Asking it for a
	// collision after the removal is therefore a valid call, and the answer must be 0, whether the
	// group is asked directly, through a combination, or belongs to a child.
	TEST_F(Lifetimes, GroupsOfARemovedNodeAnswerNoMore)
	{
		const QEL_HANDLE box = cube();
		const QEL_HANDLE group = QelGetCollisionGroupFromBox(box);
		const QEL_HANDLE combined = QelCreateCombinedCollisionGroup();
		QelAddCollisionGroupToCombination(combined, group);
		const QEL_HANDLE child = QelAddCubeSceneNode(4);
		// From here on the small cube belongs to the box, so removing the box removes it too.
		QelSetNodeParent(child, box);
		const QEL_HANDLE childGroup = QelGetCollisionGroupFromBox(child);
		QEL_VECTOR hit{};
		// The cube spans -5 to 5 on each axis around the origin, so the ray along z must hit it.
		// Without these hits, the zeros after the removal would prove nothing.
		ASSERT_EQ(1, QelGetCollisionPoint(&front, &back, group, &hit));
		ASSERT_EQ(1, QelGetCollisionPoint(&front, &back, combined, &hit));

		QelRemoveNode(box);
		EXPECT_EQ(0, QelGetCollisionPoint(&front, &back, group, &hit));
		EXPECT_EQ(0, QelGetCollisionPoint(&front, &back, combined, &hit));
		EXPECT_EQ(0, QelGetCollisionPoint(&front, &back, childGroup, &hit)) << "its child went too";

		// A group kept by a collision response, and the whole scene cleared.
		const QEL_HANDLE other = cube();
		const QEL_HANDLE otherGroup = QelGetCollisionGroupFromBox(other);
		scene::ISceneNode* walker = qel::engine.smgr->addEmptySceneNode();
		// The response now refers to the group as well, so clearing the scene takes away the node,
		// the walker and the response together, while the test still holds the group.
		QelAddCollisionAnimator(otherGroup, qel::handle(walker), 1, 1, 1, 0, -1, 0, 0, 0, 0);
		QelRemoveAllNodes();
		EXPECT_EQ(0, QelGetCollisionPoint(&front, &back, otherGroup, &hit));
		// Gives back the caller's references. The groups must stay alive up to this point, since
		// each was asked after its node had gone.
		for (QEL_HANDLE g : {group, combined, childGroup, otherGroup})
			qel::object<scene::ITriangleSelector>(g)->drop();
	}

	TEST_F(Lifetimes, ARemovedTextureLeavesEveryMaterial)
	{
		const QEL_HANDLE texture = QelCreateTexture("leaving", 8, 8, ECF_A8R8G8B8);
		ASSERT_NE(0u, texture);
		const QEL_HANDLE box = cube();
		// Layer 1 here, while the flare below carries the texture in layer 0, so a removal that
		// cleared just the first layer would be noticed.
		QelSetNodeMaterialTexture(box, texture, 1);
		// One of the library's own nodes, in the scene.
		const QEL_HANDLE flare = QelAddLensFlare(texture);
		// The texture goes while two nodes still use it. Their materials must lose the pointer
		// now, since the frame at the end would otherwise draw with a destroyed texture.
		QelRemoveTexture(texture);
		EXPECT_EQ(nullptr, qel::object<scene::ISceneNode>(box)->getMaterial(0).getTexture(1));
		EXPECT_EQ(nullptr, qel::object<scene::ISceneNode>(flare)->getMaterial(0).getTexture(0));
		qeltest::frames(1);
	}

	TEST_F(Lifetimes, AMeshWithoutBuffersHasNoData)
	{
		scene::SMesh* empty = new scene::SMesh();
		scene::SAnimatedMesh* animated = new scene::SAnimatedMesh(empty);
		// SAnimatedMesh took its own reference in the constructor, so the one from new is
		// returned. The same happens below once the cache holds the animated mesh; from then on
		// the cache alone keeps both alive.
		empty->drop();
		qel::engine.smgr->getMeshCache()->addMesh("no-buffers", animated);
		animated->drop();
		// Converted to the interface first, so the handle is made from an IAnimatedMesh pointer
		// and not from one to the concrete class.
		const QEL_HANDLE mesh = qel::handle(static_cast<scene::IAnimatedMesh*>(animated));
		// The sevens are a marker: a refused QelGetMeshIndices must leave the caller's array as it
		// was.
		uint16_t indices[4] = {7, 7, 7, 7};
		QEL_VERT vertices[2] = {};
		// The four calls without a result use the comma operator to yield 0, so for them the
		// printed line is the real check; the two count functions also have to return 0
		// themselves.
		const struct
		{
			const char* function;
			std::function<int()> call;
		} cases[] = {
		    {"QelGetMeshIndexCount", [&] { return QelGetMeshIndexCount(mesh, 0); }},
		    {"QelGetMeshVertexCount", [&] { return QelGetMeshVertexCount(mesh, 0); }},
		    {"QelGetMeshIndices", [&] { return QelGetMeshIndices(mesh, 0, indices), 0; }},
		    {"QelSetMeshIndices", [&] { return QelSetMeshIndices(mesh, 0, indices), 0; }},
		    {"QelGetMeshVertices", [&] { return QelGetMeshVertices(mesh, 0, vertices), 0; }},
		    {"QelSetMeshVertices", [&] { return QelSetMeshVertices(mesh, 0, vertices), 0; }},
		};
		for (const auto& c : cases)
		{
			int result = -1;
			const std::string printed = qeltest::captureOutput([&] { result = c.call(); });
			EXPECT_EQ(0, result) << c.function;
			EXPECT_EQ(0u, printed.find(std::string(c.function) + ": mesh ")) << printed;
			EXPECT_NE(std::string::npos, printed.find(" has no buffer\n")) << printed;
		}
		EXPECT_EQ(7, indices[0]);
	}

	TEST(ImageLifetime, QelStopReleasesTheImagesItHandedOut)
	{
		ASSERT_EQ(1, QelStart(QEL_EDT_NULL, 64, 64, 32, 0, 0, 0, 0));
		video::IImage* image = qel::object<video::IImage>(QelCreateImage(4, 4, ECF_A8R8G8B8));
		ASSERT_NE(nullptr, image);
		// A second reference, held by the test, keeps the image alive through QelStop. Without it
		// the count could not be read afterwards.
		image->grab();
		EXPECT_EQ(2, image->getReferenceCount());
		QelStop();
		EXPECT_EQ(1, image->getReferenceCount()) << "the library's reference went with the device";
		// The last reference, so the image is destroyed here, after the device that created it.
		image->drop();
	}

	// ------------------------------------------------------------------ checked handles

	class CheckedHandles : public qeltest::NullDeviceTest
	{
	protected:
		void SetUp() override
		{
			// Set before the base class starts the device, because the mode has to be known when
			// the library starts.
			setenv("QEL_CHECK_HANDLES", "1", 1);
			qeltest::NullDeviceTest::SetUp();
		}
		void TearDown() override
		{
			qeltest::NullDeviceTest::TearDown();
			// Removed only after the device has stopped, so that later tests start in the
			// unchecked mode again.
			unsetenv("QEL_CHECK_HANDLES");
		}

		//! The one line the call printed, which must name the function.
		std::string refusal(const char* function, const std::function<void()>& call)
		{
			const std::string printed = qeltest::captureOutput(call);
			EXPECT_EQ(0u, printed.find(std::string(function) + ": ")) << printed;
			EXPECT_EQ(1, std::count(printed.begin(), printed.end(), '\n')) << printed;
			// Returned so that a caller can also look for the reason given. Callers that ignore it
			// still get the checks on the function name and on the single line.
			return printed;
		}
	};

	TEST_F(CheckedHandles, NeverIssuedWrongKindAndEndedHandlesAreRefused)
	{
		ASSERT_TRUE(qel::checkHandles);
		int unrelated = 0;
		// A readable address that the library never handed out. It is neither null nor invalid
		// memory, so only a record of issued handles can tell it apart.
		const QEL_HANDLE never = reinterpret_cast<QEL_HANDLE>(&unrelated);
		EXPECT_NE(std::string::npos, refusal("QelSetNodePosition", [&] {
			                             QelSetNodePosition(never, 1, 2, 3);
		                             }).find("was never issued"));
		// Nothing was written through the false handle.
		EXPECT_EQ(0, unrelated);

		const QEL_HANDLE texture = QelCreateTexture("checked", 4, 4, ECF_A8R8G8B8);
		EXPECT_NE(std::string::npos, refusal("QelSetNodeVisibility", [&] {
			                             QelSetNodeVisibility(texture, 0);
		                             }).find("is a texture, not a node"));
		const QEL_HANDLE box = QelAddCubeSceneNode(5);
		// The material lies inside the box's node, so its handle has to end with the box, which is
		// checked after the removal below.
		const QEL_HANDLE material = QelGetMaterial(box, 0);
		EXPECT_NE(std::string::npos, refusal("QelDraw2DImage", [&] {
			                             QelDraw2DImage(material, 0, 0);
		                             }).find("is a material, not a texture"));

		// Removed through the library: the node and the node below it.
		const QEL_HANDLE child = QelAddCubeSceneNode(2);
		QelSetNodeParent(child, box);
		QelSetNodePosition(child, 1, 1, 1); // still fine
		QelRemoveNode(box);
		// Removing the box ended both handles, although only the box was named in the call.
		for (QEL_HANDLE gone : {box, child})
			refusal("QelSetNodeScale", [&] { QelSetNodeScale(gone, 2, 2, 2); });
		refusal("QelMaterialSetShininess", [&] { QelMaterialSetShininess(material, 3); });
		QelRemoveTexture(texture);
		refusal("QelDraw2DImage", [&] { QelDraw2DImage(texture, 0, 0); });
	}

	TEST_F(CheckedHandles, AnObjectTheEngineEndedIsSeenByItsCount)
	{
		const QEL_HANDLE doomed = QelAddCubeSceneNode(5);
		// The clock is set by hand, so the test does not wait. The node is due 10 ms after 1000:
		// the frame at 1000 keeps it, the one at 2000 is well past 1010, and the one at 2100 runs
		// without it.
		qel::engine.device->getTimer()->setTime(1000);
		QelAddDeleteAnimator(doomed, 10);
		for (u32 t : {1000u, 2000u, 2100u})
		{
			qel::engine.device->getTimer()->setTime(t);
			qel::engine.smgr->drawAll();
		}
		EXPECT_TRUE(qel::engine.smgr->getRootSceneNode()->getChildren().empty())
		    << "the engine removed it";
		// The library's delete animator tells the registry before the engine ends the node.
		EXPECT_NE(std::string::npos, refusal("QelGetNodeID", [&] {
			                             EXPECT_EQ(0, QelGetNodeID(doomed));
		                             }).find("has been removed"));
	}

	TEST(UncheckedHandles, OffByDefault)
	{
		// Cleared first, because the variable may be set in the environment the tests are run
		// from.
		unsetenv("QEL_CHECK_HANDLES");
		ASSERT_EQ(1, QelStart(QEL_EDT_NULL, 64, 64, 32, 0, 0, 0, 0));
		EXPECT_FALSE(qel::checkHandles);
		QelStop();
	}
} // namespace
