// Meshes: loading, writing, the cache, hill planes, buffer-0 data and meshes built from arrays.
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "qeltest.h"

#include <cstring>
#include <filesystem>

using namespace irr;

namespace
{
	// Builds small meshes from one shared triangle, passes them through the Qel functions by
	// handle and compares the outcome with the engine objects behind the handles. Vertices go in
	// as QEL_VERT arrays, land in mesh buffers and must come back bit for bit. Meshes created
	// under a name enter the engine's mesh cache, where a lookup by that name gives the same
	// handle. Cache lookups and reference counts show who keeps a mesh alive, and for that one
	// test starts and stops the device itself instead of using the fixture.
	class Mesh : public qeltest::NullDeviceTest
	{
	};

	// The fields differ enough between vertices that mixed-up vertices or swapped coordinates
	// show. Each box edge also draws on more than one vertex, so a box made from a single vertex
	// fails.
	const QEL_VERT triangle[3] = {
	    {-1.0f, 2.0f, 3.0f, 0.0f, 0.0f, -1.0f, 0xff102030u, 0.0f, 0.0f},
	    {4.0f, -5.0f, 6.0f, 0.0f, 1.0f, 0.0f, 0x80405060u, 1.0f, 0.0f},
	    {7.0f, 8.0f, -9.0f, 1.0f, 0.0f, 0.0f, 0x00708090u, 0.5f, 1.0f},
	};
	const uint16_t triangleIndices[3] = {0, 1, 2};

	// Uses equals, which allows for float rounding, and puts the name of the box and its actual
	// corner into the failure text.
	void expectBox(const core::aabbox3df& box, const core::vector3df& min,
	               const core::vector3df& max, const char* what)
	{
		EXPECT_TRUE(box.MinEdge.equals(min))
		    << what << " min " << box.MinEdge.X << "," << box.MinEdge.Y << "," << box.MinEdge.Z;
		EXPECT_TRUE(box.MaxEdge.equals(max))
		    << what << " max " << box.MaxEdge.X << "," << box.MaxEdge.Y << "," << box.MaxEdge.Z;
	}

	void expectSameVert(const QEL_VERT& a, const QEL_VERT& b, int i)
	{
		// Compares bits, not values: floats must come back exactly, and 0.0 would not match -0.0.
		EXPECT_EQ(0, std::memcmp(&a, &b, sizeof(QEL_VERT))) << "vertex " << i;
	}

	TEST_F(Mesh, CreateMeshPrintsProgressAndBuildsOneBufferWithTightBoxes)
	{
		// The printed text is part of what is tested, down to the spelling of "indicies", so a
		// change to the wording has to be made here too.
		testing::internal::CaptureStdout();
		const QEL_HANDLE handle = QelCreateMesh("a", 3, triangle, 3, triangleIndices);
		const std::string printed = testing::internal::GetCapturedStdout();
		EXPECT_EQ("Adding 3 verts\nAdding 3 indicies\n", printed);
		ASSERT_NE(0u, handle);

		scene::IAnimatedMesh* animated = qel::object<scene::IAnimatedMesh>(handle);
		EXPECT_EQ(1u, animated->getFrameCount());
		scene::IMesh* mesh = animated->getMesh(0);
		ASSERT_EQ(1u, mesh->getMeshBufferCount());
		scene::IMeshBuffer* buffer = mesh->getMeshBuffer(0);
		EXPECT_EQ(video::EVT_STANDARD, buffer->getVertexType());
		EXPECT_EQ(3u, buffer->getVertexCount());
		EXPECT_EQ(3u, buffer->getIndexCount());

		// The minimum takes x from the first vertex, y from the second and z from the third; the
		// maximum takes x and y from the third and z from the second.
		const core::vector3df min(-1, -5, -9), max(7, 8, 6);
		expectBox(buffer->getBoundingBox(), min, max, "buffer");
		// The mesh boxes must enclose the geometry too, or the node is culled at the origin.
		expectBox(mesh->getBoundingBox(), min, max, "mesh");
		expectBox(animated->getBoundingBox(), min, max, "animated mesh");

		// Looking the name up must give the existing handle, not a second mesh.
		EXPECT_EQ(handle, QelGetMesh("a"));
		EXPECT_EQ(3, QelGetMeshVertexCount(handle, 0));
		QEL_VERT back[3];
		QelGetMeshVertices(handle, 0, back);
		for (int i = 0; i < 3; ++i)
			expectSameVert(triangle[i], back[i], i);
		// Filled with 9, which is no valid index here, so an entry left unwritten shows up.
		uint16_t indices[3] = {9, 9, 9};
		QelGetMeshIndices(handle, 0, indices);
		EXPECT_EQ(0, indices[0]);
		EXPECT_EQ(1, indices[1]);
		EXPECT_EQ(2, indices[2]);
	}

