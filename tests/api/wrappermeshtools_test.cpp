// Generated meshes and the mesh manipulator: vertices read back, and pictures on the software and
// OpenGL drivers.
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "qeltest.h"

#include <vector>

using namespace irr;
using qeltest::near;

namespace
{
	// Builds meshes through the Qel calls, edits them with the mesh manipulator and checks the
	// outcome in two ways. MeshTools runs each of its tests once per driver, passed in as the
	// parameter, and judges grabbed pictures. Manipulator uses the null device and reads vertices,
	// indices and engine buffers back, mostly from the four-vertex square. One test starts and
	// stops the library itself, to see who holds a mesh copy at the end.
	class MeshTools : public qeltest::DeviceTest, public ::testing::WithParamInterface<int>
	{
	protected:
		MeshTools() : DeviceTest(GetParam()) {}
	};

	TEST_P(MeshTools, ArrowShowsItsShaftAndHeadInTheirColours)
	{
		const QEL_HANDLE arrow =
		    QelAddArrowMesh("arrow", 0xffff0000, 0xff00ff00, 16, 16, 2.f, 1.3f, 0.1f, 0.6f);
		ASSERT_NE(0u, arrow);
		// The name alone decides: other colours, segments and sizes still give back the first
		// arrow.
		EXPECT_EQ(arrow, QelAddArrowMesh("arrow", 0, 0, 3, 3, 1, 1, 1, 1)) << "cached by name";
		const QEL_HANDLE node = QelAddMeshToScene(arrow);
		QelSetNodeMaterialFlag(node, QEL_EMF_LIGHTING, 0);
		// The arrow is 2 units tall and starts at its node, so moving it down by 1 centres it on
		// the camera's line of sight.
		QelSetNodePosition(node, 0, -1, 0);
		QelAddCamera(0, 0, -3, 0, 0, 0);
		qeltest::frames(2, [] { QelDrawScene(); });
		const xwin::Image shot =
		    qeltest::grabWindow(std::string("arrow") +
		                        (GetParam() == QEL_EDT_OPENGL ? "_opengl" : "_software") + ".png");
		// redTop and greenBottom start at the opposite ends so that the first match replaces them.
		// With no red pixel redTop stays at Height and the position check would pass, which is why
		// the counts are checked as well.
		int red = 0, green = 0, redTop = Height, greenBottom = 0;
		// Screen y grows downwards, so the smallest red y is the shaft's top and the largest green
		// y is the head's lower edge.
		for (int y = 0; y < Height; ++y)
			for (int x = 0; x < Width; ++x)
				if (near(shot.at(x, y), 0xff0000, 20))
					++red, redTop = std::min(redTop, y);
				else if (near(shot.at(x, y), 0x00ff00, 20))
					++green, greenBottom = std::max(greenBottom, y);
		EXPECT_GT(red, 50) << "no shaft";
		EXPECT_GT(green, 500) << "no head";
		// Two pixels of overlap are allowed where head and shaft meet.
		EXPECT_LE(greenBottom, redTop + 2) << "the head sits above the shaft";
	}

	TEST_P(MeshTools, ArrowNeedsANameAndSensibleSegments)
	{
		// Zero, negative and far too many segments are each refused with handle 0 and a message
		// that starts with the function's name.
		for (int segments : {0, -3, 5000})
		{
			const std::string out = qeltest::captureOutput([&] {
				EXPECT_EQ(0u, QelAddArrowMesh("bad", 0, 0, segments, 8, 2, 1, 0.1f, 0.5f));
			});
			EXPECT_NE(std::string::npos, out.find("QelAddArrowMesh: ")) << out;
		}
		const std::string out = qeltest::captureOutput(
		    [] { EXPECT_EQ(0u, QelAddArrowMesh(nullptr, 0, 0, 8, 8, 2, 1, 0.1f, 0.5f)); });
		EXPECT_NE(std::string::npos, out.find("QelAddArrowMesh: mesh name is NULL")) << out;
	}

	//! A flat square of 10 x 10 units on the y = 0 plane, facing up: four vertices.
	QEL_HANDLE square(const char* name)
	{
		// One tile with a hill height of 0 gives corners at x and z of plus or minus 5. The tests
		// each pass a name of their own, since meshes are cached by name.
		return QelAddHillPlaneMesh(name, 10, 10, 1, 1, 0, 0, 0, 0, 1, 1);
	}

