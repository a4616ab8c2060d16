// Any GUI element, the polled GUI event queue, and the skin.
#include "core/CGUIEventRing.h"
#include "core/qelglobals.h"
#include "core/qelbounds.h"
#include "core/qelglue.h"
#include "core/qelgui.h"

using namespace irr;

namespace
{
	// Fetches the skin on each call instead of keeping a pointer, because QelSetGUISkin can
	// replace it. The callers dereference the result unchecked, so a missing skin has to be
	// refused here.
	gui::IGUISkin* skin()
	{
		gui::IGUISkin* s = qel::engine.guienv->getSkin();
		if (!s)
			qel::refuse("the GUI has no skin");
		return s;
	}

	// The engine's own count is the bound, so a checked number can be cast to the enum and used to
	// index the skin's colours.
	gui::EGUI_DEFAULT_COLOR skinColor(int which)
	{
		return static_cast<gui::EGUI_DEFAULT_COLOR>(
		    qel::enumerated(which, gui::EGDC_COUNT, "skin colour"));
	}

	gui::EGUI_DEFAULT_SIZE skinSize(int which)
	{
		return static_cast<gui::EGUI_DEFAULT_SIZE>(
		    qel::enumerated(which, gui::EGDS_COUNT, "skin size"));
	}

	//! Depth first below start, start itself included (the engine's search skips it).
	gui::IGUIElement* findId(gui::IGUIElement* start, s32 id)
	{
		// The root is the library's own element and is never handed out by its id: without the
		// second test, searching from the root for the id it carries would return the root itself.
		if (start->getID() == id && start != qel::engine.guienv->getRootGUIElement())
			return start;
		return start->getElementFromId(id, true);
	}
} // namespace

