// Arguments the engine takes on trust: indices against vertices in every call that sets them,
// frames against a mesh's frame count, the root where a call needs a node with a box, and an
// empty index copy (the buffer's index address may be null).
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "qeltest.h"

#include <functional>
#include <string>
#include <vector>

using namespace irr;

namespace
{
	class Trusted : public qeltest::NullDeviceTest
	{
	};

	// The calls are refused one after another on the same mesh. Its indices are read back at the
	// end and must still be those it was created with.
	TEST_F(Trusted, RefusedWithALineAndNothingChanged)
	{
		QEL_VERT vertices[3] = {};
		const uint16_t triangle[3] = {0, 1, 2};
		const QEL_HANDLE mesh = QelCreateMesh("trusted-triangle", 3, vertices, 3, triangle);
		ASSERT_NE(0u, mesh);
		// Three vertices allow the indices 0 to 2, so the 3 in the last place is one too many.
		const uint16_t past[3] = {0, 1, 3};
		// Nines occur nowhere in the triangle, so the comparison below holds only if the read
		// really filled the array.
		uint16_t read[3] = {9, 9, 9};
		// The mesh has a single frame, 0. Frames 1, -1 and 2147483647 cover one past the end, a
		// negative number and the largest int. Their expected texts stop at "0x" because the
		// address that follows differs from run to run.
		const struct
		{
			const char* expected;
			std::function<void()> call;
		} cases[] = {
		    {"QelSetMeshIndices: index 2 is 3, past the 3 vertices",
		     [&] { QelSetMeshIndices(mesh, 0, past); }},
		    {"QelSetMeshIndices: mesh 0x", [&] { QelSetMeshIndices(mesh, 1, triangle); }},
		    {"QelGetMeshIndexCount: mesh 0x",
		     [&] { EXPECT_EQ(0, QelGetMeshIndexCount(mesh, -1)); }},
		    {"QelGetMeshVertexCount: mesh 0x",
		     [&] { EXPECT_EQ(0, QelGetMeshVertexCount(mesh, 2147483647)); }},
		    {"QelGetCollisionGroupFromBox: the scene's root has no box",
		     [&] { EXPECT_EQ(0u, QelGetCollisionGroupFromBox(QelGetRootSceneNode())); }},
		};
		for (const auto& c : cases)
		{
			const std::string log = qeltest::captureOutput(c.call);
			EXPECT_EQ(0u, log.find(c.expected)) << log;
		}
		QelGetMeshIndices(mesh, 0, read);
		EXPECT_EQ(std::vector<uint16_t>(triangle, triangle + 3),
		          std::vector<uint16_t>(read, read + 3));
		// The frame number comes after the address in the message, so it is searched for anywhere
		// and not at the start.
		EXPECT_NE(std::string::npos, qeltest::captureOutput([&] {
			                             QelGetMeshIndexCount(mesh, 5);
		                             }).find("has no frame 5"));
	}

	TEST_F(Trusted, ALightTypeOutsideTheEnumerationIsRefused)
	{
		const QEL_HANDLE light = qel::handle(qel::engine.smgr->addLightSceneNode());
		// A caller in another language passes any 32-bit number where the header has an
		// enumeration: the call is made as such a caller makes it.
		auto setType = reinterpret_cast<void(QEL_CALL*)(QEL_HANDLE, int)>(
		    reinterpret_cast<void*>(&QelSetLightType));
		const std::string log = qeltest::captureOutput([&] { setType(light, 7); });
		EXPECT_EQ("QelSetLightType: 7 is not a light type (0 to 2)\n", log);
		// The refused call left the type a new light has.
		EXPECT_EQ(video::ELT_POINT,
		          qel::object<scene::ILightSceneNode>(light)->getLightData().Type);
		// 2 is the last value of the range and must pass, which also shows that the call through
		// the cast pointer works.
		setType(light, 2);
		EXPECT_EQ(video::ELT_DIRECTIONAL,
		          qel::object<scene::ILightSceneNode>(light)->getLightData().Type);
	}

