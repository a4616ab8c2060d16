#include "qelglue.h"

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
		// 255 units still fit Local with their terminator; 256 units need 257 places and go to the
		// heap.
		if (units >= LocalCapacity)
			Text = new wchar_t[units + 1];

		static_assert(sizeof(wchar_t) == 4 || sizeof(wchar_t) == 2, "unexpected wchar_t");
		wchar_t* out = Text;
		if (sizeof(wchar_t) == 2)
		{
			// The engine's wide character is UTF-16 already (Windows).
			for (const QEL_WCHAR* p = text; p != end; ++p)
				*out++ = static_cast<wchar_t>(*p);
		}
		else
		{
			const char32_t replacement = 0xFFFD;
			for (const QEL_WCHAR* p = text; p != end; ++p)
			{
				const char32_t unit = *p;
				// A pair joins into one character: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200
				// = 0x1F600. The test p + 1 != end keeps a high half at the very end from pairing
				// with the terminator.
				if (unit < 0xD800 || unit > 0xDFFF)
					*out++ = static_cast<wchar_t>(unit);
				else if (unit <= 0xDBFF && p + 1 != end && p[1] >= 0xDC00 && p[1] <= 0xDFFF)
				{
					*out++ = static_cast<wchar_t>(0x10000 + ((unit - 0xD800) << 10) +
					                              (static_cast<char32_t>(p[1]) - 0xDC00));
					// The low half is used up here; without the step the loop would meet it again
					// as unpaired and add a U+FFFD.
					++p;
				}
				else
					*out++ = static_cast<wchar_t>(replacement);
			}
		}
		*out = 0;
		// Counted from what was written, since with a 4-byte wchar_t a surrogate pair shrinks from
		// two units to one character.
		Length = static_cast<irr::u32>(out - Text);
	}

	Wide::~Wide()
	{
		if (Text != Local)
			delete[] Text;
	}
} // namespace qel
