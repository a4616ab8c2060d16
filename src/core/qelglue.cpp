#include "core/qelglue.h"
#include "nodes/CNodeTriangleSelector.h"

#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <new>
#include <unordered_map>
#include <unordered_set>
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
		// The polling receiver marks every event handled, log lines too: with it in place the
		// line is printed here, as the logger would have.
		if (qel::engine.device && qel::engine.device->getLogger() &&
		    qel::engine.device->getEventReceiver() != &qel::engine.receiver)
			qel::engine.device->getLogger()->log(line, ELL_ERROR);
		else if (qel::engine.device)
		{
			std::printf("%s\n", line);
			std::fflush(stdout);
		}
		else
			std::fprintf(stderr, "%s\n", line);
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
		    "node",     "mesh",    "texture",     "image",
		    "material", "font",    "GUI element", "collision group",
		    "animator", "emitter", "affector"};

		struct SRecord
		{
			EHandleKind Kind;
			IReferenceCounted* Object; // the reference the registry holds (a material: its node)
		};

		std::unordered_map<QEL_HANDLE, SRecord>& records()
		{
			static std::unordered_map<QEL_HANDLE, SRecord> map;
			return map;
		}

		void release(std::unordered_map<QEL_HANDLE, SRecord>::iterator it)
		{
			IReferenceCounted* object = it->second.Object;
			records().erase(it);
			if (object)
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
		auto found = records().find(handle);
		if (found != records().end())
		{
			if (found->second.Kind == kind)
				return;
			release(found); // the address serves another kind now
		}
		if (held)
			held->grab();
		records().emplace(handle, SRecord{kind, held});
	}

	void verify(QEL_HANDLE handle, EHandleKind kind)
	{
		const unsigned long long h = handle;
		auto found = records().find(handle);
		if (found == records().end())
			refuse("%s handle %#llx was never issued or has been removed", kindName(kind), h);
		if (found->second.Kind != kind)
			refuse("handle %#llx is a %s, not a %s", h, kindName(found->second.Kind),
			       kindName(kind));
		// Only the registry's own reference is left: the object has ended for everyone else.
		if (found->second.Object && found->second.Object->getReferenceCount() <= 1)
		{
			release(found);
			refuse("%s handle %#llx has ended", kindName(kind), h);
		}
	}

	void forget(QEL_HANDLE handle)
	{
		auto found = records().find(handle);
		if (found != records().end())
			release(found);
	}

	void forgetTree(scene::ISceneNode* node)
	{
		if (!checkHandles || !node)
			return;
		std::vector<IReferenceCounted*> nodes;
		std::vector<scene::ISceneNode*> open{node};
		while (!open.empty())
		{
			scene::ISceneNode* n = open.back();
			open.pop_back();
			nodes.push_back(n);
			for (scene::ISceneNode* child : n->getChildren())
				open.push_back(child);
		}
		const std::unordered_set<IReferenceCounted*> leaving(nodes.begin(), nodes.end());
		std::vector<IReferenceCounted*> held;
		for (auto it = records().begin(); it != records().end();)
		{
			const bool isNode = it->second.Kind == EHK_NODE &&
			                    leaving.count(reinterpret_cast<scene::ISceneNode*>(it->first));
			const bool ofNode = it->second.Kind == EHK_MATERIAL && leaving.count(it->second.Object);
			if (isNode || ofNode)
			{
				held.push_back(it->second.Object);
				it = records().erase(it);
			}
			else
				++it;
		}
		// Dropped only after the walk: a drop may end a node whose children are still listed.
		for (IReferenceCounted* object : held)
			if (object)
				object->drop();
	}

	void forgetAll()
	{
		std::vector<IReferenceCounted*> held;
		for (auto& entry : records())
			held.push_back(entry.second.Object);
		records().clear();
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
		scene::IMesh* m = mesh(h)->getMesh(frame, 255, -1, -1);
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

	// ---- lifetimes -----------------------------------------------------------------------

	namespace
	{
		std::vector<video::IImage*> images;

		void clearTexture(scene::ISceneNode* node, video::ITexture* texture)
		{
			for (u32 i = 0; i < node->getMaterialCount(); ++i)
			{
				video::SMaterial& m = node->getMaterial(i);
				for (u32 layer = 0; layer < video::MATERIAL_MAX_TEXTURES; ++layer)
					if (m.TextureLayer[layer].Texture == texture)
						m.TextureLayer[layer].Texture = nullptr;
			}
			for (scene::ISceneNode* child : node->getChildren())
				clearTexture(child, texture);
		}

		void collect(scene::ISceneNode* node, std::unordered_set<scene::ISceneNode*>& out)
		{
			out.insert(node);
			for (scene::ISceneNode* child : node->getChildren())
				collect(child, out);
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
		std::unordered_set<scene::ISceneNode*> leaving;
		if (node)
			collect(node, leaving);
		struct SVisit
		{
			std::unordered_set<scene::ISceneNode*>* Leaving;
			bool All;
		} visit{&leaving, node == nullptr};
		scene::CNodeTriangleSelector::forEach(
		    [](scene::CNodeTriangleSelector* group, void* data) {
			    const SVisit& v = *static_cast<SVisit*>(data);
			    if (group->getNode() && (v.All || v.Leaving->count(group->getNode())))
				    group->release();
		    },
		    &visit);
	}

	void textureLeaving(video::ITexture* texture)
	{
		if (!texture)
			return;
		clearTexture(qel::engine.smgr->getRootSceneNode(), texture);
		const core::array<IReferenceCounted*>& kept = qel::keptObjects();
		for (u32 i = 0; i < kept.size(); ++i)
			if (scene::ISceneNode* n = dynamic_cast<scene::ISceneNode*>(kept[i]))
				clearTexture(n, texture);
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
