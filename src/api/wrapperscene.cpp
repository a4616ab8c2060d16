// Meshes and their buffer-0 data, the engine's standard scene nodes, scene files and 3D lines.
#include "core/qelglobals.h"
#include "files/qelfileguard.h"
#include "core/qelglue.h"

#include <cmath>
#include <cstdio>
#include <cstring>

using namespace irr;

namespace
{
	// The interface's mesh format numbers; the engine's writer ids are four-letter codes.
	const scene::EMESH_WRITER_TYPE writerTable[] = {scene::EMWT_IRR_MESH, scene::EMWT_COLLADA,
	                                                scene::EMWT_STL};

	//! Bytes per vertex in the buffer for the types whose start is a QEL_VERT; 0 for others.
	u32 vertexStride(const scene::IMeshBuffer* buffer)
	{
		switch (buffer->getVertexType())
		{
		case video::EVT_STANDARD:
		case video::EVT_2TCOORDS:
		case video::EVT_TANGENTS:
			return video::getVertexPitchFromType(buffer->getVertexType());
		default:
			return 0;
		}
	}

	//! The meshes QelCreateMesh made, each with the library's own reference, so that they outlive
	//! the cache; released with the device.
	core::array<scene::IAnimatedMesh*> createdMeshes;

	//! The 16-bit index data of a buffer, which the interface's index calls copy.
	u16* indices16(scene::IMeshBuffer* buffer)
	{
		if (buffer->getIndexType() != video::EIT_16BIT)
			qel::refuse("the mesh's indices are 32-bit");
		return buffer->getIndices();
	}

	//! The engine halves a sphere's polygon counts until their product fits its buffer; the
	//! product of larger counts overflows before it can.
	s32 polygons(int count)
	{
		if (count < 0 || count > 65535)
			qel::refuse("%d is not a polygon count (0 to 65535)", count);
		return count;
	}
} // namespace

void qel::keepCreatedMesh(scene::IAnimatedMesh* mesh)
{
	createdMeshes.push_back(mesh);
}

void qel::dropCreatedMeshes()
{
	for (u32 i = 0; i < createdMeshes.size(); ++i)
		createdMeshes[i]->drop();
	createdMeshes.clear();
}

