/*
 * Checks caller numbers before they reach the engine, turns its wide text into UTF-16 and clears
 * up after widgets about to go. The range checks hand a value back once it passes and call refuse
 * otherwise. Strings from guiText share one static buffer, so a caller keeps a result only by
 * copying it before the next call.
 */
#include "core/qelgui.h"
#include "core/CGUIEventRing.h"

#include <unordered_set>
#include <vector>

using namespace irr;

namespace qel
{
	core::rect<s32> rectangle(int left, int top, int right, int bottom)
	{
		const int limit = 32767;
		for (int v : {left, top, right, bottom})
			if (v < -limit || v > limit)
				refuse("rectangle coordinate %d is outside -%d to %d", v, limit, limit);
		if (right < left || bottom < top)
			refuse("rectangle %d, %d, %d, %d is inverted", left, top, right, bottom);
		return core::rect<s32>(left, top, right, bottom);
	}

	u32 index(int value, u32 count, const char* what)
	{
		// The sign test comes first because the cast would turn -1 into 4294967295; a count of 0
		// refuses every value.
		if (value < 0 || static_cast<u32>(value) >= count)
			refuse("%s %d is outside 0 to %d", what, value, static_cast<int>(count) - 1);
		return static_cast<u32>(value);
	}

	int enumerated(int value, int count, const char* what)
	{
		if (value < 0 || value >= count)
			refuse("%s %d is outside 0 to %d", what, value, count - 1);
		return value;
	}

	namespace
	{
		std::u16string& returned()
		{
			static std::u16string text;
			return text;
		}
	} // namespace

	const QEL_WCHAR* guiText(const wchar_t* text)
	{
		std::u16string& out = returned();
		out.clear();
		for (const wchar_t* p = text; p && *p; ++p)
		{
			const char32_t c = static_cast<char32_t>(*p);
			if (sizeof(wchar_t) == 2 || c < 0x10000)
				out += static_cast<char16_t>(c);
			else if (c <= 0x10FFFF)
			{
				// A surrogate pair: U+1F600 less 0x10000 is 0xF600, which gives 0xD83D and 0xDE00.
				out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
				out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
			}
			else
				out += u'\xFFFD';
		}
		return out.c_str();
	}

	const QEL_WCHAR* noGUIText()
	{
		static const QEL_WCHAR empty[1] = {0};
		return empty;
	}

	void elementsLeaving(gui::IGUIElement* element)
	{
		// Must run while the elements still exist, since the walk reads their children.
		std::unordered_set<QEL_HANDLE> leaving;
		std::vector<gui::IGUIElement*> open{element};
		while (!open.empty())
		{
			gui::IGUIElement* e = open.back();
			open.pop_back();
			leaving.insert(reinterpret_cast<QEL_HANDLE>(e));
			for (gui::IGUIElement* child : e->getChildren())
				open.push_back(child);
		}
		guiEvents().drop([&](QEL_HANDLE h) { return leaving.count(h) != 0; });
		if (checkHandles)
			for (QEL_HANDLE h : leaving)
				forget(h);
	}
} // namespace qel
