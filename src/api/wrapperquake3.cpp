// Quake 3 levels beyond their geometry: the entity list (class names and key-value pairs) and
// the item meshes drawn by shader scene nodes.
#include "core/qelglobals.h"
#include "core/qelglue.h"

#include <IQ3LevelMesh.h>

using namespace irr;

namespace
{
	//! The level behind a mesh handle; refused for meshes of other formats.
	scene::IQ3LevelMesh* level(QEL_HANDLE mesh)
	{
		scene::IAnimatedMesh* m = qel::mesh(mesh);
		if (m->getMeshType() != scene::EAMT_BSP)
			qel::refuse("the mesh is not a Quake 3 level (.bsp)");
		return static_cast<scene::IQ3LevelMesh*>(m);
	}

	//! The level's entities in the order the engine's own search leaves them: sorted by class
	//! name (a sort the engine does on first search, so numbers are the same either way).
	scene::quake3::tQ3EntityList& entities(QEL_HANDLE mesh)
	{
		scene::quake3::tQ3EntityList& list = level(mesh)->getEntityList();
		list.sort();
		return list;
	}

	const scene::quake3::IEntity& entity(QEL_HANDLE mesh, int index)
	{
		scene::quake3::tQ3EntityList& list = entities(mesh);
		if (index < 0 || static_cast<u32>(index) >= list.size())
			qel::refuse("there is no entity %d (%u in the level)", index, list.size());
		return list[static_cast<u32>(index)];
	}

	//! The entity's value for the key: its key-value pairs are its group 1, as the engine's
	//! loader stores them; "" when it has none.
	const core::stringc& value(const scene::quake3::IEntity& e, const char* key)
	{
		static const core::stringc none;
		const scene::quake3::SVarGroup* group = e.getGroup(1);
		return group ? group->get(key) : none;
	}
} // namespace

extern "C" {
QEL_API int QEL_CALL QelGetQuake3EntityCount(QEL_HANDLE mesh)
{
	return qel::guard(__func__, 0, [&] { return static_cast<int>(entities(mesh).size()); });
}

QEL_API const char* QEL_CALL QelGetQuake3EntityClassName(QEL_HANDLE mesh, int index)
{
	return qel::guard(__func__, static_cast<const char*>(""),
	                  [&] { return entity(mesh, index).name.c_str(); });
}

QEL_API const char* QEL_CALL QelGetQuake3EntityValue(QEL_HANDLE mesh, int index, const char* key)
{
	return qel::guard(__func__, static_cast<const char*>(""), [&] {
		const scene::quake3::IEntity& e = entity(mesh, index);
		return value(e, qel::need(key, "key")).c_str();
	});
}

QEL_API int QEL_CALL QelGetQuake3EntityOrigin(QEL_HANDLE mesh, int index, QEL_VECTOR* origin)
{
	return qel::guard(__func__, 0, [&] {
		qel::need(origin, "origin");
		const core::stringc& text = value(entity(mesh, index), "origin");
		if (text.empty())
			return 0; // an entity without a place, such as the world
		u32 at = 0;
		// Quake's z is up: the engine's parser swaps it into y, as the level's geometry is.
		qel::store(origin, scene::quake3::getAsVector3df(text, at));
		return 1;
	});
}

QEL_API float QEL_CALL QelGetQuake3EntityAngle(QEL_HANDLE mesh, int index)
{
	return qel::guard(__func__, 0.0f, [&] {
		u32 at = 0;
		return scene::quake3::getAsFloat(value(entity(mesh, index), "angle"), at);
	});
}

QEL_API int QEL_CALL QelAddQuake3ShaderNodes(QEL_HANDLE mesh, QEL_HANDLE parent)
{
	return qel::guard(__func__, 0, [&] {
		scene::IQ3LevelMesh* q3 = level(mesh);
		scene::ISceneNode* under = qel::node(parent, qel::OPTIONAL);
		const scene::IMesh* items = q3->getMesh(scene::quake3::E_Q3_MESH_ITEMS);
		int added = 0;
		for (u32 i = 0; items && i < items->getMeshBufferCount(); ++i)
		{
			// The loader keeps each item's shader number in its material.
			const scene::IMeshBuffer* buffer = items->getMeshBuffer(i);
			const scene::quake3::IShader* shader =
			    q3->getShader(static_cast<u32>(buffer->getMaterial().MaterialTypeParam2));
			if (shader && qel::engine.smgr->addQuake3SceneNode(buffer, shader, under))
				++added;
		}
		return added;
	});
}
}