extern "C" {
// ---- meshes -------------------------------------------------------------------------

QEL_API QEL_HANDLE QEL_CALL QelGetMesh(const char* file)
{
	return qel::guard(__func__, [&]() -> QEL_HANDLE {
		return qel::handle(qel::loadMesh(qel::engine.device, qel::file(file)));
	});
}

QEL_API int QEL_CALL QelWriteMesh(QEL_HANDLE mesh, int format, const char* file)
{
	return qel::guard(__func__, [&] {
		const scene::EMESH_WRITER_TYPE type =
		    qel::entry(writerTable, format, "mesh file format (QEL_MESH_FILE_FORMAT)");
		scene::IMesh* frame = qel::frame(mesh, 0);
		qel::need(file, "file name");
		scene::IMeshWriter* writer = qel::engine.smgr->createMeshWriter(type);
		if (!writer)
			return 0;
		io::IWriteFile* out = qel::openForWriting(file, "QelWriteMesh");
		if (!out)
		{
			writer->drop();
			return 1;
		}
		const bool written = writer->writeMesh(out, frame, 0);
		out->drop();
		writer->drop();
		return written ? 3 : 2;
	});
}

QEL_API void QEL_CALL QelClearUnusedMeshes(void)
{
	qel::guard(__func__, [&] { qel::engine.smgr->getMeshCache()->clearUnusedMeshes(); });
}

QEL_API void QEL_CALL QelRemoveMesh(QEL_HANDLE mesh)
{
	qel::guard(__func__, [&] {
		scene::IAnimatedMesh* m = qel::mesh(mesh);
		qel::forget(mesh);
		qel::engine.smgr->getMeshCache()->removeMesh(m);
	});
}

QEL_API QEL_HANDLE QEL_CALL QelAddHillPlaneMesh(const char* name, float tileWidth, float tileHeight,
                                                int tileCountX, int tileCountY, QEL_HANDLE material,
                                                float hillHeight, float hillCountX,
                                                float hillCountY, float textureRepeatX,
                                                float textureRepeatY)
{
	return qel::guard(__func__, [&] {
		qel::need(name, "mesh name");
		// Tile counts were signed before the engine made them unsigned: a negative count built
		// no tiles, it must not become four billion of them.
		const u32 countX = tileCountX > 0 ? static_cast<u32>(tileCountX) : 0;
		const u32 countY = tileCountY > 0 ? static_cast<u32>(tileCountY) : 0;
		// One buffer with 16-bit indices holds the plane's (x + 1) * (y + 1) vertices.
		if ((static_cast<u64>(countX) + 1) * (static_cast<u64>(countY) + 1) > 65536)
			qel::refuse("%d x %d tiles are beyond a mesh buffer's 65536 vertices", tileCountX,
			            tileCountY);
		return qel::handle(qel::engine.smgr->addHillPlaneMesh(
		    name, core::dimension2d<f32>(tileWidth, tileHeight),
		    core::dimension2d<u32>(countX, countY), qel::material(material, qel::OPTIONAL),
		    hillHeight, core::dimension2d<f32>(hillCountX, hillCountY),
		    core::dimension2d<f32>(textureRepeatX, textureRepeatY)));
	});
}

QEL_API int QEL_CALL QelGetMeshIndexCount(QEL_HANDLE mesh, int frame)
{
	return qel::guard(
	    __func__, [&] { return static_cast<int>(qel::firstBuffer(mesh, frame)->getIndexCount()); });
}

QEL_API void QEL_CALL QelGetMeshIndices(QEL_HANDLE mesh, int frame, uint16_t* indices)
{
	qel::guard(__func__, [&] {
		scene::IMeshBuffer* buffer = qel::firstBuffer(mesh, frame);
		qel::need(indices, "index array");
		// No indices, no copy: the buffer's index address may then be null.
		if (buffer->getIndexCount() > 0)
			std::memcpy(indices, indices16(buffer), buffer->getIndexCount() * sizeof(u16));
	});
}

QEL_API void QEL_CALL QelSetMeshIndices(QEL_HANDLE mesh, int frame, const uint16_t* indices)
{
	qel::guard(__func__, [&] {
		scene::IMeshBuffer* buffer = qel::firstBuffer(mesh, frame);
		qel::need(indices, "index array");
		const u32 count = buffer->getIndexCount();
		// As QelCreateMesh: an index past the vertices would be read outside them at every draw.
		for (u32 i = 0; i < count; ++i)
			if (indices[i] >= buffer->getVertexCount())
				qel::refuse("index %u is %u, past the %u vertices", i, indices[i],
				            buffer->getVertexCount());
		if (count > 0)
			std::memcpy(indices16(buffer), indices, count * sizeof(u16));
		// Buffers may live in hardware buffers now; without this the edit would not show.
		buffer->setDirty(scene::EBT_INDEX);
	});
}

QEL_API int QEL_CALL QelGetMeshVertexCount(QEL_HANDLE mesh, int frame)
{
	return qel::guard(__func__, [&] {
		return static_cast<int>(qel::firstBuffer(mesh, frame)->getVertexCount());
	});
}

QEL_API void QEL_CALL QelGetMeshVertices(QEL_HANDLE mesh, int frame, QEL_VERT* vertices)
{
	qel::guard(__func__, [&] {
		scene::IMeshBuffer* buffer = qel::firstBuffer(mesh, frame);
		qel::need(vertices, "vertex array");
		const u32 stride = vertexStride(buffer);
		if (!stride)
			return;
		const u8* from = static_cast<const u8*>(buffer->getVertices());
		for (u32 i = 0; i < buffer->getVertexCount(); ++i)
			std::memcpy(&vertices[i], from + i * stride, sizeof(QEL_VERT));
	});
}

QEL_API void QEL_CALL QelSetMeshVertices(QEL_HANDLE mesh, int frame, const QEL_VERT* vertices)
{
	qel::guard(__func__, [&] {
		scene::IMeshBuffer* buffer = qel::firstBuffer(mesh, frame);
		qel::need(vertices, "vertex array");
		const u32 stride = vertexStride(buffer);
		if (stride)
		{
			u8* to = static_cast<u8*>(buffer->getVertices());
			for (u32 i = 0; i < buffer->getVertexCount(); ++i)
				std::memcpy(to + i * stride, &vertices[i], sizeof(QEL_VERT));
			// Buffers may live in hardware buffers now; without this the edit would not show.
			buffer->setDirty(scene::EBT_VERTEX);
		}
		buffer->recalculateBoundingBox();
	});
}

QEL_API QEL_HANDLE QEL_CALL QelCreateMesh(const char* name, int vertexCount,
                                          const QEL_VERT* vertices, int indexCount,
                                          const uint16_t* indices)
{
	static_assert(sizeof(video::S3DVertex) == sizeof(QEL_VERT), "QEL_VERT is an S3DVertex");
	return qel::guard(__func__, [&] {
		qel::need(name, "mesh name");
		// 16-bit indices reach 65536 vertices.
		if (vertexCount < 0 || vertexCount > 65536)
			qel::refuse("%d vertices: a mesh buffer holds 0 to 65536", vertexCount);
		if (indexCount < 0)
			qel::refuse("%d is not an index count", indexCount);
		if (vertexCount > 0)
			qel::need(vertices, "vertex array");
		if (indexCount > 0)
			qel::need(indices, "index array");
		// An index past the vertices would be read outside the buffer at every draw.
		for (int i = 0; i < indexCount; ++i)
			if (indices[i] >= vertexCount)
				qel::refuse("index %d is %u, past the %d vertices", i, indices[i], vertexCount);

		std::printf("Adding %d verts\n", vertexCount);
		std::fflush(stdout);
		std::printf("Adding %d indicies\n", indexCount);
		std::fflush(stdout);
		scene::SMeshBuffer* buffer = new scene::SMeshBuffer();
		buffer->Vertices.set_used(static_cast<u32>(vertexCount));
		for (int i = 0; i < vertexCount; ++i)
		{
			const QEL_VERT& v = vertices[i];
			buffer->Vertices[i] =
			    video::S3DVertex(v.x, v.y, v.z, v.normal_x, v.normal_y, v.normal_z,
			                     video::SColor(v.vcolor), v.texture_x, v.texture_y);
		}
		buffer->Indices.set_used(static_cast<u32>(indexCount));
		if (indexCount > 0)
			std::memcpy(buffer->Indices.pointer(), indices, indexCount * sizeof(u16));
		buffer->recalculateBoundingBox();

		scene::SMesh* mesh = new scene::SMesh();
		scene::SAnimatedMesh* animatedMesh = new scene::SAnimatedMesh();
		mesh->addMeshBuffer(buffer);
		buffer->drop();
		// Only once the buffer is in can the mesh's box enclose it; a box left at the origin
		// would get the node culled wherever the origin is off screen.
		mesh->recalculateBoundingBox();
		animatedMesh->addMesh(mesh);
		mesh->drop();
		qel::engine.smgr->getMeshCache()->addMesh(name, animatedMesh);
		animatedMesh->recalculateBoundingBox();
		// The creation reference stays with the library until QelStop: the mesh outlives
		// QelClearUnusedMeshes and QelRemoveMesh.
		createdMeshes.push_back(animatedMesh);
		return qel::handle(static_cast<scene::IAnimatedMesh*>(animatedMesh));
	});
}

// ---- standard scene nodes -----------------------------------------------------------

QEL_API QEL_HANDLE QEL_CALL QelGetRootSceneNode(void)
{
	return qel::guard(__func__, [&] { return qel::handle(qel::engine.smgr->getRootSceneNode()); });
}

QEL_API QEL_HANDLE QEL_CALL QelAddMeshToScene(QEL_HANDLE mesh)
{
	return qel::guard(__func__, [&] {
		return qel::handle(
		    qel::engine.smgr->addAnimatedMeshSceneNode(qel::mesh(mesh), nullptr, -1));
	});
}

QEL_API QEL_HANDLE QEL_CALL QelAddMeshToSceneAsOcttree(QEL_HANDLE mesh)
{
	return qel::guard(__func__, [&] {
		return qel::handle(qel::engine.smgr->addOctreeSceneNode(qel::mesh(mesh), nullptr, -1, 256));
	});
}

QEL_API QEL_HANDLE QEL_CALL QelAddStaticMeshForNormalMappingToScene(QEL_HANDLE mesh)
{
	return qel::guard(__func__, [&] {
		scene::IMesh* source = qel::frame(mesh, 0);
		// The tangent builder walks the indices three at a time and reads the vertices they
		// name, unchecked.
		for (u32 b = 0; b < source->getMeshBufferCount(); ++b)
		{
			const scene::IMeshBuffer* buffer = source->getMeshBuffer(b);
			const u32 count = buffer->getIndexCount();
			if (count % 3)
				qel::refuse("buffer %u has %u indices, not whole triangles", b, count);
			for (u32 i = 0; i < count; ++i)
			{
				const u32 index = buffer->getIndexType() == video::EIT_16BIT
				                      ? buffer->getIndices()[i]
				                      : reinterpret_cast<const u32*>(buffer->getIndices())[i];
				if (index >= buffer->getVertexCount())
					qel::refuse("buffer %u: index %u is %u, past the %u vertices", b, i, index,
					            buffer->getVertexCount());
			}
		}
		scene::IMesh* tangents =
		    qel::engine.smgr->getMeshManipulator()->createMeshWithTangents(source);
		scene::ISceneNode* node = qel::engine.smgr->addMeshSceneNode(tangents, nullptr, -1);
		if (tangents)
			tangents->drop();
		return qel::handle(node);
	});
}

QEL_API void QEL_CALL QelLoadScene(const char* file)
{
	qel::guard(__func__, [&] { qel::loadScene(qel::engine.device, qel::file(file)); });
}

QEL_API void QEL_CALL QelSaveScene(const char* file)
{
	qel::guard(__func__, [&] {
		if (io::IWriteFile* out = qel::openForWriting(qel::need(file, "file name"), "QelSaveScene"))
		{
			qel::engine.smgr->saveScene(out, nullptr);
			out->drop();
		}
	});
}

QEL_API QEL_HANDLE QEL_CALL QelGetSceneNodeFromId(int id)
{
	return qel::guard(__func__,
	                  [&] { return qel::handle(qel::engine.smgr->getSceneNodeFromId(id)); });
}

QEL_API QEL_HANDLE QEL_CALL QelGetSceneNodeFromName(const char* name)
{
	return qel::guard(__func__, [&] {
		return qel::handle(qel::engine.smgr->getSceneNodeFromName(qel::need(name, "node name")));
	});
}

QEL_API QEL_HANDLE QEL_CALL QelAddBillBoardToScene(float width, float height, float x, float y,
                                                   float z)
{
	return qel::guard(__func__, [&] {
		const video::SColor white(255, 255, 255, 255);
		return qel::handle(
		    qel::engine.smgr->addBillboardSceneNode(nullptr, core::dimension2d<f32>(width, height),
		                                            core::vector3df(x, y, z), -1, white, white));
	});
}

QEL_API QEL_HANDLE QEL_CALL QelAddSkyBoxToScene(QEL_HANDLE top, QEL_HANDLE bottom, QEL_HANDLE left,
                                                QEL_HANDLE right, QEL_HANDLE front, QEL_HANDLE back)
{
	return qel::guard(__func__, [&] {
		return qel::handle(qel::engine.smgr->addSkyBoxSceneNode(
		    qel::texture(top, qel::OPTIONAL), qel::texture(bottom, qel::OPTIONAL),
		    qel::texture(left, qel::OPTIONAL), qel::texture(right, qel::OPTIONAL),
		    qel::texture(front, qel::OPTIONAL), qel::texture(back, qel::OPTIONAL), nullptr, -1));
	});
}

QEL_API QEL_HANDLE QEL_CALL QelAddEngineSkyDome(QEL_HANDLE texture, int horizontalRes,
                                                int verticalRes, float texturePercentage,
                                                float spherePercentage, float radius,
                                                QEL_HANDLE parent, int id)
{
	return qel::guard(__func__, [&] {
		// The engine builds (H + 1)(V + 1) vertices in 16-bit indices and divides by both.
		qel::index(horizontalRes - 1, 256, "horizontal segments (1 to 256)");
		qel::index(verticalRes - 1, 256, "vertical rings (1 to 256)");
		if ((horizontalRes + 1) * (verticalRes + 1) > 65536)
			qel::refuse("%d by %d segments need more than 65536 vertices", horizontalRes,
			            verticalRes);
		if (!(spherePercentage >= 0 && spherePercentage <= 2) || !(radius > 0))
			qel::refuse("sphere share %g (0 to 2) or radius %g (above 0) out of range",
			            spherePercentage, radius);
		return qel::handle(qel::engine.smgr->addSkyDomeSceneNode(
		    qel::texture(texture, qel::OPTIONAL), static_cast<u32>(horizontalRes),
		    static_cast<u32>(verticalRes), texturePercentage, spherePercentage, radius,
		    qel::node(parent, qel::OPTIONAL), id));
	});
}

QEL_API QEL_HANDLE QEL_CALL QelAddTestSceneNode(void)
{
	// The engine's test node was its cube of size 10 before the cube replaced it.
	return qel::guard(__func__, [&] {
		return qel::handle(qel::engine.smgr->addCubeSceneNode(10.0f, nullptr, -1));
	});
}

QEL_API QEL_HANDLE QEL_CALL QelAddCubeSceneNode(float size)
{
	return qel::guard(__func__, [&] {
		return qel::handle(qel::engine.smgr->addCubeSceneNode(size, nullptr, -1));
	});
}

QEL_API QEL_HANDLE QEL_CALL QelAddSphereSceneNode(float radius, int polyCount)
{
	return qel::guard(__func__, [&] {
		return qel::handle(
		    qel::engine.smgr->addSphereSceneNode(radius, polygons(polyCount), nullptr, -1));
	});
}

QEL_API QEL_HANDLE QEL_CALL QelAddSphereSceneMesh(const char* name, float radius, int polyCount)
{
	return qel::guard(__func__, [&] {
		qel::need(name, "mesh name");
		const u32 count = static_cast<u32>(polygons(polyCount));
		return qel::handle(qel::engine.smgr->addSphereMesh(name, radius, count, count));
	});
}

QEL_API QEL_HANDLE QEL_CALL QelAddWaterSurfaceSceneNode(QEL_HANDLE mesh, float waveHeight,
                                                        float waveSpeed, float waveLength,
                                                        QEL_HANDLE parent, int id, float px,
                                                        float py, float pz, float rx, float ry,
                                                        float rz, float sx, float sy, float sz)
{
	return qel::guard(__func__, [&] {
		return qel::handle(qel::engine.smgr->addWaterSurfaceSceneNode(
		    qel::frame(mesh, 0), waveHeight, waveSpeed, waveLength,
		    qel::node(parent, qel::OPTIONAL), id, core::vector3df(px, py, pz),
		    core::vector3df(rx, ry, rz), core::vector3df(sx, sy, sz)));
	});
}

// ---- 3D line ------------------------------------------------------------------------

QEL_API void QEL_CALL QelDraw3DLine(float startX, float startY, float startZ, float endX,
                                    float endY, float endZ, int red, int green, int blue)
{
	qel::guard(__func__, [&] {
		video::SMaterial material;
		material.Lighting = false;
		qel::engine.driver->setMaterial(material);
		qel::engine.driver->setTransform(video::ETS_WORLD, core::IdentityMatrix);
		qel::engine.driver->draw3DLine(core::vector3df(startX, startY, startZ),
		                               core::vector3df(endX, endY, endZ),
		                               qel::color(0, red, green, blue));
	});
}
}
