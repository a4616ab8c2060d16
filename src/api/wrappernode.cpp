// Operations on any scene node: hierarchy, id and name, debug data, materials, placement,
// joints, shadows, visibility, removal and the child walk.
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "core/qelgraph.h"

using namespace irr;

namespace
{
	// The interface's flag values in the flag numbering it was designed against, where point
	// cloud is 1 and texture wrap is 12; 13 names no field. The engine's own flags are bit masks
	// now, so the fields are written by that old numbering below.
	const u32 flagTable[12] = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13};

	enum LegacyFlag
	{
		LF_WIREFRAME = 0,
		LF_GOURAUD_SHADING = 2,
		LF_LIGHTING = 3,
		LF_ZBUFFER = 4,
		LF_ZWRITE_ENABLE = 5,
		LF_BACK_FACE_CULLING = 6,
		LF_BILINEAR_FILTER = 7,
		LF_TRILINEAR_FILTER = 8,
		LF_ANISOTROPIC_FILTER = 9,
		LF_FOG_ENABLE = 10,
		LF_NORMALIZE_NORMALS = 11
	};

	void setField(video::SMaterial& m, u32 legacyFlag, bool on)
	{
		switch (legacyFlag)
		{
		case LF_WIREFRAME:
			m.Wireframe = on;
			break;
		case LF_GOURAUD_SHADING:
			m.GouraudShading = on;
			break;
		case LF_LIGHTING:
			m.Lighting = on;
			break;
		case LF_ZBUFFER:
			// ZBuffer is a comparison function now; any other number than these two would pick
			// another test, so on/off maps to the engine's default test and to none.
			m.ZBuffer = on ? video::ECFN_LESSEQUAL : video::ECFN_NEVER;
			break;
		case LF_ZWRITE_ENABLE:
			m.ZWriteEnable = on;
			break;
		case LF_BACK_FACE_CULLING:
			m.BackfaceCulling = on;
			break;
		case LF_BILINEAR_FILTER:
			for (u32 i = 0; i < video::MATERIAL_MAX_TEXTURES; ++i)
				m.TextureLayer[i].BilinearFilter = on;
			break;
		case LF_TRILINEAR_FILTER:
			for (u32 i = 0; i < video::MATERIAL_MAX_TEXTURES; ++i)
				m.TextureLayer[i].TrilinearFilter = on;
			break;
		case LF_ANISOTROPIC_FILTER:
			// The anisotropic flag is a maximum degree now; "on" is the engine's own 0xFF
			// (the driver's highest), as its flag setter writes it.
			for (u32 i = 0; i < video::MATERIAL_MAX_TEXTURES; ++i)
				m.TextureLayer[i].AnisotropicFilter = on ? 0xFF : 0;
			break;
		case LF_FOG_ENABLE:
			m.FogEnable = on;
			break;
		case LF_NORMALIZE_NORMALS:
			m.NormalizeNormals = on;
			break;
		default:
			break;
		}
	}

	//! The child-walk cursor is a 32-bit number on every platform (a list entry's address would
	//! not fit on 64-bit): the 1-based index of the next entry, 0 past the end.
	scene::ISceneNode* childAt(scene::ISceneNode* parent, int position)
	{
		if (position <= 0)
			return nullptr;
		const core::list<scene::ISceneNode*>& children = parent->getChildren();
		int index = 1;
		for (core::list<scene::ISceneNode*>::ConstIterator it = children.begin();
		     it != children.end(); ++it, ++index)
			if (index == position)
				return *it;
		return nullptr;
	}
} // namespace