extern "C" {
// The short form of QelAddGUIStaticText: no parent, so the text lands on the root, with id -1 and
// no filled background. A null text is refused here.
QEL_API QEL_HANDLE QEL_CALL QelAddStaticText(const QEL_WCHAR* text, int left, int top, int right,
                                             int bottom, int border, int wordWrap)
{
	return qel::guard(__func__, [&] {
		// A named object, since both the length check and the later call read the converted text.
		const qel::Wide wide(qel::need(text, "text"));
		// The engine's word wrap rebuilds the text's lines word by word, in time growing with
		// the square of the length (1 MB took over a minute): wrapped text is bounded.
		if (qel::flag(wordWrap))
			qel::bounded(wide.size(), qel::maxWrappedTextLength, "wrapped text of", "characters");
		return qel::handle(qel::engine.guienv->addStaticText(
		    wide.c_str(), core::rect<s32>(left, top, right, bottom), qel::flag(border),
		    qel::flag(wordWrap), nullptr, -1, false));
	});
}

QEL_API void QEL_CALL QelSetGUIText(QEL_HANDLE element, const QEL_WCHAR* text)
{
	qel::guard(__func__, [&] {
		gui::IGUIElement* e = qel::element(element);
		// The converted text is a temporary that lives until the end of this statement. That is
		// long enough, as setText copies it into the element.
		e->setText(qel::wide(qel::need(text, "text")).c_str());
	});
}

QEL_API const QEL_WCHAR* QEL_CALL QelGetGUIText(QEL_HANDLE element)
{
	return qel::guard(__func__, qel::noGUIText(),
	                  [&] { return qel::guiText(qel::element(element)->getText()); });
}

QEL_API void QEL_CALL QelSetGUIVisible(QEL_HANDLE element, int visible)
{
	qel::guard(__func__, [&] { qel::element(element)->setVisible(qel::flag(visible)); });
}

QEL_API int QEL_CALL QelGetGUIVisible(QEL_HANDLE element)
{
	// Reports the element's own flag: a visible element inside a hidden parent still gives 1.
	return qel::guard(__func__, [&] { return qel::element(element)->isVisible() ? 1 : 0; });
}

QEL_API void QEL_CALL QelSetGUIEnabled(QEL_HANDLE element, int enabled)
{
	qel::guard(__func__, [&] { qel::element(element)->setEnabled(qel::flag(enabled)); });
}

QEL_API int QEL_CALL QelGetGUIEnabled(QEL_HANDLE element)
{
	return qel::guard(__func__, [&] { return qel::element(element)->isEnabled() ? 1 : 0; });
}

QEL_API void QEL_CALL QelSetGUIRectangle(QEL_HANDLE element, int left, int top, int right,
                                         int bottom)
{
	qel::guard(__func__, [&] {
		gui::IGUIElement* e = qel::element(element);
		e->setRelativePosition(qel::rectangle(left, top, right, bottom));
	});
}

// The corners are absolute, while QelSetGUIRectangle takes them relative to the parent. An element
// set to left 10, top 10 in a parent whose corner is at 100, 50 reads back as 110, 60. The result
// 1 marks success.
QEL_API int QEL_CALL QelGetGUIRectangle(QEL_HANDLE element, int* left, int* top, int* right,
                                        int* bottom)
{
	return qel::guard(__func__, [&] {
		const core::rect<s32> r = qel::element(element)->getAbsolutePosition();
		qel::store(left, r.UpperLeftCorner.X);
		qel::store(top, r.UpperLeftCorner.Y);
		qel::store(right, r.LowerRightCorner.X);
		qel::store(bottom, r.LowerRightCorner.Y);
		return 1;
	});
}

QEL_API void QEL_CALL QelSetGUIToolTip(QEL_HANDLE element, const QEL_WCHAR* text)
{
	qel::guard(__func__, [&] {
		gui::IGUIElement* e = qel::element(element);
		e->setToolTipText(qel::wide(qel::need(text, "text")).c_str());
	});
}

QEL_API void QEL_CALL QelSetGUIId(QEL_HANDLE element, int id)
{
	qel::guard(__func__, [&] { qel::element(element)->setID(id); });
}

QEL_API int QEL_CALL QelGetGUIId(QEL_HANDLE element)
{
	// -1 is returned on refusal, but it is also an id an element may carry, such as one made by
	// QelAddStaticText.
	return qel::guard(__func__, -1, [&] { return qel::element(element)->getID(); });
}

// Start 0 searches the whole GUI. Ids need not be unique: where several elements share one, the
// first met in the search is returned.
QEL_API QEL_HANDLE QEL_CALL QelGetGUIElementById(int id, QEL_HANDLE start)
{
	return qel::guard(__func__, [&] {
		gui::IGUIElement* from = qel::element(start, qel::OPTIONAL);
		return qel::handle(findId(from ? from : qel::engine.guienv->getRootGUIElement(), id));
	});
}

// Handle 0 takes the focus away from whichever element has it, and does nothing if none has.
QEL_API void QEL_CALL QelSetGUIFocus(QEL_HANDLE element)
{
	qel::guard(__func__, [&] {
		gui::IGUIElement* e = qel::element(element, qel::OPTIONAL);
		if (e)
			qel::engine.guienv->setFocus(e);
		else if (gui::IGUIElement* focus = qel::engine.guienv->getFocus())
			qel::engine.guienv->removeFocus(focus);
	});
}

QEL_API QEL_HANDLE QEL_CALL QelGetGUIFocus(void)
{
	return qel::guard(__func__, [&] { return qel::handle(qel::engine.guienv->getFocus()); });
}

QEL_API void QEL_CALL QelSetGUINotClipped(QEL_HANDLE element, int notClipped)
{
	qel::guard(__func__, [&] { qel::element(element)->setNotClipped(qel::flag(notClipped)); });
}

QEL_API void QEL_CALL QelBringGUIToFront(QEL_HANDLE element)
{
	qel::guard(__func__, [&] {
		gui::IGUIElement* e = qel::element(element);
		// The order changes among the siblings of one parent only; the parent keeps its own place.
		// An element without a parent is left alone.
		if (gui::IGUIElement* p = e->getParent())
			p->bringToFront(e);
	});
}

QEL_API void QEL_CALL QelRemoveGUIElement(QEL_HANDLE element)
{
	qel::guard(__func__, [&] {
		gui::IGUIElement* e = qel::element(element);
		// The environment holds the focused element too: let it go first, or it outlives its
		// parent and the next key reaches it.
		gui::IGUIElement* focus = qel::engine.guienv->getFocus();
		// isMyChild climbs the parents of the focused element, so a focus buried several levels
		// below the removed element is found as well.
		if (focus && (focus == e || e->isMyChild(focus)))
			qel::engine.guienv->removeFocus(focus);
		// Has to run before remove(), while the element and its children still exist. remove() may
		// release the last reference, so e must not be touched after it.
		qel::elementsLeaving(e);
		e->remove();
	});
}

QEL_API QEL_HANDLE QEL_CALL QelGetGUIElementAt(int x, int y)
{
	return qel::guard(__func__, [&] {
		gui::IGUIElement* root = qel::engine.guienv->getRootGUIElement();
		gui::IGUIElement* hit = root->getElementFromPoint(core::position2d<s32>(x, y));
		// The root covers the whole screen and is hit wherever no other element is, so hitting it
		// counts as hitting nothing.
		return hit == root ? QEL_HANDLE(0) : qel::handle(hit);
	});
}

QEL_API QEL_HANDLE QEL_CALL QelGetGUIParent(QEL_HANDLE element)
{
	return qel::guard(__func__, [&] {
		gui::IGUIElement* p = qel::element(element)->getParent();
		// A parent of 0 means the root here as it does in the calls that add elements, so the
		// result can be passed straight back to QelSetGUIParent.
		return p == qel::engine.guienv->getRootGUIElement() ? QEL_HANDLE(0) : qel::handle(p);
	});
}

QEL_API void QEL_CALL QelSetGUIParent(QEL_HANDLE element, QEL_HANDLE parent)
{
	qel::guard(__func__, [&] {
		gui::IGUIElement* e = qel::element(element);
		gui::IGUIElement* p = qel::parent(parent);
		if (!p)
			p = qel::engine.guienv->getRootGUIElement();
		// Under itself or a child the element would leave the tree and never be drawn again.
		if (p == e || e->isMyChild(p))
			qel::refuse("parent %#llx is inside element %#llx",
			            static_cast<unsigned long long>(parent),
			            static_cast<unsigned long long>(element));
		// addChild detaches the element from its old parent first and appends it to the new one's
		// children, so it is then drawn over its new siblings.
		p->addChild(e);
	});
}

QEL_API int QEL_CALL QelGUIEventAvailable(void)
{
	return qel::guard(__func__, [&] { return qel::guiEvents().available() ? 1 : 0; });
}

QEL_API const QEL_GUI_EVENT* QEL_CALL QelReadGUIEvent(void)
{
	// A zeroed event with static lifetime: on a refusal the caller still gets a pointer it can
	// read.
	static const QEL_GUI_EVENT blank = {};
	return qel::guard(__func__, &blank, [&] { return qel::guiEvents().take(); });
}

QEL_API const char* QEL_CALL QelGetGUIChosenFile(void)
{
	return qel::guard(__func__, "", [&] { return qel::guiEvents().chosenFile(); });
}

QEL_API const char* QEL_CALL QelGetGUIChosenFolder(void)
{
	return qel::guard(__func__, "", [&] { return qel::guiEvents().chosenFolder(); });
}

QEL_API void QEL_CALL QelSetGUISkin(int type)
{
	qel::guard(__func__, [&] {
		const gui::EGUI_SKIN_TYPE kind =
		    static_cast<gui::EGUI_SKIN_TYPE>(qel::enumerated(type, gui::EGST_UNKNOWN, "skin type"));
		// createSkin gives a reference that belongs to this call. The fonts are copied over from
		// the old skin, as a new one knows none of the caller's; colours and sizes start at the
		// new skin's defaults.
		gui::IGUISkin* fresh = qel::engine.guienv->createSkin(kind);
		if (!fresh)
			qel::refuse("the engine made no skin of type %d", type);
		if (gui::IGUISkin* old = qel::engine.guienv->getSkin())
			for (int f = 0; f < gui::EGDF_COUNT; ++f)
				fresh->setFont(old->getFont(static_cast<gui::EGUI_DEFAULT_FONT>(f)),
				               static_cast<gui::EGUI_DEFAULT_FONT>(f));
		// The environment takes its own reference to the new skin and releases the old one, so the
		// old skin must not be read after this. The drop that follows gives up the creation
		// reference.
		qel::engine.guienv->setSkin(fresh);
		fresh->drop();
	});
}

QEL_API void QEL_CALL QelSetGUISkinColor(int which, int alpha, int red, int green, int blue)
{
	qel::guard(__func__,
	           [&] { skin()->setColor(skinColor(which), qel::color(alpha, red, green, blue)); });
}

// The colour comes back packed as 0xAARRGGBB: alpha 255, red 16, green 32, blue 48 reads as
// 0xFF102030.
QEL_API unsigned int QEL_CALL QelGetGUISkinColor(int which)
{
	return qel::guard(
	    __func__, [&] { return static_cast<unsigned>(skin()->getColor(skinColor(which)).color); });
}

QEL_API void QEL_CALL QelSetGUISkinSize(int which, int size)
{
	qel::guard(__func__, [&] {
		// The kind is checked before the value, so nothing is set unless both pass.
		const gui::EGUI_DEFAULT_SIZE s = skinSize(which);
		if (size < 0 || size > 1000)
			qel::refuse("size %d is outside 0 to 1000", size);
		skin()->setSize(s, size);
	});
}

QEL_API int QEL_CALL QelGetGUISkinSize(int which)
{
	return qel::guard(__func__, [&] { return skin()->getSize(skinSize(which)); });
}

QEL_API void QEL_CALL QelSetGUITransparency(int alpha)
{
	qel::guard(__func__, [&] {
		gui::IGUISkin* s = skin();
		for (int i = 0; i < gui::EGDC_COUNT; ++i)
		{
			// Read, change, write back: the red, green and blue of every skin colour stay as they
			// were and only alpha is replaced.
			video::SColor c = s->getColor(static_cast<gui::EGUI_DEFAULT_COLOR>(i));
			c.setAlpha(qel::component(alpha));
			s->setColor(static_cast<gui::EGUI_DEFAULT_COLOR>(i), c);
		}
	});
}

QEL_API void QEL_CALL QelSetGUIFont(QEL_HANDLE font)
{
	qel::guard(__func__, [&] {
		// Font 0 goes back to the engine's built-in font instead of leaving the skin without one.
		gui::IGUIFont* f = font ? qel::font(font) : qel::engine.guienv->getBuiltInFont();
		skin()->setFont(f);
	});
}

QEL_API void QEL_CALL QelSetGUIOverrideFont(QEL_HANDLE element, QEL_HANDLE font)
{
	qel::guard(__func__, [&] {
		gui::IGUIElement* e = qel::element(element);
		// Font 0 becomes null, which ends the override, so the element uses the skin's font again.
		gui::IGUIFont* f = font ? qel::font(font) : nullptr;
		// The engine declares setOverrideFont on each widget's interface, not on the common
		// element, so the type decides the cast. A new kind of widget needs a case of its own.
		switch (e->getType())
		{
		case gui::EGUIET_STATIC_TEXT:
			static_cast<gui::IGUIStaticText*>(e)->setOverrideFont(f);
			break;
		case gui::EGUIET_BUTTON:
			static_cast<gui::IGUIButton*>(e)->setOverrideFont(f);
			break;
		case gui::EGUIET_EDIT_BOX:
			static_cast<gui::IGUIEditBox*>(e)->setOverrideFont(f);
			break;
		default:
			qel::refuse("handle %#llx is not a static text, button or edit box",
			            static_cast<unsigned long long>(element));
		}
	});
}

QEL_API void QEL_CALL QelSetGUIOverrideColor(QEL_HANDLE element, int alpha, int red, int green,
                                             int blue)
{
	qel::guard(__func__, [&] {
		gui::IGUIElement* e = qel::element(element);
		// Setting a colour also switches the override on. Unlike the font, no value passed here
		// means a return to the skin's colour.
		const video::SColor c = qel::color(alpha, red, green, blue);
		switch (e->getType())
		{
		case gui::EGUIET_STATIC_TEXT:
			static_cast<gui::IGUIStaticText*>(e)->setOverrideColor(c);
			break;
		case gui::EGUIET_EDIT_BOX:
			static_cast<gui::IGUIEditBox*>(e)->setOverrideColor(c);
			break;
		default:
			qel::refuse("handle %#llx is not a static text or edit box",
			            static_cast<unsigned long long>(element));
		}
	});
}
}
