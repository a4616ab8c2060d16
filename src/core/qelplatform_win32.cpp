// The Win32 side of core/qelplatform.h (Windows).
#include "core/qelplatform.h"

#include <windows.h>

using namespace irr;

namespace
{
	//! The class name the engine registers its window under.
	const wchar_t EngineWindowClass[] = L"CIrrDeviceWin32";

	BOOL CALLBACK findEngineWindow(HWND window, LPARAM found)
	{
		wchar_t name[64];
		if (GetClassNameW(window, name, 64) && !lstrcmpW(name, EngineWindowClass))
		{
			*reinterpret_cast<HWND*>(found) = window;
			return FALSE;
		}
		return TRUE;
	}

	//! The device's window: the OpenGL driver exposes it; the software drivers expose nothing,
	//! and then it is the engine's window of this thread (one device at a time).
	HWND windowOf(IrrlichtDevice* device)
	{
		video::IVideoDriver* driver = device->getVideoDriver();
		if (driver)
		{
			const video::SExposedVideoData& data = driver->getExposedVideoData();
			if (driver->getDriverType() == video::EDT_OPENGL && data.OpenGLWin32.HWnd)
				return static_cast<HWND>(data.OpenGLWin32.HWnd);
			if (driver->getDriverType() == video::EDT_DIRECT3D9 && data.D3D9.HWnd)
				return static_cast<HWND>(data.D3D9.HWnd);
		}
		HWND found = nullptr;
		EnumThreadWindows(GetCurrentThreadId(), findEngineWindow, reinterpret_cast<LPARAM>(&found));
		return found;
	}
} // namespace

namespace qel
{
	IrrlichtDevice* createDevice(const SIrrlichtCreationParameters& parameters)
	{
		return createDeviceEx(parameters);
	}

	void setWindowCaption(IrrlichtDevice* device, const wchar_t* caption)
	{
		// The engine's window class is an ANSI one, so its WM_SETTEXT passes through the
		// code page and loses every character outside it. The wide default procedure stores
		// the UTF-16 title as it is.
		HWND window = windowOf(device);
		if (!window)
		{
			device->setWindowCaption(caption);
			return;
		}
		DefWindowProcW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(caption));
	}
} // namespace qel
