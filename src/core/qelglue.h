// Shared translations between the flat interface's plain values and the engine's types, and the
// boundary itself: every exported function runs inside qel::guard and reaches its objects through
// the typed accessors below, so a 0 handle, a NULL pointer, a call without a device or an
// exception ends as one log line and the function's failure value, never as a crash.
#ifndef QEL_GLUE_H_INCLUDED
#define QEL_GLUE_H_INCLUDED

#include "qelbind.h"
#include "core/qelglobals.h"
#include <irrlicht.h>

#include <cstddef>
#include <cstdio>
#include <thread>
#include <type_traits>
#include <utility>

namespace qel
{
	//! Flags are read from their low byte only: 256 is false, 257 true.
	inline bool flag(int value)
	{
		return (value & 0xff) != 0;
	}

	//! Colour components are read from their low byte (components above 255 wrap).
	inline irr::u32 component(int value)
	{
		return static_cast<irr::u32>(value) & 0xff;
	}

	//! Pack low bytes into the engine's ARGB colour.
	inline irr::video::SColor color(int alpha, int red, int green, int blue)
	{
		return irr::video::SColor(component(alpha), component(red), component(green),
		                          component(blue));
	}

	//! A caller's UTF-16 text converted to the engine's wide characters, held on the stack up to
	//! a short length and on the heap past it, so a flat call with short text allocates nothing
	//! of its own. Lives as long as the full expression that asked for it.
	class Wide
	{
	public:
		//! \param text Zero-terminated UTF-16; null gives the empty string, and an unpaired
		//! surrogate becomes U+FFFD.
		explicit Wide(const QEL_WCHAR* text);
		~Wide();
		Wide(const Wide&) = delete;
		Wide& operator=(const Wide&) = delete;

		//! \return The zero-terminated wide text.
		const wchar_t* c_str() const { return Text; }

		//! \return The number of wide characters, without the terminator.
		irr::u32 size() const { return Length; }

		//! The engine's string type, for engine calls that take one (one allocation, the
		//! same as the engine's own callers pay).
		operator irr::core::stringw() const { return irr::core::stringw(Text, Length); }

	private:
		//! Short enough for the stack of any flat call, long enough for captions and labels.
		static constexpr irr::u32 LocalCapacity = 256;
		wchar_t Local[LocalCapacity];
		wchar_t* Text;
		irr::u32 Length;
	};

	//! Convert a caller's zero-terminated UTF-16 string to the engine's wide characters.
	//! A null pointer gives the empty string; an unpaired surrogate becomes U+FFFD.
	inline Wide wide(const QEL_WCHAR* text)
	{
		return Wide(text);
	}

	inline irr::core::vector3df vector(const QEL_VECTOR& v)
	{
		return {v.x, v.y, v.z};
	}
	inline QEL_VECTOR vector(const irr::core::vector3df& v)
	{
		return {v.X, v.Y, v.Z};
	}

	// ---- refusals and the boundary ---------------------------------------------------

	//! Why a call does nothing. Thrown by the accessors and checks, caught by guard(), which
	//! logs it after the function's name.
	struct SRefusal
	{
		char Text[200];
	};

#if defined(__GNUC__)
#define QEL_PRINTF_FORMAT __attribute__((format(printf, 1, 2)))
#else
#define QEL_PRINTF_FORMAT
#endif
	//! Throws an SRefusal with the printf-style text.
	[[noreturn]] void refuse(const char* format, ...) QEL_PRINTF_FORMAT;

	//! One refusal line "function: text": kept as the thread's last error (QelGetLastError),
	//! counted, and passed to the log callback or the default output. Every refusal ends here.
	void log(const char* function, const char* text);

	//! The one bounds check of enumeration and index arguments: value itself when it is one of
	//! 0 to count - 1, else refused naming what it indexes.
	int index(int value, int count, const char* what);

	//! The table's entry for an enumeration or index argument, refused past the table.
	template <typename T, std::size_t N>
	inline const T& entry(const T (&table)[N], int value, const char* what)
	{
		return table[index(value, static_cast<int>(N), what)];
	}

	//! Logs the exception in flight (an SRefusal, bad_alloc or any other) for the function.
	void logException(const char* function) noexcept;

	//! True after a QelStart that asked for checked handles (QEL_CHECK_HANDLES=1).
	extern bool checkHandles;

