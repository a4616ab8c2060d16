/*
 * Starts and stops the engine and forwards the frame, timing and query calls to it. QelStart fills
 * the shared device, driver, smgr and guienv pointers, and the other calls use them without a null
 * test, so it must have returned 1 first. A frame runs QelRunning, QelBeginScene, the drawing
 * calls, then QelEndScene. QelStop drops the nodes the library kept, then the device, then the
 * shader records and created meshes.
 */
#include "qelglobals.h"
#include "qelfileguard.h"
#include "qelglue.h"

#if defined(__linux__)
#include <X11/Xlib.h>
#endif

using namespace irr;

namespace
{
	// The interface's own driver numbering (OpenGL at 3), never the engine's.
	const video::E_DRIVER_TYPE driverTable[] = {video::EDT_NULL,      video::EDT_SOFTWARE,
	                                            video::EDT_SOFTWARE,  video::EDT_OPENGL,
	                                            video::EDT_DIRECT3D8, video::EDT_DIRECT3D9};

	// By name: the engine inserted EVDF_TEXTURE_NSQUARE before EVDF_TEXTURE_NPOT.
	const video::E_VIDEO_DRIVER_FEATURE featureTable[] = {video::EVDF_RENDER_TO_TARGET,
	                                                      video::EVDF_HARDWARE_TL,
	                                                      video::EVDF_MULTITEXTURE,
	                                                      video::EVDF_BILINEAR_FILTER,
	                                                      video::EVDF_MIP_MAP,
	                                                      video::EVDF_MIP_MAP_AUTO_UPDATE,
	                                                      video::EVDF_STENCIL_BUFFER,
	                                                      video::EVDF_VERTEX_SHADER_1_1,
	                                                      video::EVDF_VERTEX_SHADER_2_0,
	                                                      video::EVDF_VERTEX_SHADER_3_0,
	                                                      video::EVDF_PIXEL_SHADER_1_1,
	                                                      video::EVDF_PIXEL_SHADER_1_2,
	                                                      video::EVDF_PIXEL_SHADER_1_3,
	                                                      video::EVDF_PIXEL_SHADER_1_4,
	                                                      video::EVDF_PIXEL_SHADER_2_0,
	                                                      video::EVDF_PIXEL_SHADER_3_0,
	                                                      video::EVDF_ARB_VERTEX_PROGRAM_1,
	                                                      video::EVDF_ARB_FRAGMENT_PROGRAM_1,
	                                                      video::EVDF_ARB_GLSL,
	                                                      video::EVDF_HLSL,
	                                                      video::EVDF_TEXTURE_NPOT,
	                                                      video::EVDF_FRAMEBUFFER_OBJECT};

#if defined(__linux__)
	// Vertical sync is a hint. Where the X server cannot do swap control (Xvfb), the engine's
	// swap-interval request fails with GLXBadContextTag and Xlib's default handler would end
	// the process; that one error is ignored, every other goes to the previous handler.
	int glxOpcode = -1;
	int glxFirstError = 0;
	XErrorHandler previousHandler = nullptr;
	const int GLXBadContextTag = 4;

	// GLX error codes are relative to a base the server assigns: with a base of 158, the ignored
	// code is 158 + 4 = 162. Matching the opcode as well keeps errors from other requests from
	// being swallowed.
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
			// On a second QelStart the handler already installed is this one. Storing it as
			// previousHandler would make it call itself without end on the first error it does not
			// ignore.
			if (old != ignoreSwapControlError)
				previousHandler = old;
		}
		return probe;
	}
#endif
} // namespace

