// The Win32 side of xwin.h (Windows, and Wine): windows are HWNDs, whose significant bits fit
// 32 bits on every Windows, so they travel as unsigned long like the X11 ids.
#include "xwin.h"

#include <windows.h>

#include <chrono>
#include <thread>

namespace xwin
{
	namespace
	{
		HWND handle(unsigned long window)
		{
			// Handles are sign-extended from their 32 bits.
			return reinterpret_cast<HWND>(static_cast<LONG_PTR>(static_cast<LONG>(window)));
		}

		unsigned long id(HWND window)
		{
			return static_cast<unsigned long>(reinterpret_cast<ULONG_PTR>(window) & 0xffffffffu);
		}

		std::string utf8(const wchar_t* text, int length)
		{
			if (length <= 0)
				return std::string();
			const int size =
			    WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
			std::string out(static_cast<size_t>(size), '\0');
			WideCharToMultiByte(CP_UTF8, 0, text, length, &out[0], size, nullptr, nullptr);
			return out;
		}

		//! The title as stored, without a message to the window (whose thread may be busy, and
		//! whose ANSI procedure would pass it through the code page).
		std::string title(HWND window)
		{
			wchar_t text[512];
			const int length = InternalGetWindowText(window, text, 512);
			return utf8(text, length);
		}

		struct SSearch
		{
			const std::string* text;
			HWND found;
		};

		BOOL CALLBACK visit(HWND window, LPARAM data)
		{
			SSearch* search = reinterpret_cast<SSearch*>(data);
			if (!IsWindowVisible(window))
				return TRUE;
			if (search->text->empty() || title(window).find(*search->text) != std::string::npos)
			{
				search->found = window;
				return FALSE;
			}
			return TRUE;
		}
	} // namespace

	std::string caption(unsigned long window, const char*)
	{
		return window ? title(handle(window)) : std::string();
	}

	unsigned long findWindow(const std::string& nameContains, const char*)
	{
		SSearch search{&nameContains, nullptr};
		EnumWindows(visit, reinterpret_cast<LPARAM>(&search));
		return id(search.found);
	}

	unsigned long waitForWindow(const std::string& nameContains, int timeoutMs, const char*)
	{
		const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
		do
		{
			if (const unsigned long window = findWindow(nameContains))
				return window;
			std::this_thread::sleep_for(std::chrono::milliseconds(50));
		} while (std::chrono::steady_clock::now() < end);
		return 0;
	}

	Image capture(unsigned long window, const char*)
	{
		Image image;
		HWND hwnd = handle(window);
		RECT client;
		if (!window || !GetClientRect(hwnd, &client))
			return image;
		const int width = client.right - client.left, height = client.bottom - client.top;
		if (width <= 0 || height <= 0)
			return image;
		// What the screen shows of the client area (as the X11 side reads it from the server).
		HDC source = GetDC(hwnd);
		HDC memory = CreateCompatibleDC(source);
		BITMAPINFO info = {};
		info.bmiHeader.biSize = sizeof(info.bmiHeader);
		info.bmiHeader.biWidth = width;
		info.bmiHeader.biHeight = -height; // top to bottom
		info.bmiHeader.biPlanes = 1;
		info.bmiHeader.biBitCount = 32;
		info.bmiHeader.biCompression = BI_RGB;
		void* bits = nullptr;
		HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
		if (bitmap && bits)
		{
			HGDIOBJ old = SelectObject(memory, bitmap);
			if (BitBlt(memory, 0, 0, width, height, source, 0, 0, SRCCOPY))
			{
				GdiFlush();
				image.width = width;
				image.height = height;
				const uint32_t* pixels = static_cast<const uint32_t*>(bits);
				image.pixels.assign(pixels, pixels + static_cast<size_t>(width) * height);
				for (uint32_t& pixel : image.pixels)
					pixel |= 0xff000000u;
			}
			SelectObject(memory, old);
		}
		if (bitmap)
			DeleteObject(bitmap);
		DeleteDC(memory);
		ReleaseDC(hwnd, source);
		return image;
	}

	bool requestClose(unsigned long window, const char*)
	{
		// What the title bar's close button sends.
		return window && PostMessageW(handle(window), WM_CLOSE, 0, 0);
	}
	Image cursorImage(const char*)
	{
		// The cursor's pixels are not read back here: the tests that need them skip.
		return Image();
	}
} // namespace xwin
