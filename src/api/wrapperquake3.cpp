// Quake 3 levels beyond their geometry: the entity list (class names and key-value pairs) and
// the item meshes drawn by shader scene nodes.
#include "core/qelglobals.h"
#include "core/qelglue.h"

#include <IMeshManipulator.h>
#include <IQ3LevelMesh.h>
#include <SMesh.h>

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
	//! The loader for the level's parameter file, the one that reads ".cfg" beside ".bsp".
	scene::IMeshLoader* levelLoader()
	{
		for (u32 i = 0; i < qel::engine.smgr->getMeshLoaderCount(); ++i)
		{
			scene::IMeshLoader* loader = qel::engine.smgr->getMeshLoader(i);
			if (loader->isALoadableFileExtension("level.cfg") &&
			    loader->isALoadableFileExtension("level.bsp"))
				return loader;
		}
		qel::refuse("the engine has no Quake 3 level loader");
	}

	//! A solid buffer (not a "trans" shader, unless it makes metal steps) as its own collision
	//! group, added to the combination.
	void collide(scene::IMeshBuffer* buffer, const scene::quake3::IShader* shader,
	             scene::IMetaTriangleSelector* combined)
	{
		if (shader)
		{
			const scene::quake3::SVarGroup* group = shader->getGroup(1);
			if (group && group->isDefined("surfaceparm", "trans") &&
			    !group->isDefined("surfaceparm", "metalsteps"))
				return;
		}
		scene::SMesh single;
		single.addMeshBuffer(buffer);
		scene::ITriangleSelector* selector =
		    qel::engine.smgr->createTriangleSelector(&single, nullptr);
		combined->addTriangleSelector(selector);
		selector->drop();
	}

	//! A buffer the engine has no shader for, shown as it is: a mesh node of a copy with two
	//! texture coordinates, its missing layers filled with the loader's blue and red images so
	//! that they are seen. Never culled, as the level's own geometry.
	scene::ISceneNode* plainNode(scene::IMeshBuffer* buffer, scene::ISceneNode* parent, s32 id)
	{
		scene::SMesh* single = new scene::SMesh();
		single->addMeshBuffer(buffer);
		video::SMaterial& material = buffer->getMaterial();
		if (!material.getTexture(0))
			material.setTexture(0, qel::engine.driver->getTexture("$blueimage"));
		if (!material.getTexture(1))
			material.setTexture(1, qel::engine.driver->getTexture("$redimage"));
		scene::IMesh* copy = qel::engine.smgr->getMeshManipulator()->createMeshWith2TCoords(single);
		single->drop();
		scene::IMeshSceneNode* node = qel::engine.smgr->addMeshSceneNode(copy, parent, id);
		copy->drop();
		node->setAutomaticCulling(scene::EAC_OFF);
		return node;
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

QEL_API int QEL_CALL QelSetQuake3LoadParameters(int lightmapMaterial, int modulate, int filter,
                                                int patchTesselation, int loadAllShaders,
                                                int mergeShaderBuffers, int cleanUnresolved)
{
	return qel::guard(__func__, 0, [&] {
		scene::quake3::Q3LevelLoadParameter parameters;
		parameters.defaultLightMapMaterial = static_cast<video::E_MATERIAL_TYPE>(
		    qel::index(lightmapMaterial, video::EMT_ONETEXTURE_BLEND + 1, "material type"));
		if (modulate != 1 && modulate != 2 && modulate != 4)
			qel::refuse("modulate %d is none of 1, 2, 4", modulate);
		parameters.defaultModulate = static_cast<video::E_MODULATE_FUNC>(modulate);
		// The header's filter flags (QEL_EMF_BILINEAR_FILTER to QEL_EMF_ANISOTROPIC_FILTER).
		const video::E_MATERIAL_FLAG filters[] = {
		    video::EMF_BILINEAR_FILTER, video::EMF_TRILINEAR_FILTER, video::EMF_ANISOTROPIC_FILTER};
		parameters.defaultFilter = qel::entry(filters, filter - QEL_EMF_BILINEAR_FILTER,
		                                      "texture filter (QEL_EMF_..._FILTER)");
		if (patchTesselation < 1 || patchTesselation > 64)
			qel::refuse("patch tesselation %d is outside 1 to 64", patchTesselation);
		parameters.patchTesselation = patchTesselation;
		parameters.loadAllShaders = qel::flag(loadAllShaders);
		parameters.mergeShaderBuffer = qel::flag(mergeShaderBuffers);
		parameters.cleanUnResolvedMeshes = qel::flag(cleanUnresolved);
		// The loader takes them as the bytes of a ".cfg" file and keeps them for the levels it
		// loads next; handed straight to it, no mesh is looked for and none is cached.
		io::IReadFile* file = qel::engine.device->getFileSystem()->createMemoryReadFile(
		    &parameters, sizeof(parameters), "levelparameter.cfg", false);
		levelLoader()->createMesh(file);
		file->drop();
		return 1;
	});
}

QEL_API int QEL_CALL QelAddQuake3PartNodes(QEL_HANDLE mesh, int part, QEL_HANDLE parent,
                                           QEL_HANDLE combined, int labels, QEL_HANDLE font)
{
	return qel::guard(__func__, 0, [&] {
		scene::IQ3LevelMesh* q3 = level(mesh);
		if (part != QEL_Q3_ITEMS && part != QEL_Q3_FOG && part != QEL_Q3_UNRESOLVED)
			qel::refuse("part %d is none of QEL_Q3_ITEMS, QEL_Q3_FOG, QEL_Q3_UNRESOLVED", part);
		scene::ISceneNode* under = qel::node(parent, qel::OPTIONAL);
		scene::IMetaTriangleSelector* world = combined ? qel::combination(combined) : nullptr;
		gui::IGUIFont* labelFont = font ? qel::font(font) : nullptr;
		// The missing layers' stand-ins, made by the loader's own texture names.
		scene::quake3::tTexArray made;
		u32 at = 0;
		scene::quake3::getTextures(made, "$redimage $blueimage $whiteimage $checkerimage", at,
		                           qel::engine.device->getFileSystem(), qel::engine.driver);
		scene::IMesh* buffers = q3->getMesh(static_cast<scene::quake3::eQ3MeshIndex>(part));
		int added = 0;
		s32 id = 0;
		for (u32 i = 0; buffers && i < buffers->getMeshBufferCount(); ++i)
		{
			scene::IMeshBuffer* buffer = buffers->getMeshBuffer(i);
			const scene::quake3::IShader* shader =
			    q3->getShader(static_cast<s32>(buffer->getMaterial().MaterialTypeParam2));
			scene::ISceneNode* node = nullptr;
			if (shader)
			{
				node = qel::engine.smgr->addQuake3SceneNode(buffer, shader, under, id);
				node->setAutomaticCulling(scene::EAC_FRUSTUM_BOX);
			}
			else
				node = plainNode(buffer, under, id);
			++id;
			++added;
			if (qel::flag(labels))
			{
				// "name:id", as the explorer labels them.
				core::stringw text(node->getName());
				text += L":";
				text += core::stringw(node->getID());
				qel::engine.smgr->addBillboardTextSceneNode(labelFont, text.c_str(), node,
				                                            core::dimension2df(80, 8),
				                                            core::vector3df(0, 10, 0), id++);
			}
			if (world)
				collide(buffer, shader, world);
		}
		return added;
	});
}
}
