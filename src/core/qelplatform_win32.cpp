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

	// The window's own data, kept as window properties: the engine's procedure it replaced,
	// the device to post to, the character of the last typed-text press.
	const wchar_t EngineProcedure[] = L"QelEngineProcedure";
	const wchar_t OwnDevice[] = L"QelDevice";
	const wchar_t LastTyped[] = L"QelLastTyped";

	//! The character a VK_PACKET key message carries, as the documented path gives it:
	//! translated, it becomes the WM_CHAR the engine's loop (which never translates) would not
	//! see.
	wchar_t packetCharacter(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
	{
		if (message != WM_KEYDOWN)
			return static_cast<wchar_t>(reinterpret_cast<ULONG_PTR>(GetPropW(window, LastTyped)));
		MSG key = {};
		key.hwnd = window;
		key.message = message;
		key.wParam = wParam;
		key.lParam = lParam;
		key.time = static_cast<DWORD>(GetMessageTime());
		TranslateMessage(&key);
		MSG typed = {};
		wchar_t character = 0;
		if (PeekMessageW(&typed, window, WM_CHAR, WM_CHAR, PM_REMOVE))
			character = static_cast<wchar_t>(typed.wParam);
		SetPropW(window, LastTyped, reinterpret_cast<HANDLE>(static_cast<ULONG_PTR>(character)));
		return character;
	}

	//! Text that arrives as characters rather than keys (on-screen keyboards, input methods,
	//! SendInput's Unicode input) comes as VK_PACKET key messages, of which the engine 1.8.5 only
	//! reads the key: typed into an edit box, nothing would arrive. These messages become the
	//! key event the engine would post, with its character.
	LRESULT CALLBACK withTypedText(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
	{
		const WNDPROC engine = reinterpret_cast<WNDPROC>(GetPropW(window, EngineProcedure));
		IrrlichtDevice* device = static_cast<IrrlichtDevice*>(GetPropW(window, OwnDevice));
		if ((message == WM_KEYDOWN || message == WM_KEYUP) && wParam == VK_PACKET && device)
		{
			SEvent event = {};
			event.EventType = EET_KEY_INPUT_EVENT;
			event.KeyInput.Key = static_cast<EKEY_CODE>(VK_PACKET);
			event.KeyInput.PressedDown = message == WM_KEYDOWN;
			event.KeyInput.Char = packetCharacter(window, message, wParam, lParam);
			event.KeyInput.Shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
			event.KeyInput.Control = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
			device->postEventFromUser(event);
			return 0;
		}
		if (message == WM_NCDESTROY)
		{
			RemovePropW(window, EngineProcedure);
			RemovePropW(window, OwnDevice);
			RemovePropW(window, LastTyped);
			SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(engine));
		}
		return CallWindowProcA(engine, window, message, wParam, lParam);
	}

	//! Puts withTypedText in front of the engine's own window (not a caller's window the
	//! device was given). The ANSI setter keeps the window an ANSI one, as the engine made it.
	void readTypedText(IrrlichtDevice* device)
	{
		HWND window = windowOf(device);
		wchar_t name[64];
		if (!window || !GetClassNameW(window, name, 64) || lstrcmpW(name, EngineWindowClass))
			return;
		const LONG_PTR engine = GetWindowLongPtrA(window, GWLP_WNDPROC);
		SetPropW(window, EngineProcedure, reinterpret_cast<HANDLE>(engine));
		SetPropW(window, OwnDevice, device);
		SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(withTypedText));
	}
} // namespace

namespace qel
{
	IrrlichtDevice* createDevice(const SIrrlichtCreationParameters& parameters)
	{
		IrrlichtDevice* device = createDeviceEx(parameters);
		if (device)
			readTypedText(device);
		return device;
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
