#include "core/qelglue.h"
#include "core/qelerror.h"
#include "nodes/CNodeHoldingEmitter.h"
#include "nodes/CNodeTriangleSelector.h"
#include "nodes/CPointerTable.h"
#include "qelbind/CGrassPatchSceneNode.h"
#include "qelbind/CTerrainTileSceneNode.h"

#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <new>
#include <unordered_map>
#include <vector>

using namespace irr;

namespace qel
{
	Wide::Wide(const QEL_WCHAR* text) : Text(Local), Length(0)
	{
		Local[0] = 0;
		if (!text)
			return;
		// One pass to size the output: UTF-16 never needs more wide characters than units, so a
		// long text costs one allocation and the conversion stays linear.
		const QEL_WCHAR* end = text;
		while (*end)
			++end;
		const size_t units = static_cast<size_t>(end - text);
		if (units >= LocalCapacity)
			Text = new wchar_t[units + 1];

		static_assert(sizeof(wchar_t) == 4 || sizeof(wchar_t) == 2, "unexpected wchar_t");
		// A pair becomes one code point where wchar_t is 32-bit and stays a pair where it is
		// UTF-16 (Windows); a lone surrogate becomes U+FFFD on both.
		const char32_t replacement = 0xFFFD;
		wchar_t* out = Text;
		for (const QEL_WCHAR* p = text; p != end; ++p)
		{
			const char32_t unit = *p;
			if (unit < 0xD800 || unit > 0xDFFF)
				*out++ = static_cast<wchar_t>(unit);
			else if (unit <= 0xDBFF && p + 1 != end && p[1] >= 0xDC00 && p[1] <= 0xDFFF)
			{
				if (sizeof(wchar_t) == 2)
				{
					*out++ = static_cast<wchar_t>(unit);
					*out++ = static_cast<wchar_t>(p[1]);
				}
				else
					*out++ = static_cast<wchar_t>(0x10000 + ((unit - 0xD800) << 10) +
					                              (static_cast<char32_t>(p[1]) - 0xDC00));
				++p;
			}
			else
				*out++ = static_cast<wchar_t>(replacement);
		}
		*out = 0;
		Length = static_cast<irr::u32>(out - Text);
	}

	Wide::~Wide()
	{
		if (Text != Local)
			delete[] Text;
	}

	// ---- refusals ------------------------------------------------------------------------

	void refuse(const char* format, ...)
	{
		SRefusal refusal;
		va_list arguments;
		va_start(arguments, format);
		std::vsnprintf(refusal.Text, sizeof(refusal.Text), format, arguments);
		va_end(arguments);
		throw refusal;
	}

	void log(const char* function, const char* text)
	{
		char line[320];
		std::snprintf(line, sizeof(line), "%s: %s", function, text);
		// The one sink: the thread's last error, the count, and the callback or default output.
		refusalLine(line);
	}

	int index(int value, int count, const char* what)
	{
		if (value < 0 || value >= count)
			refuse("%s %d is out of range (0 to %d)", what, value, count - 1);
		return value;
	}

	void logRefusedEntry(const char* function)
	{
		if (!qel::engine.device)
			log(function, "no device (QelStart has not succeeded)");
		else
			log(function, "called from a thread other than the one that called QelStart");
	}

	void logException(const char* function) noexcept
	{
		try
		{
			throw;
		}
		catch (const SRefusal& refusal)
		{
			log(function, refusal.Text);
		}
		catch (const std::bad_alloc&)
		{
			log(function, "out of memory");
		}
		catch (const std::exception& error)
		{
			log(function, error.what());
		}
		catch (...)
		{
			log(function, "unexpected exception");
		}
	}

	const char* file(const char* name, const char* what)
	{
		need(name, what);
		std::error_code error;
		if (std::filesystem::is_directory(name, error))
			refuse("%s \"%s\" is a directory", what, name);
		return name;
	}

