/*
 * Locates X11 windows by title, reads their pixels and caption, asks them to close, and encodes
 * pictures as PNG without a compression library. The window functions share no connection: each
 * opens its own for the length of the call, and a window travels between them as a plain id, with
 * 0 for none. Waiting is repeated searching, and the id it gives can be handed to capture, whose
 * Image goes on to writePng. The one piece of shared state is the CRC table, which writePng fills
 * before it emits the first chunk.
 */
#include "xwin.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <thread>

namespace xwin
{
	namespace
	{
		uint32_t crcTable[256];

		void initCrc()
		{
			for (uint32_t n = 0; n < 256; ++n)
			{
				uint32_t c = n;
				for (int k = 0; k < 8; ++k)
					c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
				crcTable[n] = c;
			}
		}

		// Returns the running value without the final inversion, which chunk applies. The table
		// must have been filled by initCrc first.
		uint32_t crc(const unsigned char* data, size_t size, uint32_t c = 0xffffffffu)
		{
			for (size_t i = 0; i < size; ++i)
				c = crcTable[(c ^ data[i]) & 0xff] ^ (c >> 8);
			return c;
		}

		// PNG integers and the zlib checksum are big-endian, so the top byte goes first:
		// 0x01020304 becomes 01 02 03 04.
		void put32(std::vector<unsigned char>& out, uint32_t v)
		{
			for (int s = 24; s >= 0; s -= 8)
				out.push_back(static_cast<unsigned char>(v >> s));
		}

		void chunk(FILE* f, const char* type, const std::vector<unsigned char>& data)
		{
			// The CRC covers the type and the data, while the length counts the data alone; an
			// empty IEND therefore has length 0 but still a CRC over its four letters.
			std::vector<unsigned char> body(type, type + 4);
			body.insert(body.end(), data.begin(), data.end());
			std::vector<unsigned char> head;
			put32(head, static_cast<uint32_t>(data.size()));
			std::vector<unsigned char> tail;
			put32(tail, crc(body.data(), body.size()) ^ 0xffffffffu);
			fwrite(head.data(), 1, head.size(), f);
			fwrite(body.data(), 1, body.size(), f);
			fwrite(tail.data(), 1, tail.size(), f);
		}

		// Closes the display on every return path of the function that holds it. A null name makes
		// Xlib use the DISPLAY environment variable.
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

		// Looks at the children of the root and, where a child does not match, at that child's own
		// children. The second level is needed because a window manager may reparent a client into
		// a frame; the recursion goes no deeper, since parent is then no longer the root.
		Window search(Display* display, Window parent, const std::string& text)
		{
			Window root = 0, up = 0;
			Window* children = nullptr;
			unsigned int count = 0;
			if (!XQueryTree(display, parent, &root, &up, &children, &count))
				return 0;
			Window found = 0;
			// XQueryTree lists children from bottom to top, so counting down finds the topmost
			// match first.
			for (unsigned int i = count; i-- > 0 && !found;)
			{
				XWindowAttributes attributes;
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
		// With True the atom is only looked up, not created; if it does not exist, the fallback to
		// WM_NAME is taken.
		const Atom netName = XInternAtom(c.display, "_NET_WM_NAME", True);
		const bool named = (netName && XGetTextProperty(c.display, window, &property, netName) &&
		                    property.value) ||
		                   XGetWMName(c.display, window, &property);
		if (!named)
			return std::string();
		std::string result;
		char** list = nullptr;
		// A positive result counts characters that could not be converted but still yields a list;
		// only negative values are errors.
		int count = 0;
		// The UTF-8 conversion does not depend on the process's locale.
		if (Xutf8TextPropertyToTextList(c.display, &property, &list, &count) >= Success && list)
		{
			for (int i = 0; i < count; ++i)
				result += list[i];
			XFreeStringList(list);
		}
		XFree(property.value);
		return result;
	}

	bool writePng(const Image& image, const std::string& path)
	{
		if (image.empty())
			return false;
		initCrc();
		FILE* f = fopen(path.c_str(), "wb");
		if (!f)
			return false;
		const unsigned char signature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
		fwrite(signature, 1, 8, f);
		std::vector<unsigned char> header;
		put32(header, image.width);
		put32(header, image.height);
		// Bit depth 8, colour type 2 (RGB without alpha), then default compression, default
		// filtering and no interlacing.
		header.insert(header.end(), {8, 2, 0, 0, 0});
		chunk(f, "IHDR", header);

		std::vector<unsigned char> raw;
		raw.reserve(static_cast<size_t>(image.height) * (image.width * 3 + 1));
		for (int y = 0; y < image.height; ++y)
		{
			// Each row starts with its filter type, 0 for unfiltered, hence the extra byte per row
			// in the reserve above.
			raw.push_back(0);
			for (int x = 0; x < image.width; ++x)
			{
				raw.push_back(image.red(x, y));
				raw.push_back(image.green(x, y));
				raw.push_back(image.blue(x, y));
			}
		}
		// zlib stream of stored blocks: no compressor needed.
		std::vector<unsigned char> z = {0x78, 0x01};
		// Adler-32 over the unpacked bytes. Both sums stay below 65521, so each fits in 16 bits
		// when they are joined after the loop.
		uint32_t a = 1, b = 0;
		for (unsigned char c : raw)
		{
			a = (a + c) % 65521;
			b = (b + a) % 65521;
		}
		for (size_t pos = 0; pos < raw.size() || pos == 0;)
		{
			// A stored block holds at most 65535 bytes, its length being 16 bits. A 200 x 200
			// picture gives 200 * 601 = 120200 bytes, so one block of 65535 and a last one of
			// 54665.
			const size_t n = std::min<size_t>(65535, raw.size() - pos);
			const bool last = pos + n >= raw.size();
			// The block header is the last-block flag, the length low byte first, then its
			// complement.
			z.push_back(last ? 1 : 0);
			z.push_back(n & 0xff);
			z.push_back(n >> 8);
			z.push_back(~n & 0xff);
			z.push_back((~n >> 8) & 0xff);
			z.insert(z.end(), raw.begin() + pos, raw.begin() + pos + n);
			pos += n;
			if (last)
				break;
		}
		put32(z, (b << 16) | a);
		chunk(f, "IDAT", z);
		chunk(f, "IEND", {});
		return fclose(f) == 0;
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
		// The search runs before the clock is checked, so even a timeout of 0 makes one attempt.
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
		XImage* x = XGetImage(c.display, window, 0, 0, attributes.width, attributes.height,
		                      AllPlanes, ZPixmap);
		if (!x)
			return image;
		image.width = attributes.width;
		image.height = attributes.height;
		image.pixels.resize(static_cast<size_t>(image.width) * image.height);
		for (int y = 0; y < image.height; ++y)
			for (int xx = 0; xx < image.width; ++xx)
				image.pixels[static_cast<size_t>(y) * image.width + xx] =
				    0xff000000u | (XGetPixel(x, xx, y) & 0xffffff);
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
		event.xclient.format = 32;
		event.xclient.data.l[0] =
		    static_cast<long>(XInternAtom(c.display, "WM_DELETE_WINDOW", False));
		event.xclient.data.l[1] = CurrentTime;
		// With an empty event mask the server delivers the event to the client that created the
		// window.
		const Status ok = XSendEvent(c.display, window, False, NoEventMask, &event);
		// Flushes the request and waits for the server to process it before the connection closes.
		// A true result means the event was sent, not that the window has closed.
		XSync(c.display, False);
		return ok != 0;
	}
} // namespace xwin
