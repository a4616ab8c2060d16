// Viewports and render targets: where the driver draws, and into what.
#include "core/qelglobals.h"
#include "core/qelglue.h"

using namespace irr;

extern "C" {
QEL_API int QEL_CALL QelSetViewPort(int left, int top, int right, int bottom)
{
	return qel::guard(__func__, 0, [&] {
		// Equal edges count as empty too: left 10 with right 10 is zero pixels wide. (0, 0)-(640,
		// 480) passes.
		if (right <= left || bottom <= top)
			qel::refuse("(%d, %d)-(%d, %d) is an empty rectangle", left, top, right, bottom);
		// The engine clips the rectangle to the render target.
		qel::engine.driver->setViewPort(core::rect<s32>(left, top, right, bottom));
		return 1;
	});
}

QEL_API int QEL_CALL QelGetViewPort(int* left, int* top, int* right, int* bottom)
{
	return qel::guard(__func__, 0, [&] {
		// The four pointers are checked before the first write, so a missing one leaves the
		// caller's other values untouched.
		qel::need(left, "left"), qel::need(top, "top");
		qel::need(right, "right"), qel::need(bottom, "bottom");
		const core::rect<s32>& port = qel::engine.driver->getViewPort();
		*left = port.UpperLeftCorner.X, *top = port.UpperLeftCorner.Y;
		*right = port.LowerRightCorner.X, *bottom = port.LowerRightCorner.Y;
		return 1;
	});
}

QEL_API int QEL_CALL QelSetRenderTarget(QEL_HANDLE texture, int clearBack, int clearDepth,
                                        int alpha, int red, int green, int blue)
{
	return qel::guard(__func__, 0, [&] {
		video::ITexture* target = qel::texture(texture, qel::OPTIONAL); // 0: the window
		// The window has no texture to ask, so the test is only for a non-null target.
		if (target && !target->isRenderTarget())
			qel::refuse("the texture is not a render target (QelCreateRenderTargetTexture)");
		// The target stays set after the call, where QelDrawSceneToTexture switches back by
		// itself: call again with texture 0 to return to the window. The colour matters only if
		// clearBack is set.
		if (!qel::engine.driver->setRenderTarget(target, qel::flag(clearBack),
		                                         qel::flag(clearDepth),
		                                         qel::color(alpha, red, green, blue)))
			qel::refuse("the driver cannot draw into the texture");
		return 1;
	});
}
}
