// The character of a typed key as the window system meant it.
#ifndef QEL_TYPED_CHAR_H_INCLUDED
#define QEL_TYPED_CHAR_H_INCLUDED

#include <irrlicht.h>

namespace qel
{
	//! The engine 1.8.5's X11 input reads the bytes X writes for a key press (in the process's
	//! locale encoding) as one wide character: "é" in a UTF-8 locale arrives as U+A9C3. This
	//! decodes those bytes in the locale X used; characters that are right already (one byte in
	//! the C locale, Latin-1, or any other platform) come back unchanged.
	wchar_t typedCharacter(wchar_t delivered);

	//! The key event with its character decoded; other events unchanged.
	irr::SEvent withTypedCharacter(const irr::SEvent& event);

	//! Input for the GUI, the way the device hands it on: the character decoded, and the
	//! caller's locale kept (the engine's file dialog sets the process's locale from the
	//! environment each time it lists a folder).
	//! \return True when the GUI used the event.
	bool postToGUI(const irr::SEvent& event);
} // namespace qel

#endif