	std::vector<QEL_VERT> vertices(QEL_HANDLE mesh)
	{
		// The vector must have its full size before the read, which writes through data(). The
		// result is a snapshot, so call again after an edit.
		std::vector<QEL_VERT> v(static_cast<size_t>(QelGetMeshVertexCount(mesh, 0)));
		QelGetMeshVertices(mesh, 0, v.data());
		return v;
	}

	class Manipulator : public qeltest::NullDeviceTest
	{
	};

	TEST_F(Manipulator, PlanarMappingTakesTheFacedPlanesCoordinates)
	{
		const QEL_HANDLE mesh = square("planar");
		QelMakePlanarTextureMapping(mesh, 0.1f);
		for (const QEL_VERT& v : vertices(mesh))
		{
			// The square faces y, so x and z become the texture coordinates: the corner at x = 5,
			// z = 5 gets 0.5, 0.5.
			EXPECT_FLOAT_EQ(v.x * 0.1f, v.texture_x);
			EXPECT_FLOAT_EQ(v.z * 0.1f, v.texture_y);
		}
	}

	TEST_F(Manipulator, TransformScalesThenTurnsThenMoves)
	{
		const QEL_HANDLE mesh = square("moved");
		const std::vector<QEL_VERT> before = vertices(mesh);
		// Twice the size, turned 90 degrees about x (the engine's left-handed turn takes z to -y
		// and y to z), moved 3 up.
		QelTransformMesh(mesh, 0, 3, 0, 90, 0, 0, 2, 2, 2);
		const std::vector<QEL_VERT> after = vertices(mesh);
		ASSERT_EQ(before.size(), after.size());
		for (size_t i = 0; i < after.size(); ++i)
		{
			EXPECT_NEAR(before[i].x * 2, after[i].x, 1e-4);
			// For z = 5: scaled to 10, turned to y = -10, moved to -7. Moving before the turn
			// would carry the 3 into z, where 0 is expected.
			EXPECT_NEAR(-before[i].z * 2 + 3, after[i].y, 1e-4);
			EXPECT_NEAR(0, after[i].z, 1e-4);
			// Up (0, 1, 0) becomes (0, 0, 1), still of length 1 although the mesh was doubled in
			// size.
			EXPECT_NEAR(1, after[i].normal_z, 1e-4) << "the normal turns too";
			EXPECT_NEAR(0, after[i].normal_y, 1e-4);
		}
		// The bounding box has to follow the vertices: y runs from -10 + 3 to 10 + 3.
		const core::aabbox3df box = qel::frame(mesh, 0)->getBoundingBox();
		EXPECT_NEAR(-7, box.MinEdge.Y, 1e-4);
		EXPECT_NEAR(13, box.MaxEdge.Y, 1e-4);
	}

	TEST_F(Manipulator, FlippingTurnsTheTrianglesAndRecalculatedNormalsFollowTheWinding)
	{
		const QEL_HANDLE mesh = square("flipped");
		std::vector<uint16_t> before(static_cast<size_t>(QelGetMeshIndexCount(mesh, 0)));
		QelGetMeshIndices(mesh, 0, before.data());
		QelFlipMeshSurfaces(mesh);
		std::vector<uint16_t> after(before.size());
		QelGetMeshIndices(mesh, 0, after.data());
		// A flip swaps the second and third index of each triangle: a, b, c becomes a, c, b.
		for (size_t i = 0; i + 2 < after.size(); i += 3)
		{
			EXPECT_EQ(before[i], after[i]);
			EXPECT_EQ(before[i + 1], after[i + 2]);
			EXPECT_EQ(before[i + 2], after[i + 1]);
		}
		for (const QEL_VERT& v : vertices(mesh))
			EXPECT_FLOAT_EQ(1, v.normal_y) << "the normals stay, as the engine leaves them";
		// The new normals are worked out from the triangles, so only now do they turn down.
		QelRecalculateMeshNormals(mesh, 1, 0);
		for (const QEL_VERT& one : vertices(mesh))
			EXPECT_NEAR(-1, one.normal_y, 1e-5) << "down, as the flipped winding says";
	}

