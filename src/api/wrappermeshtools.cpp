// Meshes made by the engine's geometry creator, and the engine's mesh manipulator on frame 0 of
// a mesh.
#include "core/qelglobals.h"
#include "core/qelglue.h"

using namespace irr;

namespace
{
	//! Frame 0 of the mesh, edited by the manipulator and then marked dirty: buffers may live in
	//! hardware buffers, which would go on showing the old vertices.
	template <typename F> void editFrame(QEL_HANDLE mesh, F&& edit)
	{
		scene::IMesh* frame = qel::frame(mesh, 0);
		edit(qel::engine.smgr->getMeshManipulator(), frame);
		frame->setDirty();
	}

	//! The copy under the name in the mesh cache, as an animated mesh of one frame like the
	//! meshes the library's handles stand for; the library keeps the creation reference.
	QEL_HANDLE keepCopy(const char* name, scene::IMesh* copy)
	{
		scene::SAnimatedMesh* animated = new scene::SAnimatedMesh();
		animated->addMesh(copy);
		copy->drop();
		animated->recalculateBoundingBox();
		qel::engine.smgr->getMeshCache()->addMesh(name, animated);
		qel::keepCreatedMesh(animated);
		return qel::handle(static_cast<scene::IAnimatedMesh*>(animated));
	}

	//! A name for a copy: not NULL or empty, and not one the mesh cache holds.
	void copyName(const char* name)
	{
		if (!name || !*name)
			qel::refuse("a mesh copy needs a name");
		if (qel::engine.smgr->getMeshCache()->isMeshLoaded(name))
			qel::refuse("\"%s\" is the name of a mesh already there", name);
	}

	//! Turns normals by a transformation's inverse transpose, so that they stay at right angles
	//! to scaled surfaces.
	class SNormalTransform : public scene::IVertexManipulator
	{
	public:
		explicit SNormalTransform(const core::matrix4& m)
		{
			m.getInverse(Normals);
			Normals = Normals.getTransposed();
		}
		void operator()(video::S3DVertex& vertex) const
		{
			Normals.rotateVect(vertex.Normal);
			vertex.Normal.normalize();
		}

	private:
		core::matrix4 Normals;
	};
} // namespace

extern "C" {
QEL_API QEL_HANDLE QEL_CALL QelAddArrowMesh(const char* name, unsigned int cylinderColor,
                                            unsigned int coneColor, int cylinderSegments,
                                            int coneSegments, float height, float cylinderHeight,
                                            float cylinderWidth, float coneWidth)
{
	return qel::guard(__func__, [&] {
		qel::need(name, "mesh name");
		// Each segment adds a few vertices to one buffer of 16-bit indices.
		for (int segments : {cylinderSegments, coneSegments})
			if (segments < 1 || segments > 4096)
				qel::refuse("%d segments is not 1 to 4096", segments);
		return qel::handle(qel::engine.smgr->addArrowMesh(
		    name, video::SColor(cylinderColor), video::SColor(coneColor),
		    static_cast<u32>(cylinderSegments), static_cast<u32>(coneSegments), height,
		    cylinderHeight, cylinderWidth, coneWidth));
	});
}

QEL_API void QEL_CALL QelMakePlanarTextureMapping(QEL_HANDLE mesh, float resolution)
{
	qel::guard(__func__, [&] {
		editFrame(mesh, [&](scene::IMeshManipulator* m, scene::IMesh* frame) {
			m->makePlanarTextureMapping(frame, resolution);
		});
	});
}

QEL_API void QEL_CALL QelTransformMesh(QEL_HANDLE mesh, float x, float y, float z, float rotX,
                                       float rotY, float rotZ, float scaleX, float scaleY,
                                       float scaleZ)
{
	qel::guard(__func__, [&] {
		// Scaled first, then turned, then moved, as a node's transformation is built.
		core::matrix4 matrix;
		matrix.setTranslation(core::vector3df(x, y, z));
		matrix.setRotationDegrees(core::vector3df(rotX, rotY, rotZ));
		core::matrix4 scale;
		scale.setScale(core::vector3df(scaleX, scaleY, scaleZ));
		matrix *= scale;
		editFrame(mesh, [&](scene::IMeshManipulator* m, scene::IMesh* frame) {
			// The engine's transform moves the positions only; lit meshes need their normals
			// turned with them.
			m->transform(frame, matrix);
			m->apply(SNormalTransform(matrix), frame);
		});
	});
}

QEL_API void QEL_CALL QelRecalculateMeshNormals(QEL_HANDLE mesh, int smooth, int angleWeighted)
{
	qel::guard(__func__, [&] {
		editFrame(mesh, [&](scene::IMeshManipulator* m, scene::IMesh* frame) {
			m->recalculateNormals(frame, qel::flag(smooth), qel::flag(angleWeighted));
		});
	});
}

QEL_API QEL_HANDLE QEL_CALL QelGetNodeMesh(QEL_HANDLE node, const char* name)
{
	return qel::guard(__func__, [&]() -> QEL_HANDLE {
		scene::IMesh* shown = qel::node<scene::IMeshSceneNode>(node)->getMesh();
		if (!shown)
			qel::refuse("the node shows no mesh");
		qel::need(name, "name");
		scene::IMeshCache* cache = qel::engine.smgr->getMeshCache();
		// Asked again for the same node, the same handle.
		if (scene::IAnimatedMesh* cached = cache->getMeshByName(name))
		{
			if (cached->getMeshBufferCount() > 0 && cached->getMesh(0) == shown)
				return qel::handle(cached);
		}
		copyName(name);
		shown->grab(); // shared with the node, not a copy: keepCopy takes one reference
		return keepCopy(name, shown);
	});
}

QEL_API void QEL_CALL QelSetMeshVertexColors(QEL_HANDLE mesh, unsigned int color)
{
	qel::guard(__func__, [&] {
		editFrame(mesh, [&](scene::IMeshManipulator* m, scene::IMesh* frame) {
			m->setVertexColors(frame, video::SColor(color));
		});
	});
}

QEL_API void QEL_CALL QelFlipMeshSurfaces(QEL_HANDLE mesh)
{
	qel::guard(__func__, [&] {
		editFrame(mesh,
		          [&](scene::IMeshManipulator* m, scene::IMesh* frame) { m->flipSurfaces(frame); });
	});
}

QEL_API QEL_HANDLE QEL_CALL QelCreateMeshWithTangents(QEL_HANDLE mesh, const char* name)
{
	return qel::guard(__func__, [&]() -> QEL_HANDLE {
		scene::IMesh* frame = qel::frame(mesh, 0);
		copyName(name);
		scene::IMesh* copy = qel::engine.smgr->getMeshManipulator()->createMeshWithTangents(frame);
		return copy ? keepCopy(name, copy) : 0;
	});
}

QEL_API QEL_HANDLE QEL_CALL QelCreateMeshWith2TCoords(QEL_HANDLE mesh, const char* name)
{
	return qel::guard(__func__, [&]() -> QEL_HANDLE {
		scene::IMesh* frame = qel::frame(mesh, 0);
		copyName(name);
		scene::IMesh* copy = qel::engine.smgr->getMeshManipulator()->createMeshWith2TCoords(frame);
		return copy ? keepCopy(name, copy) : 0;
	});
}
}