	void size(int width, int height, u32 limit, const char* what)
	{
		if (width <= 0)
			refuse("width %d is not a %s size", width, what);
		if (height <= 0)
			refuse("height %d is not a %s size", height, what);
		if (static_cast<u32>(width) > limit || static_cast<u32>(height) > limit)
			refuse("%d x %d is beyond the largest %s size (%u)", width, height, what, limit);
	}

	// ---- checked handles -----------------------------------------------------------------

	bool checkHandles = false;

	namespace
	{
		const char* const kindNames[EHK_COUNT] = {
		    "node",     "mesh",        "texture",         "image",    "material",
		    "font",     "GUI element", "collision group", "animator", "emitter",
		    "affector", "tree node",   "sound",           "voice",    "sprite bank"};

		struct SRecord
		{
			EHandleKind Kind;
			IReferenceCounted* Object; // the reference the registry holds (a material: its node)
		};

		//! The records by handle, in one flat table: forgetting a node reads one slot and
		//! frees nothing, however many handles are out.
		scene::CPointerTable<SRecord>& records()
		{
			static scene::CPointerTable<SRecord> table;
			return table;
		}

		const void* key(QEL_HANDLE handle)
		{
			return reinterpret_cast<const void*>(handle);
		}

		//! The material handles recorded for each node, so that a node leaving reaches its own
		//! materials without a walk over every record.
		std::unordered_multimap<const IReferenceCounted*, QEL_HANDLE>& materials()
		{
			static std::unordered_multimap<const IReferenceCounted*, QEL_HANDLE> map;
			return map;
		}

		//! Takes the handle's record (a copy of it) out; returns the reference it held, for the
		//! caller to drop.
		IReferenceCounted* unrecord(QEL_HANDLE handle, SRecord record)
		{
			if (record.Kind == EHK_MATERIAL && record.Object)
			{
				auto range = materials().equal_range(record.Object);
				for (auto m = range.first; m != range.second; ++m)
					if (m->second == handle)
					{
						materials().erase(m);
						break;
					}
			}
			records().erase(key(handle));
			return record.Object;
		}

		void release(QEL_HANDLE handle, SRecord record)
		{
			if (IReferenceCounted* object = unrecord(handle, record))
				object->drop();
		}
	} // namespace

	const char* kindName(EHandleKind kind)
	{
		return kind < EHK_COUNT ? kindNames[kind] : "object";
	}

	void record(QEL_HANDLE handle, EHandleKind kind, IReferenceCounted* object,
	            IReferenceCounted* owner)
	{
		IReferenceCounted* held = object ? object : owner;
		if (SRecord* found = records().find(key(handle)))
		{
			if (found->Kind == kind)
				return;
			release(handle, *found); // the address serves another kind now
		}
		if (held)
			held->grab();
		records().insert(key(handle), SRecord{kind, held});
		if (kind == EHK_MATERIAL && held)
			materials().emplace(held, handle);
	}

	void verify(QEL_HANDLE handle, EHandleKind kind)
	{
		const unsigned long long h = handle;
		SRecord* found = records().find(key(handle));
		if (!found)
			refuse("%s handle %#llx was never issued or has been removed", kindName(kind), h);
		if (found->Kind != kind)
			refuse("handle %#llx is a %s, not a %s", h, kindName(found->Kind), kindName(kind));
		// Only the registry's own reference is left: the object has ended for everyone else.
		if (found->Object && found->Object->getReferenceCount() <= 1)
		{
			release(handle, *found);
			refuse("%s handle %#llx has ended", kindName(kind), h);
		}
	}

	void forget(QEL_HANDLE handle)
	{
		if (SRecord* found = records().find(key(handle)))
			release(handle, *found);
	}