	TEST_F(Manipulator, CopiesCarryTheirVertexKindUnderTheirOwnNames)
	{
		const QEL_HANDLE mesh = square("original");
		const QEL_HANDLE tangents = QelCreateMeshWithTangents(mesh, "with tangents");
		const QEL_HANDLE two = QelCreateMeshWith2TCoords(mesh, "with two");
		ASSERT_NE(0u, tangents);
		ASSERT_NE(0u, two);
		EXPECT_EQ(video::EVT_TANGENTS, qel::frame(tangents, 0)->getMeshBuffer(0)->getVertexType());
		EXPECT_EQ(video::EVT_2TCOORDS, qel::frame(two, 0)->getMeshBuffer(0)->getVertexType());
		EXPECT_EQ(video::EVT_STANDARD, qel::frame(mesh, 0)->getMeshBuffer(0)->getVertexType())
		    << "the original stays";
		EXPECT_EQ(tangents, QelGetMesh("with tangents")) << "cached under its name";
		EXPECT_EQ(QelGetMeshVertexCount(mesh, 0), QelGetMeshVertexCount(two, 0));
		// The cast fits because the buffer's vertex type was found to be EVT_TANGENTS above.
		auto* t = static_cast<const video::S3DVertexTangents*>(
		    qel::frame(tangents, 0)->getMeshBuffer(0)->getVertices());
		EXPECT_NEAR(1, t[0].Tangent.getLength(), 1e-4) << "tangents computed";
		// A tangent lies in the surface, at right angles to the normal.
		EXPECT_NEAR(0, t[0].Tangent.dotProduct(t[0].Normal), 1e-4);
		// A name already taken, an empty one and a null one are all refused. The cast on nullptr
		// gives the list a single element type.
		for (const char* name : {"with two", "", static_cast<const char*>(nullptr)})
		{
			const std::string out = qeltest::captureOutput(
			    [&] { EXPECT_EQ(0u, QelCreateMeshWith2TCoords(mesh, name)); });
			EXPECT_NE(std::string::npos, out.find("QelCreateMeshWith2TCoords: ")) << out;
		}
	}

	TEST_F(Manipulator, ANodesOwnMeshIsEditedInPlace)
	{
		const QEL_HANDLE cube = QelAddCubeSceneNode(10);
		const QEL_HANDLE mesh = QelGetNodeMesh(cube, "the cube's");
		ASSERT_NE(0u, mesh);
		auto* node = qel::object<scene::IMeshSceneNode>(cube);
		EXPECT_EQ(node->getMesh(), qel::frame(mesh, 0)) << "the node's mesh, not a copy";
		EXPECT_EQ(mesh, QelGetNodeMesh(cube, "the cube's")) << "asked again, the same";
		QelSetMeshVertexColors(mesh, 0x80ff2000u);
		for (const QEL_VERT& v : vertices(mesh))
			EXPECT_EQ(0x80ff2000u, v.vcolor);
		// Read through the node and not through the handle, to prove that both reach the same
		// vertices.
		const auto* shown =
		    static_cast<const video::S3DVertex*>(node->getMesh()->getMeshBuffer(0)->getVertices());
		EXPECT_EQ(0x80ff2000u, shown[0].Color.color) << "the node shows the new colour";
		// A copy keeps the colours; the name of another mesh is refused.
		const QEL_HANDLE two = QelCreateMeshWith2TCoords(mesh, "the cube's with two");
		ASSERT_NE(0u, two);
		EXPECT_EQ(0x80ff2000u, vertices(two)[0].vcolor);
		const QEL_HANDLE other = QelAddCubeSceneNode(5);
		// The refusals: a name held by another mesh, an empty name, a null name, and a node that
		// has no mesh.
		const struct
		{
			QEL_HANDLE node;
			const char* name;
		} refused[] = {{other, "the cube's"},
		               {other, ""},
		               {other, nullptr},
		               {qel::handle(qel::engine.smgr->addEmptySceneNode()), "empty"}};
		for (const auto& r : refused)
		{
			const std::string out =
			    qeltest::captureOutput([&] { EXPECT_EQ(0u, QelGetNodeMesh(r.node, r.name)); });
			EXPECT_NE(std::string::npos, out.find("QelGetNodeMesh: ")) << out;
		}
	}

