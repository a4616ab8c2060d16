// Text in the scene: labels drawn at a 3D place in screen pixels, and text on a billboard.
#include "core/qelglobals.h"
#include "core/qelglue.h"

using namespace irr;

namespace
{
	//! The caller's font, or with 0 the GUI's built-in one.
	gui::IGUIFont* fontOrBuiltIn(QEL_HANDLE font)
	{
		// Two steps lead to the built-in font: 0 never reaches qel::font, and a null from
		// qel::font falls through to the next line as well.
		gui::IGUIFont* f = font ? qel::font(font) : nullptr;
		return f ? f : qel::engine.guienv->getBuiltInFont();
	}
} // namespace

extern "C" {
QEL_API QEL_HANDLE QEL_CALL QelAddTextSceneNode(QEL_HANDLE font, const QEL_WCHAR* text, int alpha,
                                                int red, int green, int blue, QEL_HANDLE parent,
                                                float x, float y, float z, int id)
{
	return qel::guard(__func__, [&] {
		gui::IGUIFont* f = fontOrBuiltIn(font);
		// The wide string is a temporary that lasts until the engine's call returns. A parent of 0
		// is allowed and places the label under the scene's root, where x, y and z are then scene
		// coordinates.
		return qel::handle(qel::engine.smgr->addTextSceneNode(
		    f, qel::wide(qel::need(text, "text")).c_str(), qel::color(alpha, red, green, blue),
		    qel::node(parent, qel::OPTIONAL), core::vector3df(x, y, z), id));
	});
}

QEL_API QEL_HANDLE QEL_CALL QelAddBillboardTextSceneNode(QEL_HANDLE font, const QEL_WCHAR* text,
                                                         QEL_HANDLE parent, float width,
                                                         float height, float x, float y, float z,
                                                         int id, unsigned int topColor,
                                                         unsigned int bottomColor)
{
	return qel::guard(__func__, [&] {
		gui::IGUIFont* f = fontOrBuiltIn(font);
		// Written as a negated comparison so that NaN is refused too: NaN > 0 is false, while a
		// test for width <= 0 would let it pass. 0 and negative sizes are refused alike.
		if (!(width > 0) || !(height > 0))
			qel::refuse("%g x %g is no billboard size", width, height);
		// Unlike the label's four separate channels, both colours come packed as ARGB: 0xFFFF0000
		// is opaque red.
		return qel::handle(qel::engine.smgr->addBillboardTextSceneNode(
		    f, qel::wide(qel::need(text, "text")).c_str(), qel::node(parent, qel::OPTIONAL),
		    core::dimension2d<f32>(width, height), core::vector3df(x, y, z), id,
		    video::SColor(topColor), video::SColor(bottomColor)));
	});
}
}