	void forgetTree(scene::ISceneNode* node)
	{
		if (!checkHandles || !node)
			return;
		// Through the subtree's own records: the cost is the subtree's, not the registry's.
		std::vector<IReferenceCounted*> held;
		std::vector<scene::ISceneNode*> open{node};
		while (!open.empty())
		{
			scene::ISceneNode* n = open.back();
			open.pop_back();
			for (scene::ISceneNode* child : n->getChildren())
				open.push_back(child);
			const QEL_HANDLE handle = reinterpret_cast<QEL_HANDLE>(n);
			SRecord* found = records().find(key(handle));
			if (found && found->Kind == EHK_NODE)
				held.push_back(unrecord(handle, *found));
			for (auto m = materials().find(n); m != materials().end(); m = materials().find(n))
			{
				const QEL_HANDLE material = m->second;
				if (SRecord* record = records().find(key(material)))
					held.push_back(unrecord(material, *record));
				else
					materials().erase(m);
			}
		}
		// Dropped only after the walk: a drop may end a node whose children are still listed.
		for (IReferenceCounted* object : held)
			if (object)
				object->drop();
	}

	void forgetAll()
	{
		std::vector<IReferenceCounted*> held;
		records().forEach([&](const void*, SRecord& record) { held.push_back(record.Object); });
		records().clear();
		materials().clear();
		for (IReferenceCounted* object : held)
			if (object)
				object->drop();
	}

	scene::IMetaTriangleSelector* combination(QEL_HANDLE h)
	{
		scene::ITriangleSelector* s = selector(h);
		scene::IMetaTriangleSelector* meta = dynamic_cast<scene::IMetaTriangleSelector*>(s);
		if (!meta)
			refuse("handle %#llx is not a combined collision group",
			       static_cast<unsigned long long>(h));
		return meta;
	}

	scene::IMesh* frame(QEL_HANDLE h, int frame)
	{
		scene::IAnimatedMesh* animated = mesh(h);
		// A static mesh indexes its frames unchecked: a frame past them reads past the array.
		if (frame < 0 || static_cast<u32>(frame) >= animated->getFrameCount())
			refuse("mesh %#llx has no frame %d (it has %u)", static_cast<unsigned long long>(h),
			       frame, animated->getFrameCount());
		scene::IMesh* m = animated->getMesh(frame, 255, -1, -1);
		if (!m)
			refuse("mesh %#llx has no frame %d", static_cast<unsigned long long>(h), frame);
		return m;
	}

	scene::IMeshBuffer* firstBuffer(QEL_HANDLE h, int frameNumber)
	{
		scene::IMesh* m = frame(h, frameNumber);
		if (m->getMeshBufferCount() == 0 || !m->getMeshBuffer(0))
			refuse("mesh %#llx has no buffer", static_cast<unsigned long long>(h));
		return m->getMeshBuffer(0);
	}

	scene::ISceneNode* elementNode(QEL_HANDLE h, SRefusal& why)
	{
		if (!h)
		{
			if (!why.Text[0])
				std::snprintf(why.Text, sizeof(why.Text), "node handle 0");
			return nullptr;
		}
		if (!checkHandles)
			return reinterpret_cast<scene::ISceneNode*>(h);
		try
		{
			verify(h, EHK_NODE);
		}
		catch (const SRefusal& refusal)
		{
			if (!why.Text[0])
				why = refusal;
			return nullptr;
		}
		return reinterpret_cast<scene::ISceneNode*>(h);
	}

	// ---- lifetimes -----------------------------------------------------------------------

	namespace
	{
		std::vector<video::IImage*> images;

		void clearTexture(video::SMaterial& m, video::ITexture* texture)
		{
			for (u32 layer = 0; layer < video::MATERIAL_MAX_TEXTURES; ++layer)
				if (m.TextureLayer[layer].Texture == texture)
					m.TextureLayer[layer].Texture = nullptr;
		}

		void clearTexture(scene::IMesh* mesh, video::ITexture* texture)
		{
			if (!mesh)
				return;
			for (u32 i = 0; i < mesh->getMeshBufferCount(); ++i)
				if (scene::IMeshBuffer* buffer = mesh->getMeshBuffer(i))
					clearTexture(buffer->getMaterial(), texture);
		}

