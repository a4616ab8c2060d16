// 2D rectangles, and images and text drawn scaled, tinted or clipped.
#include "core/qelglobals.h"
#include "core/qelglue.h"

using namespace irr;

namespace
{
	// Takes corners, not a position and a size: (10, 10, 30, 20) is 20 wide and 10 high.
	core::rect<s32> rectangle(int left, int top, int right, int bottom)
	{
		return core::rect<s32>(left, top, right, bottom);
	}

	//! The engine's 2D material with bilinear filtering on its first layer, for one drawing;
	//! the caller's settings of the 2D material come back afterwards.
	class FilteredMaterial2D
	{
	public:
		// With the filter off, neither constructor nor destructor touches the driver, so On must
		// not change during the object's life.
		explicit FilteredMaterial2D(bool filter) : On(filter)
		{
			if (!On)
				return;
			video::SMaterial& m = qel::engine.driver->getMaterial2D();
			// Saved before it is overwritten; this flag is the one field changed, so it is all the
			// destructor has to put back.
			Before = m.TextureLayer[0].BilinearFilter;
			m.TextureLayer[0].BilinearFilter = true;
			// The driver reads getMaterial2D() for 2D drawing only while this override is on;
			// without it the flag above would have no effect.
			qel::engine.driver->enableMaterial2D(true);
		}
		// Runs however the scope is left, so a drawing that ends early does not leave filtering on
		// for later 2D calls.
		~FilteredMaterial2D()
		{
			if (!On)
				return;
			qel::engine.driver->enableMaterial2D(false);
			qel::engine.driver->getMaterial2D().TextureLayer[0].BilinearFilter = Before;
		}
		// A copy would switch the override off and restore the flag a second time, perhaps while
		// the first object's drawing is still to come.
		FilteredMaterial2D(const FilteredMaterial2D&) = delete;
		FilteredMaterial2D& operator=(const FilteredMaterial2D&) = delete;

	private:
		bool On;
		// Meaningful only when On is true, since the constructor fills it only then.
		bool Before = false;
	};
} // namespace

extern "C" {
QEL_API void QEL_CALL QelDraw2DRectangle(int left, int top, int right, int bottom, int alpha,
                                         int red, int green, int blue)
{
	qel::guard(__func__, [&] {
		qel::engine.driver->draw2DRectangle(qel::color(alpha, red, green, blue),
		                                    rectangle(left, top, right, bottom));
	});
}

// The corner colours are packed 32-bit ARGB values, unlike the separate channels of
// QelDraw2DRectangle: 0x80FF0000 is half-transparent red.
QEL_API void QEL_CALL QelDraw2DRectangleGradient(int left, int top, int right, int bottom,
                                                 unsigned int leftTop, unsigned int rightTop,
                                                 unsigned int leftBottom, unsigned int rightBottom)
{
	qel::guard(__func__, [&] {
		qel::engine.driver->draw2DRectangle(rectangle(left, top, right, bottom),
		                                    video::SColor(leftTop), video::SColor(rightTop),
		                                    video::SColor(leftBottom), video::SColor(rightBottom));
	});
}

// Right and bottom are exclusive, as in the filled rectangle: with left 10 and right 20 the
// border's last column is 19, so both calls cover the same pixels.
QEL_API void QEL_CALL QelDraw2DRectangleOutline(int left, int top, int right, int bottom, int alpha,
                                                int red, int green, int blue)
{
	qel::guard(__func__, [&] {
		// The engine draws the border on the right and bottom edges themselves.
		qel::engine.driver->draw2DRectangleOutline(rectangle(left, top, right - 1, bottom - 1),
		                                           qel::color(alpha, red, green, blue));
	});
}

// The image keeps the size of its source rectangle; x and y place its upper left corner, and the
// null clip leaves it uncut.
QEL_API void QEL_CALL QelDraw2DImageTinted(QEL_HANDLE texture, int x, int y, int sourceLeft,
                                           int sourceTop, int sourceRight, int sourceBottom,
                                           int alpha, int red, int green, int blue, int useAlpha)
{
	qel::guard(__func__, [&] {
		qel::engine.driver->draw2DImage(qel::texture(texture), core::position2d<s32>(x, y),
		                                rectangle(sourceLeft, sourceTop, sourceRight, sourceBottom),
		                                nullptr, qel::color(alpha, red, green, blue),
		                                qel::flag(useAlpha));
	});
}

QEL_API void QEL_CALL QelDraw2DImageClipped(QEL_HANDLE texture, int x, int y, int sourceLeft,
                                            int sourceTop, int sourceRight, int sourceBottom,
                                            int clipLeft, int clipTop, int clipRight,
                                            int clipBottom, int useAlpha)
{
	qel::guard(__func__, [&] {
		const core::rect<s32> clip = rectangle(clipLeft, clipTop, clipRight, clipBottom);
		// White multiplies each channel by one, so the texture's own colours come out unchanged.
		// The clip rectangle is in screen coordinates, not texture coordinates.
		qel::engine.driver->draw2DImage(qel::texture(texture), core::position2d<s32>(x, y),
		                                rectangle(sourceLeft, sourceTop, sourceRight, sourceBottom),
		                                &clip, video::SColor(255, 255, 255, 255),
		                                qel::flag(useAlpha));
	});
}

QEL_API void QEL_CALL QelDraw2DImageScaled(QEL_HANDLE texture, int left, int top, int right,
                                           int bottom, int sourceLeft, int sourceTop,
                                           int sourceRight, int sourceBottom, int alpha, int red,
                                           int green, int blue, int useAlpha, int filter)
{
	qel::guard(__func__, [&] {
		video::ITexture* picture = qel::texture(texture);
		const video::SColor tint = qel::color(alpha, red, green, blue);
		// The scaling overload takes one colour per corner; four equal ones give an even tint.
		const video::SColor corners[4] = {tint, tint, tint, tint};
		// This has to be a named object: an unnamed temporary would be destroyed at the end of its
		// own statement, before the image is drawn. The texture is looked up first, so a refused
		// handle never reaches the material.
		const FilteredMaterial2D material(qel::flag(filter));
		qel::engine.driver->draw2DImage(picture, rectangle(left, top, right, bottom),
		                                rectangle(sourceLeft, sourceTop, sourceRight, sourceBottom),
		                                nullptr, corners, qel::flag(useAlpha));
	});
}

QEL_API QEL_HANDLE QEL_CALL QelGetBuiltInFont(void)
{
	return qel::guard(__func__, [&] { return qel::handle(qel::engine.guienv->getBuiltInFont()); });
}

QEL_API void QEL_CALL Qel2DFontDrawColored(QEL_HANDLE font, const QEL_WCHAR* text, int left,
                                           int top, int right, int bottom, int alpha, int red,
                                           int green, int blue)
{
	qel::guard(__func__, [&] {
		gui::IGUIFont* f = qel::font(font);
		// Both centring flags are off and there is no clip rectangle, so the text starts at left
		// and top, and right and bottom do not cut it off.
		f->draw(qel::wide(qel::need(text, "text")), rectangle(left, top, right, bottom),
		        qel::color(alpha, red, green, blue), false, false, nullptr);
	});
}
}