	TEST_F(Mesh, CreateMeshWithNothingGivesOneEmptyBuffer)
	{
		testing::internal::CaptureStdout();
		// Null arrays are accepted when their counts are 0. One buffer is still made, so calls
		// that address buffer 0 have something to work on.
		const QEL_HANDLE handle = QelCreateMesh("empty", 0, nullptr, 0, nullptr);
		EXPECT_EQ("Adding 0 verts\nAdding 0 indicies\n", testing::internal::GetCapturedStdout());
		scene::IMesh* mesh = qel::object<scene::IAnimatedMesh>(handle)->getMesh(0);
		ASSERT_EQ(1u, mesh->getMeshBufferCount());
		EXPECT_EQ(0, QelGetMeshVertexCount(handle, 0));
		EXPECT_EQ(0, QelGetMeshIndexCount(handle, 0));
	}

	TEST_F(Mesh, CreatedMeshOutlivesClearingAndRemoval)
	{
		const QEL_HANDLE created = QelCreateMesh("kept", 3, triangle, 3, triangleIndices);
		// A cache-only mesh, for contrast: clearing must drop it.
		const QEL_HANDLE hills = QelAddHillPlaneMesh("hills", 1, 1, 2, 2, 0, 0, 1, 1, 1, 1);
		scene::IMeshCache* cache = qel::engine.smgr->getMeshCache();
		// The mesh must be in the cache beforehand, or finding it gone after clearing would prove
		// nothing.
		ASSERT_NE(nullptr, cache->getMeshByName("hills"));
		EXPECT_EQ(qel::object<scene::IAnimatedMesh>(hills), cache->getMeshByName("hills"));

		// Clearing drops the meshes that nothing but the cache refers to. That frees the hill
		// plane, so its handle must not be used from here on, while the created mesh has a further
		// reference and stays.
		QelClearUnusedMeshes();
		EXPECT_EQ(nullptr, cache->getMeshByName("hills"));
		EXPECT_EQ(qel::object<scene::IAnimatedMesh>(created), cache->getMeshByName("kept"));

		// Removal takes the mesh out of the cache, and the name lookup fails, but the library's
		// own reference keeps the object alive for the calls below.
		QelRemoveMesh(created);
		EXPECT_EQ(nullptr, cache->getMeshByName("kept"));
		EXPECT_FALSE(cache->isMeshLoaded("kept"));
		// The handle stays usable after it left the cache.
		EXPECT_EQ(3, QelGetMeshVertexCount(created, 0));
		EXPECT_NE(0u, QelAddMeshToScene(created));
	}

	TEST(MeshLifetime, CreatedMeshIsReleasedWithTheDevice)
	{
		ASSERT_EQ(1, QelStart(QEL_EDT_NULL, 64, 64, 32, 0, 0, 0, 0));
		scene::IAnimatedMesh* mesh = qel::object<scene::IAnimatedMesh>(
		    QelCreateMesh("held", 3, triangle, 3, triangleIndices));
		EXPECT_EQ(2, mesh->getReferenceCount()); // the cache and the library
		// Without this reference QelStop would free the mesh, and reading its count afterwards
		// would touch released memory.
		mesh->grab();
		QelStop();
		// Only the test's own reference is left: nothing leaks from one session to the next.
		EXPECT_EQ(1, mesh->getReferenceCount());
		// Gives up the last reference, which deletes the mesh.
		mesh->drop();
	}

	TEST_F(Mesh, LoadsThroughTheCacheAndFailsWithZero)
	{
		const std::string file = qeltest::engineMedia("sydney.md2");
		ASSERT_FALSE(file.empty());
		const QEL_HANDLE mesh = QelGetMesh(file.c_str());
		ASSERT_NE(0u, mesh);
		// The second request is answered with the same handle.
		EXPECT_EQ(mesh, QelGetMesh(file.c_str()));
		EXPECT_GT(QelGetMeshVertexCount(mesh, 0), 0);
		// Two ways to fail: a path that does not exist, and a picture that no mesh loader takes.
		EXPECT_EQ(0u, QelGetMesh("no/such/mesh.md2"));
		EXPECT_EQ(0u, QelGetMesh(qeltest::engineMedia("wall.jpg").c_str()));
	}

