#include "core/qelplatform.h"

#include <GL/gl.h>
#include <clocale>
#include <cstring>
#include <string>

#if defined(__linux__)
#include <X11/Xlib.h>
#endif

using namespace irr;

namespace
{
#if defined(__linux__)
	// Where the X server cannot do swap control, the engine's swap-interval request fails with
	// GLXBadContextTag and Xlib's default handler would end the process; that one error is
	// ignored, every other goes to the previous handler.
	int glxOpcode = -1;
	int glxFirstError = 0;
	XErrorHandler previousHandler = nullptr;
	const int GLXBadContextTag = 4;

	int ignoreSwapControlError(Display* display, XErrorEvent* error)
	{
		if (error->request_code == glxOpcode &&
		    error->error_code == glxFirstError + GLXBadContextTag)
			return 0;
		return previousHandler ? previousHandler(display, error) : 0;
	}

	//! Returns the probe connection, which must stay open until the device has its own:
	//! closing the last client makes Xvfb reset.
	Display* tolerateMissingSwapControl()
	{
		Display* probe = XOpenDisplay(nullptr);
		if (!probe)
			return nullptr;
		int firstEvent = 0;
		if (XQueryExtension(probe, "GLX", &glxOpcode, &firstEvent, &glxFirstError))
		{
			XErrorHandler old = XSetErrorHandler(ignoreSwapControlError);
			if (old != ignoreSwapControlError)
				previousHandler = old;
		}
		return probe;
	}
#endif
} // namespace

namespace qel
{
	IrrlichtDevice* createDevice(const SIrrlichtCreationParameters& parameters)
	{
#if defined(__linux__)
		Display* probe = nullptr;
		if (parameters.DriverType == video::EDT_OPENGL && parameters.Vsync)
			probe = tolerateMissingSwapControl();
		IrrlichtDevice* device = createDeviceEx(parameters);
		if (probe)
			XCloseDisplay(probe);
		return device;
#else
		return createDeviceEx(parameters);
#endif
	}

	void setWindowCaption(IrrlichtDevice* device, const wchar_t* caption)
	{
#if defined(__linux__)
		const char* current = std::setlocale(LC_CTYPE, nullptr);
		const std::string previous = current ? current : "C";
		const bool switched = std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr;
		device->setWindowCaption(caption);
		if (switched)
			std::setlocale(LC_CTYPE, previous.c_str());
#else
		device->setWindowCaption(caption);
#endif
	}

	video::IImage* readBackBuffer(video::IVideoDriver* driver)
	{
		const core::dimension2d<u32> size = driver->getScreenSize();
		if (!size.Width || !size.Height)
			return nullptr;
		video::IImage* image = driver->createImage(video::ECF_R8G8B8, size);
		if (!image)
			return nullptr;
		u8* pixels = static_cast<u8*>(image->lock());
		const u32 pitch = image->getPitch();
		while (glGetError() != GL_NO_ERROR)
		{
		}
		GLint readBuffer = GL_BACK, alignment = 4, rowLength = 0;
		glGetIntegerv(GL_READ_BUFFER, &readBuffer);
		glGetIntegerv(GL_PACK_ALIGNMENT, &alignment);
		glGetIntegerv(GL_PACK_ROW_LENGTH, &rowLength);
		glReadBuffer(GL_BACK);
		glPixelStorei(GL_PACK_ALIGNMENT, 1);
		glPixelStorei(GL_PACK_ROW_LENGTH, 0);
		glReadPixels(0, 0, static_cast<GLsizei>(size.Width), static_cast<GLsizei>(size.Height),
		             GL_RGB, GL_UNSIGNED_BYTE, pixels);
		const bool ok = glGetError() == GL_NO_ERROR;
		glPixelStorei(GL_PACK_ROW_LENGTH, rowLength);
		glPixelStorei(GL_PACK_ALIGNMENT, alignment);
		glReadBuffer(static_cast<GLenum>(readBuffer));
		// OpenGL's rows run bottom to top.
		core::array<u8> row(pitch);
		row.set_used(pitch);
		for (u32 top = 0, bottom = size.Height - 1; top < bottom; ++top, --bottom)
		{
			std::memcpy(row.pointer(), pixels + top * pitch, pitch);
			std::memcpy(pixels + top * pitch, pixels + bottom * pitch, pitch);
			std::memcpy(pixels + bottom * pitch, row.pointer(), pitch);
		}
		image->unlock();
		if (!ok)
		{
			image->drop();
			return nullptr;
		}
		return image;
	}
} // namespace qel