extern "C" {
// ---- hierarchy, id, name, debug data -------------------------------------------------

QEL_API QEL_HANDLE QEL_CALL QelGetNodeParent(QEL_HANDLE n)
{
	return qel::guard(__func__, [&] { return qel::handle(qel::node(n)->getParent()); });
}

QEL_API void QEL_CALL QelSetNodeParent(QEL_HANDLE n, QEL_HANDLE parent)
{
	qel::guard(__func__, [&] {
		scene::ISceneNode* target = qel::node(n);
		// Parent 0 takes the node out of the scene, with what the library holds on it.
		if (scene::ISceneNode* above = qel::node(parent, qel::OPTIONAL))
			qel::adopt(above, target);
		else
			qel::removeNode(target);
	});
}

QEL_API void QEL_CALL QelAddChildToParent(QEL_HANDLE child, QEL_HANDLE parent)
{
	qel::guard(__func__, [&] { qel::adopt(qel::node(parent), qel::node(child)); });
}

QEL_API int QEL_CALL QelGetNodeID(QEL_HANDLE n)
{
	return qel::guard(__func__, [&] { return qel::node(n)->getID(); });
}

QEL_API void QEL_CALL QelSetNodeID(QEL_HANDLE n, int id)
{
	qel::guard(__func__, [&] { qel::node(n)->setID(id); });
}

QEL_API const char* QEL_CALL QelGetNodeName(QEL_HANDLE n)
{
	return qel::guard(__func__, "", [&] { return qel::node(n)->getName(); });
}

QEL_API void QEL_CALL QelSetNodeName(QEL_HANDLE n, const char* name)
{
	qel::guard(__func__, [&] { qel::node(n)->setName(name ? name : ""); });
}

QEL_API void QEL_CALL QelDebugDataVisible(QEL_HANDLE n, int state)
{
	qel::guard(__func__, [&] { qel::node(n)->setDebugDataVisible(static_cast<u32>(state)); });
}

// ---- materials ----------------------------------------------------------------------

QEL_API int QEL_CALL QelGetMaterialCount(QEL_HANDLE n)
{
	return qel::guard(__func__, [&] { return static_cast<int>(qel::node(n)->getMaterialCount()); });
}

QEL_API QEL_HANDLE QEL_CALL QelGetMaterial(QEL_HANDLE n, int index)
{
	return qel::guard(__func__, [&] {
		scene::ISceneNode* target = qel::node(n);
		// The engine answers an index past the end with a shared scratch material.
		const int material =
		    qel::index(index, static_cast<int>(target->getMaterialCount()), "material");
		return qel::handle(&target->getMaterial(static_cast<u32>(material)), target);
	});
}

QEL_API void QEL_CALL QelSetNodeMaterialTexture(QEL_HANDLE n, QEL_HANDLE texture, int layer)
{
	qel::guard(__func__, [&] {
		scene::ISceneNode* target = qel::node(n);
		video::ITexture* t = qel::texture(texture, qel::OPTIONAL);
		if (static_cast<u32>(layer) >= video::MATERIAL_MAX_TEXTURES)
			return;
		for (u32 i = 0; i < target->getMaterialCount(); ++i)
			target->getMaterial(i).TextureLayer[layer].Texture = t;
	});
}

QEL_API void QEL_CALL QelSetNodeMaterialFlag(QEL_HANDLE n, int flag, int value)
{
	qel::guard(__func__, [&] {
		scene::ISceneNode* target = qel::node(n);
		const bool on = qel::flag(value);
		// Past the 1.4.2 table, so that its numbers (and the ones it left empty) keep their
		// meaning; on is the engine's own flag value, additive blending.
		if (flag == QEL_EMF_BLEND_OPERATION)
		{
			for (u32 i = 0; i < target->getMaterialCount(); ++i)
				target->getMaterial(i).BlendOperation = on ? video::EBO_ADD : video::EBO_NONE;
			return;
		}
		const u32 legacyFlag = qel::entry(flagTable, flag, "material flag (QEL_MATERIAL_FLAGS)");
		for (u32 i = 0; i < target->getMaterialCount(); ++i)
			setField(target->getMaterial(i), legacyFlag, on);
	});
}

QEL_API void QEL_CALL QelSetNodeMaterialType(QEL_HANDLE n, int type)
{
	qel::guard(__func__, [&] {
		scene::ISceneNode* target = qel::node(n);
		for (u32 i = 0; i < target->getMaterialCount(); ++i)
			target->getMaterial(i).MaterialType = static_cast<video::E_MATERIAL_TYPE>(type);
	});
}

// ---- placement ----------------------------------------------------------------------

QEL_API void QEL_CALL QelSetNodePosition(QEL_HANDLE n, float x, float y, float z)
{
	qel::guard(__func__, [&] { qel::node(n)->setPosition(core::vector3df(x, y, z)); });
}

QEL_API void QEL_CALL QelSetNodeRotation(QEL_HANDLE n, float x, float y, float z)
{
	qel::guard(__func__, [&] { qel::node(n)->setRotation(core::vector3df(x, y, z)); });
}

QEL_API void QEL_CALL QelSetNodeScale(QEL_HANDLE n, float x, float y, float z)
{
	qel::guard(__func__, [&] { qel::node(n)->setScale(core::vector3df(x, y, z)); });
}

QEL_API void QEL_CALL QelGetNodePosition(QEL_HANDLE n, float* x, float* y, float* z)
{
	qel::guard(__func__, [&] {
		const core::vector3df v = qel::node(n)->getPosition();
		qel::store(x, v.X), qel::store(y, v.Y), qel::store(z, v.Z);
	});
}

QEL_API void QEL_CALL QelGetNodeAbsolutePosition(QEL_HANDLE n, float* x, float* y, float* z)
{
	qel::guard(__func__, [&] {
		const core::vector3df v = qel::node(n)->getAbsolutePosition();
		qel::store(x, v.X), qel::store(y, v.Y), qel::store(z, v.Z);
	});
}

QEL_API void QEL_CALL QelGetNodeRotation(QEL_HANDLE n, float* x, float* y, float* z)
{
	qel::guard(__func__, [&] {
		const core::vector3df v = qel::node(n)->getRotation();
		qel::store(x, v.X), qel::store(y, v.Y), qel::store(z, v.Z);
	});
}

// ---- joints and shadows -------------------------------------------------------------

QEL_API QEL_HANDLE QEL_CALL QelGetJointNode(QEL_HANDLE n, const char* joint)
{
	return qel::guard(__func__, [&] {
		return qel::handle(qel::node<scene::IAnimatedMeshSceneNode>(n)->getJointNode(
		    qel::need(joint, "joint name")));
	});
}

// The per-format joint lookups are gone: one lookup serves every skinned format.
QEL_API QEL_HANDLE QEL_CALL QelGetMS3DJointNode(QEL_HANDLE n, const char* joint)
{
	return qel::guard(__func__, [&] {
		return qel::handle(qel::node<scene::IAnimatedMeshSceneNode>(n)->getJointNode(
		    qel::need(joint, "joint name")));
	});
}

QEL_API QEL_HANDLE QEL_CALL QelGetDirectXJointNode(QEL_HANDLE n, const char* joint)
{
	return qel::guard(__func__, [&] {
		return qel::handle(qel::node<scene::IAnimatedMeshSceneNode>(n)->getJointNode(
		    qel::need(joint, "joint name")));
	});
}

QEL_API QEL_HANDLE QEL_CALL QelAddNodeShadow(QEL_HANDLE n)
{
	// Explicit values: the engine's default infinity is no longer 10000.
	return qel::guard(__func__, [&] {
		return qel::handle(qel::node<scene::IAnimatedMeshSceneNode>(n)->addShadowVolumeSceneNode(
		    nullptr, -1, true, 10000.0f));
	});
}

// ---- visibility and removal ---------------------------------------------------------

QEL_API void QEL_CALL QelSetNodeVisibility(QEL_HANDLE n, int visible)
{
	qel::guard(__func__, [&] { qel::node(n)->setVisible(qel::flag(visible)); });
}

QEL_API void QEL_CALL QelRemoveNode(QEL_HANDLE n)
{
	qel::guard(__func__, [&] { qel::removeNode(qel::node(n)); });
}

QEL_API void QEL_CALL QelRemoveAllNodes(void)
{
	qel::guard(__func__, [&] {
		qel::nodesLeaving(nullptr);
		for (scene::ISceneNode* child : qel::engine.smgr->getRootSceneNode()->getChildren())
			qel::forgetTree(child);
		qel::engine.smgr->clear();
	});
}

// ---- child walk ---------------------------------------------------------------------

QEL_API QEL_HANDLE QEL_CALL QelGetNodeFirstChild(QEL_HANDLE n, int* position)
{
	return qel::guard(__func__, [&] {
		scene::ISceneNode* first = childAt(qel::node(n), 1);
		qel::store(position, first ? 1 : 0);
		return qel::handle(first);
	});
}

QEL_API QEL_HANDLE QEL_CALL QelGetNodeNextChild(QEL_HANDLE n, int* position)
{
	return qel::guard(__func__, [&]() -> QEL_HANDLE {
		scene::ISceneNode* parent = qel::node(n);
		int& at = *qel::need(position, "position");
		scene::ISceneNode* child = childAt(parent, at);
		if (!child)
		{
			at = 0;
			return 0;
		}
		at = childAt(parent, at + 1) ? at + 1 : 0;
		return qel::handle(child);
	});
}

QEL_API int QEL_CALL QelIsNodeLastChild(QEL_HANDLE n, const int* position)
{
	(void)n;
	return qel::guard(__func__, 1, [&] { return *qel::need(position, "position") == 0 ? 1 : 0; });
}
}
