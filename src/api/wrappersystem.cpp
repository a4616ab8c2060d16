/*
 * Starts and ends the one engine device behind a C interface and carries the caller's frame loop.
 * QelStart creates the device and stores it with its driver, scene manager and GUI in the shared
 * qel::engine, through which the other calls work, so it has to come first. A frame runs
 * QelRunning, QelBeginScene, the scene, then the GUI, and QelEndScene, which shows the result.
 * QelStop clears that shared state before it releases the device.
 */
#include "core/qelglobals.h"
#include "files/qelfileguard.h"
#include "core/qelbounds.h"
#include "core/qelglue.h"
#include "core/CGUIEventRing.h"
#include "core/CUncapturedEventReceiver.h"
#include "core/qelerror.h"

#include "core/qelplatform.h"
#include "sound/qelsound.h"

#include <cstdlib>
#include <cstring>

using namespace irr;

namespace
{
	// The interface's own driver numbering (OpenGL at 3), never the engine's.
	// Burning's comes last: callers know 2 as the simple software renderer.
	const video::E_DRIVER_TYPE driverTable[] = {
	    video::EDT_NULL,      video::EDT_SOFTWARE,  video::EDT_SOFTWARE,     video::EDT_OPENGL,
	    video::EDT_DIRECT3D8, video::EDT_DIRECT3D9, video::EDT_BURNINGSVIDEO};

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

} // namespace