extern "C" {
QEL_API int QEL_CALL QelStart(int driverType, int width, int height, int bits, int fullscreen,
                              int stencil, int captureEvents, int vsync)
{
	// Valid numbers are the six indexes of driverTable: 3 gives OpenGL, 1 and 2 both give the
	// software driver, and 6 returns 0 before a device is created.
	if (driverType < 0 || driverType > 5)
		return 0;
	const video::E_DRIVER_TYPE type = driverTable[driverType];
#if defined(__linux__)
	Display* probe = nullptr;
	if (type == video::EDT_OPENGL && qel::flag(vsync))
		probe = tolerateMissingSwapControl();
#endif
	device = createDevice(type,
	                      core::dimension2d<u32>(static_cast<u32>(width), static_cast<u32>(height)),
	                      static_cast<u32>(bits), qel::flag(fullscreen), qel::flag(stencil),
	                      qel::flag(vsync), qel::flag(captureEvents) ? &receiver : nullptr);
#if defined(__linux__)
	if (probe)
		XCloseDisplay(probe);
#endif
	if (!device)
		return 0;
	// This pointer and the two fetched below are borrowed from the device, so they end with it and
	// are not dropped separately.
	driver = device->getVideoDriver();
	if (!driver)
		return 0;
	smgr = device->getSceneManager();
	if (!smgr)
		return 0;
	guienv = device->getGUIEnvironment();
	if (!guienv)
		return 0;
	qel::installFileChecks(device);
	video::SMaterial material;
	material.Lighting = false;
	driver->setMaterial(material);
	return 1;
}

QEL_API void QEL_CALL QelStop(void)
{
	// Nodes whose creation reference the library kept go first, while their scene lives:
	// the graph's own reference then ends them with the device.
	dropKept();
	device->drop();
	// Each record leaves shader_list before its callback is dropped, so the list ends null and a
	// later QelStart begins with none.
	dropShaders();
	dropCreatedMeshes();
}

QEL_API int QEL_CALL QelRunning(void)
{
	return device->run() ? 1 : 0;
}

QEL_API void QEL_CALL QelBeginScene(int red, int green, int blue)
{
	driver->beginScene(true, true, qel::color(0, red, green, blue));
}

QEL_API void QEL_CALL QelDrawScene(void)
{
	smgr->drawAll();
}

QEL_API void QEL_CALL QelDrawSceneToTexture(QEL_HANDLE texture)
{
	// A single SColor argument is packed ARGB, so 255 is 0x000000FF: the texture is cleared to
	// full blue with alpha 0.
	driver->setRenderTarget(qel::object<video::ITexture>(texture), true, true, video::SColor(255));
	smgr->drawAll();
	// Null selects the frame buffer again, and the two true flags clear its colour and depth.
	// Whatever was drawn to the screen earlier in the frame is lost, so this call belongs before
	// QelDrawScene.
	driver->setRenderTarget(nullptr, true, true, video::SColor(0));
}

QEL_API void QEL_CALL QelDrawGUI(void)
{
	guienv->drawAll();
}

QEL_API void QEL_CALL QelEndScene(void)
{
	driver->endScene();
}

QEL_API int QEL_CALL QelGetFPS(void)
{
	return driver->getFPS();
}

QEL_API unsigned int QEL_CALL QelGetPrimitivesDrawn(void)
{
	return driver->getPrimitiveCountDrawn(0);
}

QEL_API void QEL_CALL QelSetWindowCaption(const QEL_WCHAR* caption)
{
	device->setWindowCaption(qel::wide(caption).c_str());
}

QEL_API int QEL_CALL QelQueryFeature(int feature)
{
	// The table has 22 entries, so 0 to 21 are valid; 20 asks for EVDF_TEXTURE_NPOT. Numbers
	// outside it read as unsupported.
	if (feature < 0 || feature >= static_cast<int>(sizeof(featureTable) / sizeof(featureTable[0])))
		return 0;
	return driver->queryFeature(featureTable[feature]) ? 1 : 0;
}

QEL_API unsigned int QEL_CALL QelGetTime(void)
{
	// This is the engine's virtual time, which moves on when QelRunning runs the device, so two
	// reads between such calls match.
	return device->getTimer()->getTime();
}

QEL_API void QEL_CALL QelTransparentZWrite(void)
{
	// Without this the scene manager turns depth writes off for transparent materials. The setting
	// belongs to this scene manager, so it must be made again after a new QelStart.
	smgr->getParameters()->setAttribute(scene::ALLOW_ZWRITE_ON_TRANSPARENT, true);
}
}