		void clearTexture(scene::ISceneNode* node, video::ITexture* texture)
		{
			for (u32 i = 0; i < node->getMaterialCount(); ++i)
				clearTexture(node->getMaterial(i), texture);
			for (scene::ISceneNode* child : node->getChildren())
				clearTexture(child, texture);
		}

	} // namespace

	scene::ITriangleSelector* nodeGroup(scene::ITriangleSelector* selector, scene::ISceneNode* node)
	{
		if (!selector)
			return nullptr;
		scene::CNodeTriangleSelector* group = new scene::CNodeTriangleSelector(selector, node);
		selector->drop();
		return group;
	}

	void nodesLeaving(scene::ISceneNode* node)
	{
		if (!node)
		{
			scene::CNodeTriangleSelector::releaseAll();
			scene::CGrassPatchSceneNode::terrainLeaving(nullptr);
		}
		// What hangs on each node is reached through the node: linear in the subtree.
		std::vector<scene::ISceneNode*> open{node ? node : qel::engine.smgr->getRootSceneNode()};
		while (!open.empty())
		{
			scene::ISceneNode* n = open.back();
			open.pop_back();
			if (node)
				scene::CNodeTriangleSelector::releaseFor(n);
			// A leaving particle system emits no more: its emitter lets go of the node it emits
			// from, which may be the system's own parent (a cycle that would keep both).
			if (n->getType() == scene::ESNT_PARTICLE_SYSTEM)
				if (auto* holding = dynamic_cast<scene::CNodeHoldingEmitter*>(
				        static_cast<scene::IParticleSystemSceneNode*>(n)->getEmitter()))
					holding->setAnimatedMeshSceneNode(nullptr);
			if (n->getType() == scene::ESNT_TERRAIN)
			{
				if (node)
					scene::CGrassPatchSceneNode::terrainLeaving(n);
				// Attached tiles hold each other: a leaving tile lets go of its neighbours.
				if (auto* tile = dynamic_cast<scene::CTerrainTileSceneNode*>(n))
					tile->detachAll();
			}
			for (scene::ISceneNode* child : n->getChildren())
				open.push_back(child);
		}
	}

	void textureLeaving(video::ITexture* texture)
	{
		if (!texture)
			return;
		clearTexture(qel::engine.smgr->getRootSceneNode(), texture);
		// Cached meshes too: a node made from one later copies (or reads) its materials. Every
		// frame of a static animated mesh has buffers of its own.
		scene::IMeshCache* cache = qel::engine.smgr->getMeshCache();
		for (u32 i = 0; i < cache->getMeshCount(); ++i)
		{
			scene::IAnimatedMesh* mesh = cache->getMeshByIndex(i);
			if (auto* frames = dynamic_cast<scene::SAnimatedMesh*>(mesh))
				for (u32 f = 0; f < frames->Meshes.size(); ++f)
					clearTexture(frames->Meshes[f], texture);
			else
				clearTexture(mesh, texture);
		}
	}

	void imageMade(video::IImage* image)
	{
		if (image)
			images.push_back(image);
	}

	void releaseAfterDevice()
	{
		for (video::IImage* image : images)
			image->drop();
		images.clear();
	}

	//! The engine's patch sizes (QEL_TERRAIN_PATCH_SIZE); another number would make the terrain
	//! index past its patches.
	irr::scene::E_TERRAIN_PATCH_SIZE patchSize(int size)
	{
		switch (size)
		{
		case irr::scene::ETPS_9:
		case irr::scene::ETPS_17:
		case irr::scene::ETPS_33:
		case irr::scene::ETPS_65:
		case irr::scene::ETPS_129:
			return static_cast<irr::scene::E_TERRAIN_PATCH_SIZE>(size);
		default:
			refuse("%d is not a patch size (9, 17, 33, 65 or 129)", size);
		}
	}
} // namespace qel