	// One buffer of each vertex type whose start is a QEL_VERT, with the extra fields filled.
	struct TypedBuffer
	{
		// The one reference this struct owns; the destructor drops it, and the mesh and its buffer
		// go with it.
		scene::SAnimatedMesh* animated = nullptr;
		// Borrowed from the mesh, so valid only as long as animated is.
		scene::IMeshBuffer* buffer = nullptr;

		explicit TypedBuffer(video::E_VERTEX_TYPE type)
		{
			scene::SMesh* mesh = new scene::SMesh();
			switch (type)
			{
			case video::EVT_STANDARD:
			{
				auto* b = new scene::SMeshBuffer();
				for (const QEL_VERT& v : triangle)
					b->Vertices.push_back(video::S3DVertex(v.x, v.y, v.z, v.normal_x, v.normal_y,
					                                       v.normal_z, video::SColor(v.vcolor),
					                                       v.texture_x, v.texture_y));
				buffer = b;
				break;
			}
			case video::EVT_2TCOORDS:
			{
				// The second coordinates depend on the vertex: x of -1, 4 and 7 gives 10, 15 and
				// 18, so extras that end up on the wrong vertex are noticed.
				auto* b = new scene::SMeshBufferLightMap();
				for (const QEL_VERT& v : triangle)
					b->Vertices.push_back(video::S3DVertex2TCoords(
					    v.x, v.y, v.z, v.normal_x, v.normal_y, v.normal_z, video::SColor(v.vcolor),
					    v.texture_x, v.texture_y, 11.0f + v.x, 12.0f));
				buffer = b;
				break;
			}
			// Takes every other type; the test table passes just EVT_TANGENTS here. Tangent x
			// becomes 20, 25 and 28, and binormal y becomes 34, 27 and 40.
			default:
			{
				auto* b = new scene::SMeshBufferTangents();
				for (const QEL_VERT& v : triangle)
					b->Vertices.push_back(video::S3DVertexTangents(
					    v.x, v.y, v.z, v.normal_x, v.normal_y, v.normal_z, video::SColor(v.vcolor),
					    v.texture_x, v.texture_y, 21.0f + v.x, 22.0f, 23.0f, 31.0f, 32.0f + v.y,
					    33.0f));
				buffer = b;
				break;
			}
			}
			// The buffer's box has to be right first, because the mesh's box is merged from the
			// boxes of its buffers.
			buffer->recalculateBoundingBox();
			mesh->addMeshBuffer(buffer);
			// addMeshBuffer took its own reference, so the one from new is given up. The same
			// happens to mesh once the animated mesh holds it, which leaves animated as the sole
			// owner.
			buffer->drop();
			mesh->recalculateBoundingBox();
			animated = new scene::SAnimatedMesh(mesh);
			mesh->drop();
		}
		~TypedBuffer() { animated->drop(); }
		QEL_HANDLE handle() const
		{
			// The cast comes first because handles are turned back with
			// qel::object<scene::IAnimatedMesh>, so the stored pointer should be of that type.
			return qel::handle(static_cast<scene::IAnimatedMesh*>(animated));
		}
	};

