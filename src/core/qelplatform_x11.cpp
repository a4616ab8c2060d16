// The X11 side of core/qelplatform.h (Linux).
#include "core/qelplatform.h"

#include <clocale>
#include <string>

#include <X11/Xlib.h>

using namespace irr;

namespace
{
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
} // namespace

namespace qel
{
	IrrlichtDevice* createDevice(const SIrrlichtCreationParameters& parameters)
	{
		Display* probe = nullptr;
		if (parameters.DriverType == video::EDT_OPENGL && parameters.Vsync)
			probe = tolerateMissingSwapControl();
		IrrlichtDevice* device = createDeviceEx(parameters);
		if (probe)
			XCloseDisplay(probe);
		return device;
	}

	void setWindowCaption(IrrlichtDevice* device, const wchar_t* caption)
	{
		const char* current = std::setlocale(LC_CTYPE, nullptr);
		const std::string previous = current ? current : "C";
		const bool switched = std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr;
		device->setWindowCaption(caption);
		if (switched)
			std::setlocale(LC_CTYPE, previous.c_str());
	}
} // namespace qel