	//! Logs why a call is not let in: no device, or a thread other than QelStart's.
	void logRefusedEntry(const char* function);

	//! The engine is single-threaded: only the thread that started it may call in. One
	//! comparison with the starting thread's id (about a nanosecond).
	inline bool admitted()
	{
		return qel::engine.device && std::this_thread::get_id() == qel::engine.thread;
	}

	//! Runs the body of an exported function: without a device, from another thread than
	//! QelStart's, or when the body throws, it logs one line and returns the failure value.
	template <typename R, typename F> inline R guard(const char* function, R failure, F&& body)
	{
		if (!admitted())
		{
			logRefusedEntry(function);
			return failure;
		}
		try
		{
			return body();
		}
		catch (...)
		{
			logException(function);
		}
		return failure;
	}

	//! As above with the zero of the body's own result type (0, 0.0, null, or nothing).
	template <typename F> inline auto guard(const char* function, F&& body) -> decltype(body())
	{
		using R = decltype(body());
		if constexpr (std::is_void<R>::value)
			guard(function, false, [&] {
				body();
				return true;
			});
		else
			return guard(function, R(), std::forward<F>(body));
	}

	//! For the few calls that work without a device: only exceptions are caught.
	template <typename F> inline auto shield(const char* function, F&& body) -> decltype(body())
	{
		using R = decltype(body());
		try
		{
			return body();
		}
		catch (...)
		{
			logException(function);
		}
		return R();
	}

	// ---- handles ---------------------------------------------------------------------

	//! What a handle stands for; the checked mode records it with every handle handed out.
	enum EHandleKind
	{
		EHK_NODE,
		EHK_MESH,
		EHK_TEXTURE,
		EHK_IMAGE,
		EHK_MATERIAL,
		EHK_FONT,
		EHK_GUI_ELEMENT,
		EHK_SELECTOR,
		EHK_ANIMATOR,
		EHK_EMITTER,
		EHK_AFFECTOR,
		EHK_GUI_TREE_NODE,
		EHK_SOUND,
		EHK_VOICE,
		EHK_SPRITE_BANK,
		EHK_COUNT
	};

	//! Whether a 0 handle is an error or the documented "none".
	enum ENeed
	{
		REQUIRED,
		OPTIONAL
	};

	//! Checked mode: records the object with its kind (the owner for a material) and keeps a
	//! reference on it, so that its end can be seen from its reference count.
	void record(QEL_HANDLE handle, EHandleKind kind, irr::IReferenceCounted* object,
	            irr::IReferenceCounted* owner = nullptr);

	//! Checked mode: refuses a handle that was never issued, is of another kind or has ended.
	void verify(QEL_HANDLE handle, EHandleKind kind);

	//! Checked mode: forgets the node and everything below it (and their materials).
	void forgetTree(irr::scene::ISceneNode* node);

	//! Checked mode: forgets one object.
	void forget(QEL_HANDLE handle);

	//! Checked mode: releases every record (QelStop, while the engine still lives).
	void forgetAll();

	const char* kindName(EHandleKind kind);

	template <typename T> inline QEL_HANDLE issue(T* object, EHandleKind kind)
	{
		const QEL_HANDLE h = reinterpret_cast<QEL_HANDLE>(object);
		if (checkHandles && object)
			record(h, kind, object);
		return h;
	}