	TEST_F(Mesh, VertexRoundTripOnEveryVertexTypeLeavesTheExtraFields)
	{
		// All three layouts begin with the 36 bytes of a standard vertex. Second texture
		// coordinates add 8 bytes, which makes 44; tangent and binormal add 24, which makes 60.
		const struct
		{
			video::E_VERTEX_TYPE type;
			size_t stride;
		} cases[] = {
		    {video::EVT_STANDARD, 36}, {video::EVT_2TCOORDS, 44}, {video::EVT_TANGENTS, 60}};
		for (const auto& c : cases)
		{
			SCOPED_TRACE(testing::Message() << "vertex type " << c.type);
			TypedBuffer typed(c.type);
			ASSERT_EQ(c.type, typed.buffer->getVertexType());
			EXPECT_EQ(c.stride, video::getVertexPitchFromType(c.type));
			ASSERT_EQ(3, QelGetMeshVertexCount(typed.handle(), 0));

			QEL_VERT got[3];
			QelGetMeshVertices(typed.handle(), 0, got);
			for (int i = 0; i < 3; ++i)
				expectSameVert(triangle[i], got[i], i);

			// Alters one field each of position, normal, colour and texture coordinates. For i = 2
			// that gives x 107, normal_y 0.5, vcolor 0x11223302 and texture_y 9.
			QEL_VERT changed[3];
			for (int i = 0; i < 3; ++i)
			{
				changed[i] = triangle[i];
				changed[i].x += 100.0f;
				changed[i].normal_y = 0.25f * i;
				changed[i].vcolor = 0x11223300u + i;
				changed[i].texture_y = 7.0f + i;
			}
			const u32 changedBefore = typed.buffer->getChangedID_Vertex();
			QelSetMeshVertices(typed.handle(), 0, changed);
			// Hardware-buffered meshes must be told, or the edit would not show.
			EXPECT_NE(changedBefore, typed.buffer->getChangedID_Vertex());
			QelGetMeshVertices(typed.handle(), 0, got);
			for (int i = 0; i < 3; ++i)
				expectSameVert(changed[i], got[i], i);

			// The expected extras are computed from the original triangle. Vertex 0 must keep a
			// second coordinate of 10 although its x has moved from -1 to 99; a write with the
			// wrong stride would overwrite such fields.
			for (u32 i = 0; i < 3; ++i)
			{
				if (c.type == video::EVT_2TCOORDS)
				{
					const auto& v =
					    static_cast<video::S3DVertex2TCoords*>(typed.buffer->getVertices())[i];
					EXPECT_EQ(core::vector2df(11.0f + triangle[i].x, 12.0f), v.TCoords2) << i;
				}
				else if (c.type == video::EVT_TANGENTS)
				{
					const auto& v =
					    static_cast<video::S3DVertexTangents*>(typed.buffer->getVertices())[i];
					EXPECT_EQ(core::vector3df(21.0f + triangle[i].x, 22.0f, 23.0f), v.Tangent) << i;
					EXPECT_EQ(core::vector3df(31.0f, 32.0f + triangle[i].y, 33.0f), v.Binormal)
					    << i;
				}
			}
		}
	}

	TEST_F(Mesh, SettingVerticesMovesTheBufferBoxButNotTheMeshBoxes)
	{
		const QEL_HANDLE handle = QelCreateMesh("moved", 3, triangle, 3, triangleIndices);
		scene::IAnimatedMesh* animated = qel::object<scene::IAnimatedMesh>(handle);
		// Boxes are copied by value before the edit, so the later comparison is with the old
		// state.
		const core::aabbox3df meshBox = animated->getMesh(0)->getBoundingBox();
		const core::aabbox3df animatedBox = animated->getBoundingBox();

		QEL_VERT moved[3];
		for (int i = 0; i < 3; ++i)
		{
			moved[i] = triangle[i];
			moved[i].x += 50.0f;
		}
		// Shifting x by 50 moves the buffer's range from -1..7 to 49..57. The mesh and animated
		// mesh keep -1..7, so a caller cannot rely on them following a vertex edit.
		QelSetMeshVertices(handle, 0, moved);
		expectBox(animated->getMesh(0)->getMeshBuffer(0)->getBoundingBox(), {49, -5, -9},
		          {57, 8, 6}, "buffer");
		EXPECT_EQ(meshBox, animated->getMesh(0)->getBoundingBox());
		EXPECT_EQ(animatedBox, animated->getBoundingBox());
	}

	TEST_F(Mesh, IndexRoundTripKeepsTheCount)
	{
		// The fourth vertex repeats the first; it is there so that index 3 is valid.
		const QEL_VERT quad[4] = {triangle[0], triangle[1], triangle[2], triangle[0]};
		const uint16_t indices[6] = {0, 1, 2, 2, 3, 0};
		const QEL_HANDLE handle = QelCreateMesh("quad", 4, quad, 6, indices);
		ASSERT_EQ(6, QelGetMeshIndexCount(handle, 0));
		scene::IMeshBuffer* buffer =
		    qel::object<scene::IAnimatedMesh>(handle)->getMesh(0)->getMeshBuffer(0);
		const u32 changedBefore = buffer->getChangedID_Index();

		// Two values more than the mesh has indices. The buffer's own count decides how many are
		// taken, so it stays at 6 and the last two are ignored.
		const uint16_t flipped[8] = {2, 1, 0, 0, 3, 2, 0xdead, 0xbeef};
		QelSetMeshIndices(handle, 0, flipped);
		EXPECT_NE(changedBefore, buffer->getChangedID_Index());
		EXPECT_EQ(6, QelGetMeshIndexCount(handle, 0));
		uint16_t back[8] = {7, 7, 7, 7, 7, 7, 7, 7};
		QelGetMeshIndices(handle, 0, back);
		for (int i = 0; i < 6; ++i)
			EXPECT_EQ(flipped[i], back[i]) << i;
		// Exactly the index count is written to the caller's array.
		EXPECT_EQ(7, back[6]);
	}

