// Small X11 helpers for tests and tools: find a top-level window, capture it, close it as a
// window manager would, write PNG files.
#ifndef QEL_XWIN_H_INCLUDED
#define QEL_XWIN_H_INCLUDED

#include <cstdint>
#include <string>
#include <vector>

namespace xwin
{
	//! A captured picture, 0xAARRGGBB per pixel, rows top to bottom.
	struct Image
	{
		int width = 0;
		int height = 0;
		std::vector<uint32_t> pixels;

		bool empty() const { return pixels.empty(); }
		uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
		int red(int x, int y) const { return (at(x, y) >> 16) & 0xff; }
		int green(int x, int y) const { return (at(x, y) >> 8) & 0xff; }
		int blue(int x, int y) const { return at(x, y) & 0xff; }
	};

	//! Writes an uncompressed RGB PNG; returns false when the file cannot be written.
	bool writePng(const Image& image, const std::string& path);

	//! The top-level window whose name contains the text (any mapped one when empty); 0 if none.
	unsigned long findWindow(const std::string& nameContains, const char* display = nullptr);

	//! Waits up to timeoutMs for such a window; 0 when none appeared.
	unsigned long waitForWindow(const std::string& nameContains, int timeoutMs,
	                            const char* display = nullptr);

	//! The window's title as UTF-8, read from _NET_WM_NAME when set, else from WM_NAME in
	//! whatever encoding it carries (STRING, COMPOUND_TEXT or UTF8_STRING); "" if none.
	std::string caption(unsigned long window, const char* display = nullptr);

	//! What the window shows now, through the X server; empty on failure.
	Image capture(unsigned long window, const char* display = nullptr);

	//! The pointer's cursor as the server shows it now (0xAARRGGBB, premultiplied); empty where
	//! the window system cannot tell (no XFIXES, or Windows).
	Image cursorImage(const char* display = nullptr);

	//! Sends WM_PROTOCOLS / WM_DELETE_WINDOW, as a window manager does on close.
	bool requestClose(unsigned long window, const char* display = nullptr);
} // namespace xwin

#endif