	//! The handle of an object: its address, a node's always its ISceneNode address whatever
	//! interface the engine returned. In the checked mode it is recorded with its kind.
	template <typename T> inline QEL_HANDLE handle(T* object)
	{
		using namespace irr;
		if constexpr (std::is_base_of<scene::ISceneNode, T>::value)
			return issue(static_cast<scene::ISceneNode*>(object), EHK_NODE);
		else if constexpr (std::is_base_of<scene::IAnimatedMesh, T>::value)
			return issue(static_cast<scene::IAnimatedMesh*>(object), EHK_MESH);
		else if constexpr (std::is_base_of<video::ITexture, T>::value)
			return issue(static_cast<video::ITexture*>(object), EHK_TEXTURE);
		else if constexpr (std::is_base_of<video::IImage, T>::value)
			return issue(static_cast<video::IImage*>(object), EHK_IMAGE);
		else if constexpr (std::is_base_of<gui::IGUIFont, T>::value)
			return issue(static_cast<gui::IGUIFont*>(object), EHK_FONT);
		else if constexpr (std::is_base_of<gui::IGUIElement, T>::value)
			return issue(static_cast<gui::IGUIElement*>(object), EHK_GUI_ELEMENT);
		else if constexpr (std::is_base_of<scene::ITriangleSelector, T>::value)
			return issue(static_cast<scene::ITriangleSelector*>(object), EHK_SELECTOR);
		else if constexpr (std::is_base_of<scene::ISceneNodeAnimator, T>::value)
			return issue(static_cast<scene::ISceneNodeAnimator*>(object), EHK_ANIMATOR);
		else if constexpr (std::is_base_of<scene::IParticleEmitter, T>::value)
			return issue(static_cast<scene::IParticleEmitter*>(object), EHK_EMITTER);
		else if constexpr (std::is_base_of<scene::IParticleAffector, T>::value)
			return issue(static_cast<scene::IParticleAffector*>(object), EHK_AFFECTOR);
		else if constexpr (std::is_base_of<gui::IGUITreeViewNode, T>::value)
			return issue(static_cast<gui::IGUITreeViewNode*>(object), EHK_GUI_TREE_NODE);
		else if constexpr (std::is_base_of<gui::IGUISpriteBank, T>::value)
			return issue(static_cast<gui::IGUISpriteBank*>(object), EHK_SPRITE_BANK);
		else
			return reinterpret_cast<QEL_HANDLE>(object);
	}

	//! A material lives inside its node: the checked mode ties its end to the node's.
	inline QEL_HANDLE handle(irr::video::SMaterial* material, irr::scene::ISceneNode* owner)
	{
		const QEL_HANDLE h = reinterpret_cast<QEL_HANDLE>(material);
		if (checkHandles && material)
			record(h, EHK_MATERIAL, nullptr, owner);
		return h;
	}

	//! The address behind a handle, unchecked: for white-box tests, which know what they hold.
	template <typename T> inline T* object(QEL_HANDLE handle)
	{
		return reinterpret_cast<T*>(handle);
	}

	//! The object behind a handle of the kind: null for 0 when optional, else refused.
	template <typename T> inline T* look(QEL_HANDLE h, EHandleKind kind, ENeed need)
	{
		if (!h)
		{
			if (need == OPTIONAL)
				return nullptr;
			refuse("%s handle 0", kindName(kind));
		}
		if (checkHandles)
			verify(h, kind);
		return reinterpret_cast<T*>(h);
	}

	//! How a node class is checked: by the engine's type number where the engine has one, else
	//! with dynamic_cast (terrains, whose number the sphere shares, and the library's own nodes,
	//! which join here where they are defined: by the KindName their class declares).
	template <typename T> struct SNodeType
	{
		static constexpr irr::scene::ESCENE_NODE_TYPE Type = irr::scene::ESNT_UNKNOWN;
		static constexpr const char* Name = T::KindName;
	};
#define QEL_NODE_TYPE(Class, Value, Text)                                                          \
	template <> struct SNodeType<irr::scene::Class>                                                \
	{                                                                                              \
		static constexpr irr::scene::ESCENE_NODE_TYPE Type = irr::scene::Value;                    \
		static constexpr const char* Name = Text;                                                  \
	};
	QEL_NODE_TYPE(ICameraSceneNode, ESNT_CAMERA, "a camera")
	QEL_NODE_TYPE(ILightSceneNode, ESNT_LIGHT, "a light")
	QEL_NODE_TYPE(IAnimatedMeshSceneNode, ESNT_ANIMATED_MESH, "an animated mesh node")
	QEL_NODE_TYPE(IParticleSystemSceneNode, ESNT_PARTICLE_SYSTEM, "a particle system")
	QEL_NODE_TYPE(IMeshSceneNode, ESNT_UNKNOWN, "a mesh node")
	QEL_NODE_TYPE(ITerrainSceneNode, ESNT_UNKNOWN, "a terrain")
#undef QEL_NODE_TYPE

	//! Any scene node.
	inline irr::scene::ISceneNode* node(QEL_HANDLE h, ENeed need = REQUIRED)
	{
		return look<irr::scene::ISceneNode>(h, EHK_NODE, need);
	}