	TEST_F(Trusted, RatesAndSmoothingPastTheirLimitsAreRefused)
	{
		const QEL_HANDLE ps = QelAddParticleSystemToScene(1, 0, -1, 0, 0, 0, 0, 0, 0, 1, 1, 1);
		QEL_PARTICLE_EMITTER e{};
		e.max_particles_per_second = 2000000000u;
		// The terrain file does not have to exist: the smoothing is checked before the file is
		// opened, so the first line is about the number of passes.
		const struct
		{
			const char* expected;
			std::function<void()> call;
		} cases[] = {
		    {"QelAddParticleEmitter: rate 2000000000 is outside 0 to 1000000 particles per second",
		     [&] { EXPECT_EQ(0u, QelAddParticleEmitter(ps, e)); }},
		    {"QelAddTerrain: smoothing 2000000000 is outside 0 to 1000 passes",
		     [&] {
			     EXPECT_EQ(0u, QelAddTerrain("none.bmp", 0, 0, 0, 0, 0, 0, 1, 1, 1, 255, 255, 255,
			                                 255, 2000000000, 3, ETPS_17));
		     }},
		    {"QelAddTerrain: smoothing -1 is outside", [&] {
			     QelAddTerrain("none.bmp", 0, 0, 0, 0, 0, 0, 1, 1, 1, 255, 255, 255, 255, -1, 3,
			                   ETPS_17);
		     }}};
		for (const auto& c : cases)
		{
			const std::string log = qeltest::captureOutput(c.call);
			EXPECT_EQ(0u, log.find(c.expected)) << log;
		}
		// Exactly the limit is accepted; the next two rates, one above it and the largest unsigned
		// value, are not.
		e.max_particles_per_second = 1000000;
		const QEL_HANDLE emitter = QelAddParticleEmitter(ps, e);
		ASSERT_NE(0u, emitter);
		for (unsigned int rate : {1000001u, 4294967295u})
		{
			const std::string log = qeltest::captureOutput(
			    [&] { QelSetParticleEmitterMaxParticlesPerSecond(emitter, rate); });
			EXPECT_EQ(0u, log.find("QelSetParticleEmitterMaxParticlesPerSecond: rate")) << log;
		}
		// The setter changed nothing when it refused, so the emitter keeps the rate it was created
		// with.
		EXPECT_EQ(1000000u,
		          qel::object<scene::IParticleEmitter>(emitter)->getMaxParticlesPerSecond());
	}

	TEST_F(Trusted, NormalMappingTakesWholeTrianglesAndWrappedTextIsBounded)
	{
		QEL_VERT vertices[3] = {};
		// Each index is valid for three vertices, so the mesh itself is accepted. Four indices are
		// one triangle and one left over, which only the normal mapping call objects to.
		const uint16_t four[4] = {0, 1, 2, 0};
		const QEL_HANDLE mesh = QelCreateMesh("trusted-four", 3, vertices, 4, four);
		ASSERT_NE(0u, mesh);
		std::string log = qeltest::captureOutput(
		    [&] { EXPECT_EQ(0u, QelAddStaticMeshForNormalMappingToScene(mesh)); });
		EXPECT_EQ("QelAddStaticMeshForNormalMappingToScene: buffer 0 has 4 indices, not whole "
		          "triangles\n",
		          log);

		// 70000 letters and a terminator. The limit of 65536 counts the letters, as the number in
		// the message shows.
		std::vector<QEL_WCHAR> text(70000, u'a');
		text.push_back(0);
		log = qeltest::captureOutput(
		    [&] { EXPECT_EQ(0u, QelAddStaticText(text.data(), 0, 0, 100, 100, 0, 1)); });
		EXPECT_EQ(0u, log.find("QelAddStaticText: wrapped text of 70000 is outside 0 to 65536"))
		    << log;
		// Unwrapped, the same text is one line and costs nothing to lay out.
		EXPECT_NE(0u, QelAddStaticText(text.data(), 0, 0, 100, 100, 0, 0));
	}

	// Zero indices are not an error: both calls must stay silent and copy nothing, in either
	// direction.
	TEST_F(Trusted, AMeshWithoutIndicesCopiesNothing)
	{
		QEL_VERT vertices[3] = {};
		const QEL_HANDLE mesh = QelCreateMesh("trusted-points", 3, vertices, 0, nullptr);
		ASSERT_NE(0u, mesh);
		// One element, so there is a valid pointer to pass; its 7 must survive the read.
		uint16_t none[1] = {7};
		EXPECT_EQ("", qeltest::captureOutput([&] {
			          QelSetMeshIndices(mesh, 0, none);
			          QelGetMeshIndices(mesh, 0, none);
		          }));
		EXPECT_EQ(7, none[0]);
	}
} // namespace
