// The mouse cursor: its position in window pixels, whether it shows, and its icon; the sprite
// banks its own icons are cut from.
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "core/qelgui.h"

using namespace irr;

namespace
{
	// The control belongs to the device, so callers here do not drop it.
	gui::ICursorControl* cursor()
	{
		return qel::engine.device->getCursorControl();
	}

	//! Whether the cursor knows the icon. The engine keeps no count of its icons and ignores
	//! one past them (and reads before them for a negative one), so ask it by trying: making an
	//! unknown icon active changes nothing.
	bool knownIcon(int icon)
	{
		if (icon < 0)
			return false;
		// The probe switches to the icon, reads back which one is active, then restores the old
		// one. With icon 0 active and 99 unknown, the read gives 0, which is not 99, so the answer
		// is false.
		const gui::ECURSOR_ICON was = cursor()->getActiveIcon();
		cursor()->setActiveIcon(static_cast<gui::ECURSOR_ICON>(icon));
		const bool known = static_cast<int>(cursor()->getActiveIcon()) == icon;
		// QelChangeCursorIcon asks only to check the number, so the active icon must come out of
		// the probe as it went in.
		cursor()->setActiveIcon(was);
		return known;
	}

	//! The bank's sprite, by index.
	gui::SGUISprite& sprite(gui::IGUISpriteBank* bank, int index)
	{
		// The reference points into the bank's sprite array. Adding a sprite can move that array,
		// so do not hold the reference across QelAddSprite.
		return bank->getSprites()[static_cast<u32>(
		    qel::index(index, static_cast<int>(bank->getSprites().size()), "sprite"))];
	}

	//! A sprite the window system can make a cursor from: the engine copies each frame's
	//! rectangle out of its texture's pixels without a bounds check of its own.
	gui::SCursorSprite cursorSprite(QEL_HANDLE b, int index, int hotX, int hotY)
	{
		gui::IGUISpriteBank* bank = qel::spriteBank(b);
		const gui::SGUISprite& s = sprite(bank, index);
		if (qel::engine.driver->getDriverType() == video::EDT_NULL)
			qel::refuse("the null driver has no window to show cursor icons in");
		if (s.Frames.empty())
			qel::refuse("sprite %d has no frames", index);
		// Every frame is checked, not just the first, because an animated cursor uses them all.
		for (u32 i = 0; i < s.Frames.size(); ++i)
		{
			const gui::SGUISpriteFrame& f = s.Frames[i];
			const video::ITexture* texture = bank->getTexture(f.textureNumber);
			const core::dimension2du size = texture->getSize();
			const core::rect<s32>& r = bank->getPositions()[f.rectNumber];
			// The lower right corner is exclusive and may equal the texture's size: a 32x32
			// texture accepts (0, 0)-(32, 32) and refuses (0, 0)-(33, 32). The unsigned sizes are
			// cast so that the comparison stays signed.
			if (r.UpperLeftCorner.X < 0 || r.UpperLeftCorner.Y < 0 ||
			    r.LowerRightCorner.X > static_cast<s32>(size.Width) ||
			    r.LowerRightCorner.Y > static_cast<s32>(size.Height))
				qel::refuse("a frame's rectangle (%d, %d)-(%d, %d) leaves its %ux%u texture",
				            r.UpperLeftCorner.X, r.UpperLeftCorner.Y, r.LowerRightCorner.X,
				            r.LowerRightCorner.Y, size.Width, size.Height);
		}
		return gui::SCursorSprite(bank, index, core::position2d<s32>(hotX, hotY));
	}
} // namespace