	//! A scene node of the class, checked by the engine's type query where it has one.
	template <typename T> inline T* node(QEL_HANDLE h, ENeed need = REQUIRED)
	{
		irr::scene::ISceneNode* n = node(h, need);
		if (!n)
			return nullptr;
		T* typed = nullptr;
		if constexpr (SNodeType<T>::Type != irr::scene::ESNT_UNKNOWN)
			typed = n->getType() == SNodeType<T>::Type ? static_cast<T*>(n) : nullptr;
		else
			typed = dynamic_cast<T*>(n);
		if (!typed)
			refuse("handle %#llx is not %s", static_cast<unsigned long long>(h),
			       SNodeType<T>::Name);
		return typed;
	}

	inline irr::scene::IAnimatedMesh* mesh(QEL_HANDLE h, ENeed need = REQUIRED)
	{
		return look<irr::scene::IAnimatedMesh>(h, EHK_MESH, need);
	}
	inline irr::video::ITexture* texture(QEL_HANDLE h, ENeed need = REQUIRED)
	{
		return look<irr::video::ITexture>(h, EHK_TEXTURE, need);
	}
	inline irr::video::IImage* image(QEL_HANDLE h, ENeed need = REQUIRED)
	{
		return look<irr::video::IImage>(h, EHK_IMAGE, need);
	}
	inline irr::video::SMaterial* material(QEL_HANDLE h, ENeed need = REQUIRED)
	{
		return look<irr::video::SMaterial>(h, EHK_MATERIAL, need);
	}
	inline irr::gui::IGUIFont* font(QEL_HANDLE h)
	{
		return look<irr::gui::IGUIFont>(h, EHK_FONT, REQUIRED);
	}
	inline irr::gui::IGUISpriteBank* spriteBank(QEL_HANDLE h)
	{
		return look<irr::gui::IGUISpriteBank>(h, EHK_SPRITE_BANK, REQUIRED);
	}
	inline irr::scene::ITriangleSelector* selector(QEL_HANDLE h)
	{
		return look<irr::scene::ITriangleSelector>(h, EHK_SELECTOR, REQUIRED);
	}
	//! A combined group: checked with dynamic_cast, as selectors have no type query.
	irr::scene::IMetaTriangleSelector* combination(QEL_HANDLE h);
	inline irr::scene::ISceneNodeAnimator* animator(QEL_HANDLE h)
	{
		return look<irr::scene::ISceneNodeAnimator>(h, EHK_ANIMATOR, REQUIRED);
	}
	inline irr::scene::IParticleEmitter* emitter(QEL_HANDLE h)
	{
		return look<irr::scene::IParticleEmitter>(h, EHK_EMITTER, REQUIRED);
	}
	//! How an affector class is checked: the engine's type number for its own, dynamic_cast for
	//! the library's (which report none), named by the KindName their class declares.
	template <typename T> struct SAffectorType
	{
		static constexpr irr::scene::E_PARTICLE_AFFECTOR_TYPE Type = irr::scene::EPAT_NONE;
		static constexpr const char* Name = T::KindName;
	};
#define QEL_AFFECTOR_TYPE(Class, Value, Text)                                                      \
	template <> struct SAffectorType<irr::scene::Class>                                            \
	{                                                                                              \
		static constexpr irr::scene::E_PARTICLE_AFFECTOR_TYPE Type = irr::scene::Value;            \
		static constexpr const char* Name = Text;                                                  \
	};
	QEL_AFFECTOR_TYPE(IParticleAffector, EPAT_NONE, "an affector")
	QEL_AFFECTOR_TYPE(IParticleFadeOutAffector, EPAT_FADE_OUT, "a fade-out affector")
	QEL_AFFECTOR_TYPE(IParticleGravityAffector, EPAT_GRAVITY, "a gravity affector")
	QEL_AFFECTOR_TYPE(IParticleAttractionAffector, EPAT_ATTRACT, "an attraction affector")
	QEL_AFFECTOR_TYPE(IParticleRotationAffector, EPAT_ROTATE, "a rotation affector")
#undef QEL_AFFECTOR_TYPE