extern "C" {
// Returns 1 once everything is stored, or 0 when the engine gives no complete device; qel::engine
// then holds no device, and the caller may try again with another driver.
QEL_API int QEL_CALL QelStart(int driverType, int width, int height, int bits, int fullscreen,
                              int stencil, int captureEvents, int vsync)
{
	return qel::shield(__func__, [&] {
		// qel::engine has room for one device: a second start would overwrite its pointers, and
		// the first device could no longer be dropped.
		if (qel::engine.device)
			qel::refuse("a device is running (QelStop first)");
		// driverType is a position in driverTable: 3 gives EDT_OPENGL, 1 and 2 both give
		// EDT_SOFTWARE, 6 gives EDT_BURNINGSVIDEO.
		const video::E_DRIVER_TYPE driver =
		    qel::entry(driverTable, driverType, "driver (QEL_DEVICE_TYPES)");
		// X sizes are 16-bit; 0 makes the window system end the process.
		qel::size(width, height, 32767, "window");
		SIrrlichtCreationParameters parameters;
		parameters.DriverType = driver;
		parameters.WindowSize =
		    core::dimension2d<u32>(static_cast<u32>(width), static_cast<u32>(height));
		parameters.Bits = static_cast<u8>(bits);
		parameters.Fullscreen = qel::flag(fullscreen);
		parameters.Stencilbuffer = qel::flag(stencil);
		parameters.Vsync = qel::flag(vsync);
		// Without polling, a receiver that takes only the log lines: the engine's lines reach the
		// one sink in both modes, and every other event keeps the engine's routing.
		parameters.EventReceiver = qel::flag(captureEvents)
		                               ? static_cast<IEventReceiver*>(&qel::engine.receiver)
		                               : qel::logReceiver();
		parameters.LoggingLevel = qel::engineLevel(qel::logLevel());
		IrrlichtDevice* created = qel::createDevice(parameters);
		if (!created)
			return 0;
		// The later calls use these three pointers without a test of their own, so an incomplete
		// device is given back here, before it is stored.
		if (!created->getVideoDriver() || !created->getSceneManager() ||
		    !created->getGUIEnvironment())
		{
			created->drop();
			return 0;
		}
		qel::engine.device = created;
		qel::engine.thread = std::this_thread::get_id();
		// The getters take no reference: these pointers are borrowed and end with the device.
		qel::engine.driver = qel::engine.device->getVideoDriver();
		qel::engine.smgr = qel::engine.device->getSceneManager();
		qel::engine.guienv = qel::engine.device->getGUIEnvironment();
		// Without capture the GUI's events are queued all the same, and typed characters fixed.
		qel::guiEvents().clear();
		// With capture the receiver given at creation stays. Otherwise it has served for the
		// start-up and is replaced here.
		if (!qel::flag(captureEvents))
			qel::engine.device->setEventReceiver(&qel::uncapturedReceiver());
		qel::installFileChecks(qel::engine.device);
		const char* check = std::getenv("QEL_CHECK_HANDLES");
		// Only the exact text 1 turns the checks on. An unset variable gives null, which must be
		// tested before strcmp.
		qel::checkHandles = check && std::strcmp(check, "1") == 0;
		// An SMaterial is lit by default. Setting an unlit one keeps what is drawn before a node
		// sets its own material from depending on lights.
		video::SMaterial material;
		material.Lighting = false;
		qel::engine.driver->setMaterial(material);
		return 1;
	});
}

// The order matters: sound, handles and node groups are dealt with while the device still exists,
// the shaders and created meshes after it has been dropped.
QEL_API void QEL_CALL QelStop(void)
{
	qel::guard(__func__, [&] {
		qel::soundStop();
		qel::forgetAll();
		// Groups a caller still holds must not read nodes that end with the device.
		qel::nodesLeaving(nullptr);
		IrrlichtDevice* ending = qel::engine.device;
		// Cleared before the drop, so code that runs while the device is being destroyed finds
		// null here, not a pointer to something half gone.
		qel::engine.device = nullptr;
		qel::engine.driver = nullptr;
		qel::engine.smgr = nullptr;
		qel::engine.guienv = nullptr;
		qel::checkHandles = false;
		ending->drop();
		qel::dropShaders();
		qel::dropCreatedMeshes();
		qel::releaseAfterDevice();
	});
}

QEL_API int QEL_CALL QelRunning(void)
{
	// run() handles the window's messages and moves the engine's timer on, so it belongs in each
	// pass of the loop; 0 means the device is to close.
	return qel::guard(__func__, [&] { return qel::engine.device->run() ? 1 : 0; });
}

QEL_API void QEL_CALL QelBeginScene(int red, int green, int blue)
{
	qel::guard(__func__, [&] {
		qel::engine.driver->beginScene(true, true, qel::color(0, red, green, blue));
	});
}

QEL_API void QEL_CALL QelDrawScene(void)
{
	qel::guard(__func__, [&] { qel::engine.smgr->drawAll(); });
}

QEL_API void QEL_CALL QelDrawSceneToTexture(QEL_HANDLE texture)
{
	qel::guard(__func__, [&] {
		// The one-argument SColor takes a packed ARGB value: 255 is 0x000000FF, blue 255 with
		// alpha 0.
		qel::engine.driver->setRenderTarget(qel::texture(texture), true, true, video::SColor(255));
		qel::engine.smgr->drawAll();
		// Switching back also clears the window's colour and depth, so textures are to be drawn
		// before the window's own scene, or that drawing is lost.
		qel::engine.driver->setRenderTarget(nullptr, true, true, video::SColor(0));
	});
}

QEL_API void QEL_CALL QelDrawGUI(void)
{
	qel::guard(__func__, [&] { qel::engine.guienv->drawAll(); });
}

QEL_API void QEL_CALL QelEndScene(void)
{
	qel::guard(__func__, [&] {
		qel::engine.driver->endScene();
		// The sound's work for each frame hangs on this call, after the frame has been shown.
		qel::soundFrame();
	});
}

QEL_API int QEL_CALL QelGetFPS(void)
{
	return qel::guard(__func__, [&] { return static_cast<int>(qel::engine.driver->getFPS()); });
}

QEL_API unsigned int QEL_CALL QelGetPrimitivesDrawn(void)
{
	// Mode 0 asks for the count of the last finished frame, not for an average or a total.
	return qel::guard(__func__, [&] { return qel::engine.driver->getPrimitiveCountDrawn(0); });
}

QEL_API void QEL_CALL QelSetWindowCaption(const QEL_WCHAR* caption)
{
	qel::guard(__func__, [&] {
		// The converted string is a temporary that lives to the end of this statement, so its
		// c_str() holds for the call.
		qel::setWindowCaption(qel::engine.device, qel::wide(qel::need(caption, "caption")).c_str());
	});
}

QEL_API int QEL_CALL QelQueryFeature(int feature)
{
	return qel::guard(__func__, [&] {
		// feature is a position in featureTable: 0 is EVDF_RENDER_TO_TARGET, 20 is
		// EVDF_TEXTURE_NPOT and 21 the last.
		return qel::engine.driver->queryFeature(
		           qel::entry(featureTable, feature, "feature (QEL_VIDEO_FEATURE_QUERY)"))
		           ? 1
		           : 0;
	});
}

QEL_API unsigned int QEL_CALL QelGetTime(void)
{
	// Virtual time as of the timer's last tick: two reads between the same QelRunning calls give
	// the same value.
	return qel::guard(__func__, [&] { return qel::engine.device->getTimer()->getTime(); });
}

QEL_API unsigned int QEL_CALL QelGetRealTime(void)
{
	// Real time moves on within a frame and takes no notice of a stopped or slowed virtual timer.
	return qel::guard(__func__, [&] { return qel::engine.device->getTimer()->getRealTime(); });
}

QEL_API void QEL_CALL QelSleep(int milliseconds)
{
	qel::guard(__func__, [&] {
		// A minute at most: a stray count would hang the caller's loop for days.
		qel::engine.device->sleep(qel::bounded(milliseconds, 60000, "sleep", "ms"));
	});
}

QEL_API void QEL_CALL QelSetWindowResizable(int resizable)
{
	qel::guard(__func__, [&] { qel::engine.device->setResizable(qel::flag(resizable)); });
}

QEL_API void QEL_CALL QelTransparentZWrite(void)
{
	qel::guard(__func__, [&] {
		// The attribute stays set until the scene manager ends with the device, so a new QelStart
		// begins without it.
		qel::engine.smgr->getParameters()->setAttribute(scene::ALLOW_ZWRITE_ON_TRANSPARENT, true);
	});
}
}