extern "C" {
QEL_API int QEL_CALL QelGetCursorPosition(int* x, int* y)
{
	return qel::guard(__func__, 0, [&] {
		// Both pointers are checked before either is written, so a refused call leaves no
		// half-filled position.
		qel::need(x, "x"), qel::need(y, "y");
		const core::position2d<s32> at = qel::engine.device->getCursorControl()->getPosition();
		*x = at.X, *y = at.Y;
		return 1;
	});
}

QEL_API void QEL_CALL QelSetCursorPosition(int x, int y)
{
	qel::guard(__func__, [&] { qel::engine.device->getCursorControl()->setPosition(x, y); });
}

QEL_API int QEL_CALL QelIsCursorVisible(void)
{
	return qel::guard(__func__, 0,
	                  [&] { return qel::engine.device->getCursorControl()->isVisible() ? 1 : 0; });
}

QEL_API void QEL_CALL QelSetActiveCursorIcon(int icon)
{
	qel::guard(__func__, [&] {
		// The engine would ignore an unknown icon silently; the probe turns that into a refusal
		// the caller can see.
		if (!knownIcon(icon))
			qel::refuse("%d is not a cursor icon (the engine's 0 to %d, or one added)", icon,
			            gui::ECI_COUNT - 1);
		cursor()->setActiveIcon(static_cast<gui::ECURSOR_ICON>(icon));
	});
}

QEL_API int QEL_CALL QelGetActiveCursorIcon(void)
{
	return qel::guard(__func__, 0, [&] {
		return static_cast<int>(qel::engine.device->getCursorControl()->getActiveIcon());
	});
}

QEL_API QEL_HANDLE QEL_CALL QelAddSpriteBank(const char* name)
{
	return qel::guard(__func__, [&] {
		gui::IGUISpriteBank* bank = qel::engine.guienv->addEmptySpriteBank(qel::need(name, "name"));
		if (!bank)
			qel::refuse("a sprite bank named \"%s\" exists", name);
		return qel::handle(bank);
	});
}

// A bank is filled from the bottom up: textures and rectangles first, then a sprite, then frames
// that join one texture index with one rectangle index. Each adding call returns the index the
// later ones need.
QEL_API int QEL_CALL QelAddSpriteBankTexture(QEL_HANDLE bank, QEL_HANDLE texture)
{
	return qel::guard(__func__, -1, [&] {
		gui::IGUISpriteBank* b = qel::spriteBank(bank);
		b->addTexture(qel::texture(texture));
		return static_cast<int>(b->getTextureCount()) - 1;
	});
}

QEL_API int QEL_CALL QelAddSpriteBankRectangle(QEL_HANDLE bank, int left, int top, int right,
                                               int bottom)
{
	return qel::guard(__func__, -1, [&] {
		gui::IGUISpriteBank* b = qel::spriteBank(bank);
		// Right and bottom are exclusive, so (4, 4)-(4, 10) has no width and is refused. The fit
		// inside a texture cannot be judged yet, because only a frame ties a rectangle to a
		// texture; cursorSprite checks it for cursors.
		if (right <= left || bottom <= top)
			qel::refuse("the rectangle (%d, %d)-(%d, %d) is empty", left, top, right, bottom);
		b->getPositions().push_back(core::rect<s32>(left, top, right, bottom));
		return static_cast<int>(b->getPositions().size()) - 1;
	});
}

QEL_API int QEL_CALL QelAddSprite(QEL_HANDLE bank, int frameTime)
{
	return qel::guard(__func__, -1, [&] {
		gui::IGUISpriteBank* b = qel::spriteBank(bank);
		// Checked before the cast, which would turn -1 into 4294967295 ms.
		if (frameTime < 0)
			qel::refuse("frame time %d ms is below 0", frameTime);
		// The sprite starts without frames; QelAddSpriteFrame supplies them, and cursorSprite
		// refuses a sprite that has none.
		gui::SGUISprite s;
		s.frameTime = static_cast<u32>(frameTime);
		b->getSprites().push_back(s);
		return static_cast<int>(b->getSprites().size()) - 1;
	});
}

QEL_API int QEL_CALL QelAddSpriteFrame(QEL_HANDLE bank, int sprite, int texture, int rectangle)
{
	return qel::guard(__func__, -1, [&] {
		gui::IGUISpriteBank* b = qel::spriteBank(bank);
		// The parameter named sprite hides the helper, hence the leading colons.
		gui::SGUISprite& s = ::sprite(b, sprite);
		gui::SGUISpriteFrame f;
		// Both indices are checked against what the bank holds now, so texture and rectangle must
		// be added before the frame. The push comes last: a refused index leaves the sprite
		// unchanged.
		f.textureNumber = static_cast<u32>(
		    qel::index(texture, static_cast<int>(b->getTextureCount()), "texture"));
		f.rectNumber = static_cast<u32>(
		    qel::index(rectangle, static_cast<int>(b->getPositions().size()), "rectangle"));
		s.Frames.push_back(f);
		return static_cast<int>(s.Frames.size()) - 1;
	});
}

QEL_API int QEL_CALL QelGetSpriteCount(QEL_HANDLE bank)
{
	return qel::guard(__func__,
	                  [&] { return static_cast<int>(qel::spriteBank(bank)->getSprites().size()); });
}

QEL_API void QEL_CALL QelDraw2DSprite(QEL_HANDLE bank, int sprite, int x, int y, int alpha, int red,
                                      int green, int blue, unsigned int startTime,
                                      unsigned int currentTime, int loop, int center)
{
	qel::guard(__func__, [&] {
		// The helper is called only for its index check; its result is not used.
		gui::IGUISpriteBank* b = qel::spriteBank(bank);
		::sprite(b, sprite);
		// The engine picks the frame from the elapsed time: at 100 ms per frame, 250 ms after
		// startTime shows frame 2. Past the end it wraps with loop set and otherwise stays on the
		// last frame. The null argument means no clipping.
		b->draw2DSprite(static_cast<u32>(sprite), core::position2di(x, y), nullptr,
		                qel::color(alpha, red, green, blue), startTime, currentTime,
		                qel::flag(loop), qel::flag(center));
	});
}

QEL_API int QEL_CALL QelAddCursorIcon(QEL_HANDLE bank, int sprite, int hotX, int hotY)
{
	return qel::guard(__func__, -1, [&] {
		// The result is the new icon's number, ready for QelSetActiveCursorIcon. Failure is -1
		// because 0 is one of the engine's own icons.
		return static_cast<int>(cursor()->addIcon(cursorSprite(bank, sprite, hotX, hotY)));
	});
}

QEL_API void QEL_CALL QelChangeCursorIcon(int icon, QEL_HANDLE bank, int sprite, int hotX, int hotY)
{
	qel::guard(__func__, [&] {
		// The sprite is validated first, so a bad one is refused before knownIcon touches the
		// active icon.
		const gui::SCursorSprite s = cursorSprite(bank, sprite, hotX, hotY);
		if (!knownIcon(icon))
			qel::refuse("%d is not a cursor icon (the engine's 0 to %d, or one added)", icon,
			            gui::ECI_COUNT - 1);
		cursor()->changeIcon(static_cast<gui::ECURSOR_ICON>(icon), s);
	});
}

QEL_API void QEL_CALL QelSetGUIListBoxSpriteBank(QEL_HANDLE list, QEL_HANDLE bank)
{
	qel::guard(__func__, [&] {
		gui::IGUIListBox* l = qel::element<gui::IGUIListBox>(list);
		// Bank 0 takes the list's sprite bank away, so it must bypass the handle lookup.
		l->setSpriteBank(bank ? qel::spriteBank(bank) : nullptr);
	});
}

QEL_API int QEL_CALL QelAddGUIIconItem(QEL_HANDLE list, const QEL_WCHAR* text, int icon)
{
	return qel::guard(__func__, -1, [&] {
		gui::IGUIListBox* l = qel::element<gui::IGUIListBox>(list);
		// The converted text lives until the lambda ends, which covers the call to addItem; the
		// list keeps its own copy.
		const qel::Wide t(qel::need(text, "text"));
		// -1 adds the item without an icon; other values are sprite indices in the bank given to
		// QelSetGUIListBoxSpriteBank.
		if (icon < -1)
			qel::refuse("icon %d is neither a sprite nor -1", icon);
		return static_cast<int>(l->addItem(t.c_str(), icon));
	});
}
}
