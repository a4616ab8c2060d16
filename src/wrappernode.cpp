// Operations on any scene node: hierarchy, id and name, debug data, materials, placement,
// joints, shadows, visibility, removal and the child walk.
#include "qelglobals.h"
#include "qelglue.h"

using namespace irr;

namespace
{
	scene::ISceneNode* node(QEL_HANDLE handle)
	{
		return qel::object<scene::ISceneNode>(handle);
	}

	// Handles are ISceneNode addresses; the animated mesh node has it as its only, non-virtual
	// base.
	scene::IAnimatedMeshSceneNode* animatedNode(QEL_HANDLE handle)
	{
		return static_cast<scene::IAnimatedMeshSceneNode*>(node(handle));
	}

	QEL_HANDLE nodeHandle(scene::ISceneNode* n)
	{
		return qel::handle(n);
	}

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
	return nodeHandle(node(n)->getParent());
}

QEL_API void QEL_CALL QelSetNodeParent(QEL_HANDLE n, QEL_HANDLE parent)
{
	node(n)->setParent(node(parent));
}

QEL_API void QEL_CALL QelAddChildToParent(QEL_HANDLE child, QEL_HANDLE parent)
{
	node(parent)->addChild(node(child));
}

QEL_API int QEL_CALL QelGetNodeID(QEL_HANDLE n)
{
	return node(n)->getID();
}

QEL_API void QEL_CALL QelSetNodeID(QEL_HANDLE n, int id)
{
	node(n)->setID(id);
}

QEL_API const char* QEL_CALL QelGetNodeName(QEL_HANDLE n)
{
	return node(n)->getName();
}

QEL_API void QEL_CALL QelSetNodeName(QEL_HANDLE n, const char* name)
{
	node(n)->setName(name ? name : "");
}

QEL_API void QEL_CALL QelDebugDataVisible(QEL_HANDLE n, int state)
{
	node(n)->setDebugDataVisible(static_cast<u32>(state));
}

// ---- materials ----------------------------------------------------------------------

QEL_API int QEL_CALL QelGetMaterialCount(QEL_HANDLE n)
{
	return static_cast<int>(node(n)->getMaterialCount());
}

QEL_API QEL_HANDLE QEL_CALL QelGetMaterial(QEL_HANDLE n, int index)
{
	return qel::handle(&node(n)->getMaterial(static_cast<u32>(index)));
}

QEL_API void QEL_CALL QelSetNodeMaterialTexture(QEL_HANDLE n, QEL_HANDLE texture, int layer)
{
	if (static_cast<u32>(layer) >= video::MATERIAL_MAX_TEXTURES)
		return;
	scene::ISceneNode* target = node(n);
	for (u32 i = 0; i < target->getMaterialCount(); ++i)
		target->getMaterial(i).TextureLayer[layer].Texture = qel::object<video::ITexture>(texture);
}

QEL_API void QEL_CALL QelSetNodeMaterialFlag(QEL_HANDLE n, int flag, int value)
{
	if (static_cast<u32>(flag) >= sizeof(flagTable) / sizeof(flagTable[0]))
		return;
	const u32 legacyFlag = flagTable[flag];
	const bool on = qel::flag(value);
	scene::ISceneNode* target = node(n);
	for (u32 i = 0; i < target->getMaterialCount(); ++i)
		setField(target->getMaterial(i), legacyFlag, on);
}

QEL_API void QEL_CALL QelSetNodeMaterialType(QEL_HANDLE n, int type)
{
	scene::ISceneNode* target = node(n);
	for (u32 i = 0; i < target->getMaterialCount(); ++i)
		target->getMaterial(i).MaterialType = static_cast<video::E_MATERIAL_TYPE>(type);
}

// ---- placement ----------------------------------------------------------------------

QEL_API void QEL_CALL QelSetNodePosition(QEL_HANDLE n, float x, float y, float z)
{
	node(n)->setPosition(core::vector3df(x, y, z));
}

QEL_API void QEL_CALL QelSetNodeRotation(QEL_HANDLE n, float x, float y, float z)
{
	node(n)->setRotation(core::vector3df(x, y, z));
}

QEL_API void QEL_CALL QelSetNodeScale(QEL_HANDLE n, float x, float y, float z)
{
	node(n)->setScale(core::vector3df(x, y, z));
}

QEL_API void QEL_CALL QelGetNodePosition(QEL_HANDLE n, float* x, float* y, float* z)
{
	const core::vector3df v = node(n)->getPosition();
	*x = v.X;
	*y = v.Y;
	*z = v.Z;
}

QEL_API void QEL_CALL QelGetNodeAbsolutePosition(QEL_HANDLE n, float* x, float* y, float* z)
{
	const core::vector3df v = node(n)->getAbsolutePosition();
	*x = v.X;
	*y = v.Y;
	*z = v.Z;
}

QEL_API void QEL_CALL QelGetNodeRotation(QEL_HANDLE n, float* x, float* y, float* z)
{
	const core::vector3df v = node(n)->getRotation();
	*x = v.X;
	*y = v.Y;
	*z = v.Z;
}

// ---- joints and shadows -------------------------------------------------------------

QEL_API QEL_HANDLE QEL_CALL QelGetJointNode(QEL_HANDLE n, const char* joint)
{
	return nodeHandle(animatedNode(n)->getJointNode(joint));
}

// The per-format joint lookups are gone: one lookup serves every skinned format.
QEL_API QEL_HANDLE QEL_CALL QelGetMS3DJointNode(QEL_HANDLE n, const char* joint)
{
	return nodeHandle(animatedNode(n)->getJointNode(joint));
}

QEL_API QEL_HANDLE QEL_CALL QelGetDirectXJointNode(QEL_HANDLE n, const char* joint)
{
	return nodeHandle(animatedNode(n)->getJointNode(joint));
}

QEL_API QEL_HANDLE QEL_CALL QelAddNodeShadow(QEL_HANDLE n)
{
	// Explicit values: the engine's default infinity is no longer 10000.
	return nodeHandle(animatedNode(n)->addShadowVolumeSceneNode(nullptr, -1, true, 10000.0f));
}

// ---- visibility and removal ---------------------------------------------------------

QEL_API void QEL_CALL QelSetNodeVisibility(QEL_HANDLE n, int visible)
{
	node(n)->setVisible(qel::flag(visible));
}

QEL_API void QEL_CALL QelRemoveNode(QEL_HANDLE n)
{
	node(n)->remove();
}

QEL_API void QEL_CALL QelRemoveAllNodes(void)
{
	smgr->clear();
}

// ---- child walk ---------------------------------------------------------------------

QEL_API QEL_HANDLE QEL_CALL QelGetNodeFirstChild(QEL_HANDLE n, int* position)
{
	scene::ISceneNode* first = childAt(node(n), 1);
	*position = first ? 1 : 0;
	return nodeHandle(first);
}

QEL_API QEL_HANDLE QEL_CALL QelGetNodeNextChild(QEL_HANDLE n, int* position)
{
	scene::ISceneNode* parent = node(n);
	scene::ISceneNode* child = childAt(parent, *position);
	if (!child)
	{
		*position = 0;
		return 0;
	}
	*position = childAt(parent, *position + 1) ? *position + 1 : 0;
	return nodeHandle(child);
}

QEL_API int QEL_CALL QelIsNodeLastChild(QEL_HANDLE n, const int* position)
{
	(void)n;
	return *position == 0 ? 1 : 0;
}
}
