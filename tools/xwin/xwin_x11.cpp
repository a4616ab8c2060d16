// The X11 side of xwin.h (Linux).
#include "xwin.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>

#include <chrono>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <thread>

namespace xwin
{
	namespace
	{
		// Holds one display connection for the length of a call, so every early return closes it.
		// A null name makes Xlib use the DISPLAY variable; display stays null when opening fails,
		// so callers test it first.
		struct Connection
		{
			Display* display;
			explicit Connection(const char* name) : display(XOpenDisplay(name)) {}
			~Connection()
			{
				if (display)
					XCloseDisplay(display);
			}
		};

		// Reads WM_NAME only, unlike caption, which tries _NET_WM_NAME first; an unnamed window
		// gives an empty string.
		std::string windowName(Display* display, Window window)
		{
			char* name = nullptr;
			std::string result;
			if (XFetchName(display, window, &name) && name)
			{
				result = name;
				XFree(name);
			}
			return result;
		}

		// Looks at the children of parent and, when parent is the root, one level further down.
		// That finds a client window that a window manager has put inside its own frame, without
		// walking whole widget trees.
		Window search(Display* display, Window parent, const std::string& text)
		{
			Window root = 0, up = 0;
			Window* children = nullptr;
			unsigned int count = 0;
			if (!XQueryTree(display, parent, &root, &up, &children, &count))
				return 0;
			Window found = 0;
			// XQueryTree lists children from bottom to top, so counting down prefers the topmost
			// match.
			for (unsigned int i = count; i-- > 0 && !found;)
			{
				XWindowAttributes attributes;
				// An unviewable window is skipped together with its children, which cannot be
				// viewable either.
				if (!XGetWindowAttributes(display, children[i], &attributes) ||
				    attributes.map_state != IsViewable)
					continue;
				const std::string name = windowName(display, children[i]);
				if (text.empty() || (!name.empty() && name.find(text) != std::string::npos))
					found = children[i];
				else if (parent == root || parent == DefaultRootWindow(display))
					found = search(display, children[i], text);
			}
			if (children)
				XFree(children);
			return found;
		}
	} // namespace

	std::string caption(unsigned long window, const char* display)
	{
		Connection c(display);
		if (!c.display || !window)
			return std::string();
		XTextProperty property{};
		// True means the atom is looked up but not created; if it doesn't exist, netName is None
		// and the title comes from WM_NAME.
		const Atom netName = XInternAtom(c.display, "_NET_WM_NAME", True);
		const bool named = (netName && XGetTextProperty(c.display, window, &property, netName) &&
		                    property.value) ||
		                   XGetWMName(c.display, window, &property);
		if (!named)
			return std::string();
		std::string result;
		// A positive result counts characters that could not be converted, so the test against
		// Success (0) still accepts a partly converted title; errors are negative.
		char** list = nullptr;
		int count = 0;
		// The UTF-8 conversion does not depend on the process's locale.
		if (Xutf8TextPropertyToTextList(c.display, &property, &list, &count) >= Success && list)
		{
			// A text property can hold several strings; they are joined with nothing between them.
			for (int i = 0; i < count; ++i)
				result += list[i];
			XFreeStringList(list);
		}
		// The property's bytes are a separate allocation from the converted list, so both need
		// freeing.
		XFree(property.value);
		return result;
	}

	unsigned long findWindow(const std::string& nameContains, const char* displayName)
	{
		Connection c(displayName);
		if (!c.display)
			return 0;
		return search(c.display, DefaultRootWindow(c.display), nameContains);
	}

	unsigned long waitForWindow(const std::string& nameContains, int timeoutMs,
	                            const char* displayName)
	{
		const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
		// The search runs before the clock is checked, so a timeout of 0 still looks once. Each
		// round opens a fresh connection through findWindow.
		do
		{
			if (unsigned long w = findWindow(nameContains, displayName))
				return w;
			std::this_thread::sleep_for(std::chrono::milliseconds(50));
		} while (std::chrono::steady_clock::now() < end);
		return 0;
	}

	Image capture(unsigned long window, const char* displayName)
	{
		Image image;
		Connection c(displayName);
		if (!c.display || !window)
			return image;
		XWindowAttributes attributes;
		if (!XGetWindowAttributes(c.display, window, &attributes))
			return image;
		// The window has to be viewable and within the screen, or the server answers with a
		// BadMatch error instead of an image.
		XImage* x = XGetImage(c.display, window, 0, 0, attributes.width, attributes.height,
		                      AllPlanes, ZPixmap);
		if (!x)
			return image;
		// The size is set only once the pixels have been fetched, so a failed capture stays empty.
		image.width = attributes.width;
		image.height = attributes.height;
		image.pixels.resize(static_cast<size_t>(image.width) * image.height);
		for (int y = 0; y < image.height; ++y)
			for (int xx = 0; xx < image.width; ++xx)
				image.pixels[static_cast<size_t>(y) * image.width + xx] =
				    0xff000000u | (XGetPixel(x, xx, y) & 0xffffff);
		// Frees the pixel data along with the structure, so it must follow the copy.
		XDestroyImage(x);
		return image;
	}

	bool requestClose(unsigned long window, const char* displayName)
	{
		Connection c(displayName);
		if (!c.display || !window)
			return false;
		XEvent event;
		std::memset(&event, 0, sizeof(event));
		event.xclient.type = ClientMessage;
		event.xclient.window = window;
		event.xclient.message_type = XInternAtom(c.display, "WM_PROTOCOLS", False);
		// Format 32 makes Xlib send the data as longs, matching the use of data.l below.
		event.xclient.format = 32;
		event.xclient.data.l[0] =
		    static_cast<long>(XInternAtom(c.display, "WM_DELETE_WINDOW", False));
		event.xclient.data.l[1] = CurrentTime;
		// With an empty event mask the event goes to the client that created the window. Success
		// means it was sent, not that the window has closed.
		const Status ok = XSendEvent(c.display, window, False, NoEventMask, &event);
		// Pushes the buffered request out and waits until the server has handled it.
		XSync(c.display, False);
		return ok != 0;
	}
	Image cursorImage(const char* displayName)
	{
		Image image;
		Connection c(displayName);
		int event = 0, error = 0;
		if (!c.display || !XFixesQueryExtension(c.display, &event, &error))
			return image;
		XFixesCursorImage* cursor = XFixesGetCursorImage(c.display);
		if (!cursor)
			return image;
		image.width = cursor->width;
		image.height = cursor->height;
		// Xlib hands the 32-bit pixels over in longs.
		for (int i = 0; i < image.width * image.height; ++i)
			image.pixels.push_back(static_cast<uint32_t>(cursor->pixels[i]));
		// The pixels share one allocation with the structure, so this single call releases both.
		XFree(cursor);
		return image;
	}
} // namespace xwin