	TEST_F(Mesh, WriteMeshStatusCodes)
	{
		const QEL_HANDLE handle = QelCreateMesh("written", 3, triangle, 3, triangleIndices);
		// Status 3 means the file was written, 1 that it could not be created, here for want of
		// its directory, and 0 that the format number is unknown.
		const struct
		{
			int format;
			const char* file;
			int status;
			bool readBack;
		} cases[] = {
		    {QEL_EMWT_STL, "written.stl", 3, true},
		    {QEL_EMWT_IRR_MESH, "written.irrmesh", 3, true},
		    {QEL_EMWT_COLLADA, "written.dae", 3, false},
		    {QEL_EMWT_STL, "no-such-dir/written.stl", 1, false},
		    {3, "format3.stl", 0, false},
		    {-1, "formatneg.stl", 0, false},
		};
		for (const auto& c : cases)
		{
			SCOPED_TRACE(c.file);
			const std::string path = qeltest::scratchPath(c.file);
			// A file left by an earlier run would satisfy the existence check below. Removing a
			// path that does not exist is no error, so the missing directory does no harm here.
			std::filesystem::remove(path);
			EXPECT_EQ(c.status, QelWriteMesh(handle, c.format, path.c_str()));
			// A file must exist exactly when the status is 3; a refused format or failed write
			// leaves nothing behind.
			EXPECT_EQ(c.status == 3, std::filesystem::exists(path));
			if (c.readBack)
			{
				const QEL_HANDLE read = QelGetMesh(path.c_str());
				ASSERT_NE(0u, read);
				scene::IMesh* mesh = qel::object<scene::IAnimatedMesh>(read)->getMesh(0);
				// Summed over all buffers, so the check does not depend on how the reader divides
				// the triangle. The extent tested after it is 7 - (-1) = 8, 8 - (-5) = 13 and 6 -
				// (-9) = 15.
				u32 indices = 0;
				for (u32 b = 0; b < mesh->getMeshBufferCount(); ++b)
					indices += mesh->getMeshBuffer(b)->getIndexCount();
				EXPECT_EQ(3u, indices);
				// Extents only: the engine's STL reader mirrors x, its writer does not.
				EXPECT_TRUE(mesh->getBoundingBox().getExtent().equals({8, 13, 15}));
			}
		}
	}

	TEST_F(Mesh, HillPlaneTakesTheCallersMaterialAndName)
	{
		// Both flags are set against the engine's defaults, which are lighting on and wireframe
		// off, so a material that was ignored would be noticed.
		video::SMaterial material;
		material.Lighting = false;
		material.Wireframe = true;
		const QEL_HANDLE hills =
		    QelAddHillPlaneMesh("plane", 10, 20, 3, 2, qel::handle(&material), 5, 2, 2, 4, 4);
		ASSERT_NE(0u, hills);
		EXPECT_EQ(hills, QelGetMesh("plane"));
		scene::IMesh* mesh = qel::object<scene::IAnimatedMesh>(hills)->getMesh(0);
		EXPECT_FALSE(mesh->getMeshBuffer(0)->getMaterial().Lighting);
		EXPECT_TRUE(mesh->getMeshBuffer(0)->getMaterial().Wireframe);
		// Three tiles of 10 make 30 along X, and two of 20 make 40 along Z. Y is left out because
		// it depends on the hills.
		const core::aabbox3df box = mesh->getBoundingBox();
		EXPECT_FLOAT_EQ(30.0f, box.getExtent().X);
		EXPECT_FLOAT_EQ(40.0f, box.getExtent().Z);

		// With a zero material handle the engine's default applies, so lighting stays on.
		const QEL_HANDLE plain = QelAddHillPlaneMesh("plain", 1, 1, 1, 1, 0, 0, 1, 1, 1, 1);
		EXPECT_TRUE(qel::object<scene::IAnimatedMesh>(plain)
		                ->getMesh(0)
		                ->getMeshBuffer(0)
		                ->getMaterial()
		                .Lighting);
	}

	TEST_F(Mesh, HillPlaneWithNegativeTileCountsBuildsNoTiles)
	{
		// Signed counts used to mean "none" when negative; unsigned they would be billions.
		const QEL_HANDLE hills = QelAddHillPlaneMesh("negative", 1, 1, -1, -5, 0, 0, 1, 1, 1, 1);
		ASSERT_NE(0u, hills);
		// A few corner points may remain, but with no indices there is no triangle to draw. The
		// call still returns a usable mesh rather than 0.
		EXPECT_LE(QelGetMeshVertexCount(hills, 0), 4);
		EXPECT_EQ(0, QelGetMeshIndexCount(hills, 0));
	}
} // namespace
