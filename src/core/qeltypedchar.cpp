#include "core/qeltypedchar.h"
#include "core/qelglobals.h"

#include <clocale>
#include <cstring>
#include <string>

#include <cwchar>

namespace qel
{
	wchar_t typedCharacter(wchar_t delivered)
	{
#if defined(__linux__) || defined(__unix__)
		static_assert(sizeof(wchar_t) == 4, "the X11 device packs up to four bytes");
		const irr::u32 packed = static_cast<irr::u32>(delivered);
		// ASCII is the same in every encoding X writes.
		if (packed < 0x80)
			return delivered;
		char bytes[5] = {};
		int count = 0;
		for (; count < 4 && ((packed >> (8 * count)) & 0xff); ++count)
			bytes[count] = static_cast<char>((packed >> (8 * count)) & 0xff);
		// Zero bytes inside mean it was not a byte string (a value another source posted).
		if (count < 4 && (packed >> (8 * count)) != 0)
			return delivered;
		std::mbstate_t state{};
		wchar_t decoded = 0;
		const size_t used = std::mbrtowc(&decoded, bytes, static_cast<size_t>(count), &state);
		if (used == static_cast<size_t>(count))
			return decoded;
		// The C locale decodes no high byte; X wrote Latin-1 there, which the value is already.
		return delivered;
#else
		return delivered;
#endif
	}

	irr::SEvent withTypedCharacter(const irr::SEvent& event)
	{
		irr::SEvent fixed = event;
		if (event.EventType == irr::EET_KEY_INPUT_EVENT)
			fixed.KeyInput.Char = typedCharacter(event.KeyInput.Char);
		return fixed;
	}

	bool postToGUI(const irr::SEvent& event)
	{
		if (!engine.guienv)
			return false;
		const std::string before = std::setlocale(LC_ALL, nullptr);
		const bool used = engine.guienv->postEventFromUser(withTypedCharacter(event));
		if (std::strcmp(std::setlocale(LC_ALL, nullptr), before.c_str()) != 0)
			std::setlocale(LC_ALL, before.c_str());
		return used;
	}
} // namespace qel
