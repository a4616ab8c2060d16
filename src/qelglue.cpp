#include "qelglue.h"

namespace qel
{
	irr::core::stringw wide(const QEL_WCHAR* text)
	{
		irr::core::stringw out;
		if (!text)
			return out;
		static_assert(sizeof(wchar_t) == 4 || sizeof(wchar_t) == 2, "unexpected wchar_t");
		if (sizeof(wchar_t) == 2)
		{
			// The engine's wide character is UTF-16 already (Windows).
			for (const QEL_WCHAR* p = text; *p; ++p)
				out.append(static_cast<wchar_t>(*p));
			return out;
		}
		const char32_t replacement = 0xFFFD;
		for (const QEL_WCHAR* p = text; *p; ++p)
		{
			char32_t unit = *p;
			if (unit >= 0xD800 && unit <= 0xDBFF)
			{
				const char32_t low = p[1];
				if (low >= 0xDC00 && low <= 0xDFFF)
				{
					out.append(
					    static_cast<wchar_t>(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00)));
					++p;
				}
				else
					out.append(static_cast<wchar_t>(replacement));
			}
			else if (unit >= 0xDC00 && unit <= 0xDFFF)
				out.append(static_cast<wchar_t>(replacement));
			else
				out.append(static_cast<wchar_t>(unit));
		}
		return out;
	}
} // namespace qel
