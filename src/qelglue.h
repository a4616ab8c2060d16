// Shared translations between the flat interface's plain values and the engine's types.
// Every family file reads its arguments through these, so each rule lives in one place.
#ifndef QEL_GLUE_H_INCLUDED
#define QEL_GLUE_H_INCLUDED

#include "qelbind.h"
#include <irrlicht.h>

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

	//! The handle of an object: its address.
	template <typename T> inline QEL_HANDLE handle(T* object)
	{
		return reinterpret_cast<QEL_HANDLE>(object);
	}

	//! The object behind a handle; handles are not validated.
	template <typename T> inline T* object(QEL_HANDLE handle)
	{
		return reinterpret_cast<T*>(handle);
	}

	inline irr::core::vector3df vector(const QEL_VECTOR& v)
	{
		return {v.x, v.y, v.z};
	}
	inline QEL_VECTOR vector(const irr::core::vector3df& v)
	{
		return {v.X, v.Y, v.Z};
	}

	//! Write a vector through a caller's address (ignored when null).
	inline void store(QEL_VECTOR* out, const irr::core::vector3df& v)
	{
		if (out)
			*out = vector(v);
	}
} // namespace qel

#endif