	//! An affector of the class.
	template <typename T> inline T* affector(QEL_HANDLE h)
	{
		irr::scene::IParticleAffector* a =
		    look<irr::scene::IParticleAffector>(h, EHK_AFFECTOR, REQUIRED);
		if constexpr (std::is_same<T, irr::scene::IParticleAffector>::value)
			return a;
		else
		{
			T* typed = nullptr;
			if constexpr (SAffectorType<T>::Type != irr::scene::EPAT_NONE)
				typed = a->getType() == SAffectorType<T>::Type ? static_cast<T*>(a) : nullptr;
			else
				typed = dynamic_cast<T*>(a);
			if (!typed)
				refuse("handle %#llx is not %s", static_cast<unsigned long long>(h),
				       SAffectorType<T>::Name);
			return typed;
		}
	}

	//! The static mesh of a frame, as every mesh function of the interface takes it.
	irr::scene::IMesh* frame(QEL_HANDLE mesh, int frame);

	//! Buffer 0 of the frame, which the mesh data functions see.
	irr::scene::IMeshBuffer* firstBuffer(QEL_HANDLE mesh, int frame);

	// ---- pointers, names and sizes ---------------------------------------------------

	//! A pointer the call cannot do without.
	template <typename T> inline T* need(T* pointer, const char* what)
	{
		if (!pointer)
			refuse("%s is NULL", what);
		return pointer;
	}

	//! A file name: not NULL, and not a directory on disk (the engine's existence check lets
	//! directories through and its loaders then read them as huge files).
	const char* file(const char* name, const char* what = "file name");

	//! Refuses sizes of 0 or less and above the limit: "width 0 is not a texture size"
	//! (what: "texture").
	void size(int width, int height, irr::u32 limit, const char* what);

	//! \return The engine's patch size of the number (QEL_TERRAIN_PATCH_SIZE); refuses any other.
	irr::scene::E_TERRAIN_PATCH_SIZE patchSize(int size);

	//! Writes through a caller's address; a NULL out-pointer is skipped.
	template <typename T, typename V> inline void store(T* out, const V& value)
	{
		if (out)
			*out = static_cast<T>(value);
	}
	inline void store(QEL_VECTOR* out, const irr::core::vector3df& v)
	{
		if (out)
			*out = vector(v);
	}

	// ---- array calls ------------------------------------------------------------------

	//! The node of one element of a caller's node array, or null when it is 0 or refused by the
	//! checked mode (the first reason kept in why).
	irr::scene::ISceneNode* elementNode(QEL_HANDLE h, SRefusal& why);

	//! The shared step of the array calls: checks the count and the two arrays, runs body(i, node)
	//! for each element whose handle stands for a node, and logs one line for the elements it
	//! skipped. \return The number of elements body ran for.
	template <typename F>
	inline int eachNode(const char* function, const QEL_HANDLE* nodes, const void* values,
	                    int count, F&& body)
	{
		if (count < 0)
			refuse("count %d is negative", count);
		if (count == 0)
			return 0;
		need(nodes, "node array");
		need(values, "value array");
		int done = 0;
		int skipped = 0;
		int first = -1;
		SRefusal why{};
		for (int i = 0; i < count; ++i)
		{
			irr::scene::ISceneNode* n = elementNode(nodes[i], why);
			if (!n)
			{
				if (skipped++ == 0)
					first = i;
				continue;
			}
			body(i, n);
			++done;
		}
		if (skipped)
		{
			char text[320];
			std::snprintf(text, sizeof(text), "%d of %d nodes skipped, the first at index %d: %s",
			              skipped, count, first, why.Text);
			log(function, text);
		}
		return done;
	}

	// ---- lifetimes the caller cannot see ---------------------------------------------

	//! A collision group for the node: the engine's selector (its creation reference is taken
	//! over) inside a group the library can empty when the node leaves. Null stays null.
	//! \return The group, with one reference for its holder.
	irr::scene::ITriangleSelector* nodeGroup(irr::scene::ITriangleSelector* selector,
	                                         irr::scene::ISceneNode* node);

	//! Before the node and its subtree leave the scene (null: the whole scene): every group the
	//! library built on one of them lets go of the engine's selector, so that no combination,
	//! collision response or node that still holds the group reads a node that has gone.
	void nodesLeaving(irr::scene::ISceneNode* node);

	//! Before a texture goes: no material in the scene or of the library's nodes keeps it.
	void textureLeaving(irr::video::ITexture* texture);

	//! An image QelGetImage or QelCreateImage made; released at QelStop.
	void imageMade(irr::video::IImage* image);

	//! QelStop, after the device: the images.
	void releaseAfterDevice();
} // namespace qel

#endif