	// No fixture here, because the test needs to look at the mesh after its own QelStop.
	TEST(MeshCopies, OutliveTheirCacheEntryUntilStop)
	{
		ASSERT_EQ(1, QelStart(QEL_EDT_NULL, 64, 64, 32, 0, 0, 0, 0));
		const QEL_HANDLE copy = QelCreateMeshWithTangents(square("kept"), "kept copy");
		auto* mesh = qel::object<scene::IAnimatedMesh>(copy);
		// Our own reference keeps the mesh readable after the library lets go of it.
		mesh->grab();
		QelRemoveMesh(copy);
		EXPECT_EQ(2, mesh->getReferenceCount()) << "ours and the library's";
		QelStop();
		EXPECT_EQ(1, mesh->getReferenceCount()) << "the library's released";
		// The last reference goes here, and the mesh with it.
		mesh->drop();
	}

	TEST_P(MeshTools, ASecondCoordinateSetCarriesALightmap)
	{
		if (GetParam() != QEL_EDT_OPENGL)
			GTEST_SKIP() << "the engine's software renderer draws no lightmaps";
		auto texture = [](const char* name, u32 colour) {
			const QEL_HANDLE t = QelCreateTexture(name, 4, 4, ECF_A8R8G8B8);
			auto* p = static_cast<u32*>(QelLockTexture(t));
			// The 4 x 4 texture has 16 pixels; the test on p skips the fill when the lock gave no
			// memory.
			for (int i = 0; p && i < 16; ++i)
				p[i] = colour;
			QelUnlockTexture(t);
			return t;
		};
		const QEL_HANDLE copy = QelCreateMeshWith2TCoords(square("lit floor"), "lit floor 2");
		const QEL_HANDLE node = QelAddMeshToScene(copy);
		QelSetNodeMaterialFlag(node, QEL_EMF_LIGHTING, 0);
		QelSetNodeMaterialTexture(node, texture("white", 0xffffffff), 0);
		// Layer 1 is read through the second coordinate set. White times red gives the red
		// expected in the middle.
		QelSetNodeMaterialTexture(node, texture("red map", 0xffff0000), 1);
		QelSetNodeMaterialType(node, QEL_EMT_LIGHTMAP);
		// The camera stands slightly off the vertical; looking straight down would run parallel to
		// its up direction.
		QelAddCamera(0, 20, -1, 0, 0, 0);
		qeltest::frames(2, [] { QelDrawScene(); });
		const xwin::Image shot = qeltest::grabWindow("lightmap_opengl.png");
		EXPECT_TRUE(near(shot.at(Width / 2, Height / 2), 0xff0000, 10))
		    << std::hex << shot.at(Width / 2, Height / 2);
	}

	TEST_P(MeshTools, AFlippedFloorIsHiddenFromAboveByBackFaceCulling)
	{
		const QEL_HANDLE mesh = square("floor");
		const QEL_HANDLE node = QelAddMeshToScene(mesh);
		QelSetNodeMaterialFlag(node, QEL_EMF_LIGHTING, 0);
		QelAddCamera(0, 20, -1, 0, 0, 0);
		auto white = [&] {
			qeltest::frames(2, [] { QelDrawScene(); });
			const xwin::Image shot = qeltest::grabWindow();
			int n = 0;
			// near gives true or false, which adds 1 or 0 to the count.
			for (uint32_t p : shot.pixels)
				n += near(p, 0xffffff, 20);
			return n;
		};
		EXPECT_GT(white(), 1000) << "the floor faces the camera";
		// The flip works on the mesh that the node already shows, so nothing has to be added
		// again.
		QelFlipMeshSurfaces(mesh);
		EXPECT_EQ(0, white()) << "now it faces away";
	}

	INSTANTIATE_TEST_SUITE_P(Drivers, MeshTools,
	                         ::testing::Values(int(QEL_EDT_SOFTWARE), int(QEL_EDT_OPENGL)),
	                         [](const ::testing::TestParamInfo<int>& info) {
		                         // The name becomes part of the test's name, so each driver needs
		                         // its own.
		                         return info.param == QEL_EDT_OPENGL ? "OpenGL" : "Software";
	                         });
} // namespace
