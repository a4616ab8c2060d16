// The places where the library needs the window system or OpenGL itself; nothing else in the
// library includes their headers. One file per window system implements it
// (qelplatform_x11.cpp, qelplatform_win32.cpp; only one is built), qelplatform_opengl.cpp the
// part both share.
#ifndef QEL_PLATFORM_H_INCLUDED
#define QEL_PLATFORM_H_INCLUDED

#include <irrlicht.h>

namespace qel
{
	//! Creates the engine's device. Vertical sync is a hint: where the X server cannot do swap
	//! control (Xvfb), the OpenGL device still starts instead of ending the process.
	//! \param parameters As for the engine's createDeviceEx.
	//! \return The device, or null when the engine could not create it.
	irr::IrrlichtDevice* createDevice(const irr::SIrrlichtCreationParameters& parameters);

	//! Sets the window's title in full Unicode. On X11 the engine converts it with the C
	//! library's current locale, which is "C" in a program that never calls setlocale, and then
	//! drops every caption that is not plain ASCII; the conversion runs here under a UTF-8
	//! character type instead. On Windows the engine's ANSI window would pass it through the
	//! code page; it is set through the wide-character path instead.
	//! \param device The running device.
	//! \param caption The title.
	void setWindowCaption(irr::IrrlichtDevice* device, const wchar_t* caption);

	//! Reads the OpenGL back buffer, which holds the frame the window shows (or is being drawn):
	//! the engine's own screenshot reads the front buffer, which Mesa under Xvfb gives back black.
	//! \param driver The OpenGL driver whose context is current.
	//! \return An opaque R8G8B8 image of the screen's size (the caller drops it), or null.
	irr::video::IImage* readBackBuffer(irr::video::IVideoDriver* driver);
} // namespace qel

#endif
