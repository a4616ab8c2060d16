// The GUI's widgets: each made on a parent (0: the root) and changed through its handle.
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "core/qelgui.h"

#include <clocale>
#include <string>
#include <vector>

using namespace irr;

namespace
{
	// Reads the global on each call, so no copy of the pointer can go stale.
	gui::IGUIEnvironment* env()
	{
		return qel::engine.guienv;
	}

	//! A list or a combo box: the item calls serve both.
	struct SItems
	{
		// Exactly one of the two pointers is set in whatever items() returns. The item calls test
		// List and otherwise use Combo without a further check.
		gui::IGUIListBox* List = nullptr;
		gui::IGUIComboBox* Combo = nullptr;

		// Valid only on a result of items(): with both pointers null it would dereference Combo.
		u32 count() const { return List ? List->getItemCount() : Combo->getItemCount(); }
	};

	// Goes by the element's type tag before casting, and refuses any other element, so the callers
	// never see an SItems with both pointers empty.
	SItems items(QEL_HANDLE h)
	{
		gui::IGUIElement* e = qel::element(h);
		SItems s;
		if (e->getType() == gui::EGUIET_LIST_BOX)
			s.List = static_cast<gui::IGUIListBox*>(e);
		else if (e->getType() == gui::EGUIET_COMBO_BOX)
			s.Combo = static_cast<gui::IGUIComboBox*>(e);
		else
			qel::refuse("handle %#llx is not a list or combo box",
			            static_cast<unsigned long long>(h));
		return s;
	}

	// Takes 0 (upper left), 1 (lower right) and 2 (centre). EGUIA_SCALE, which is 3, is the first
	// value refused.
	gui::EGUI_ALIGNMENT textAlignment(int value, const char* what)
	{
		// Scaling is for element edges; an edit box has no scaled text.
		return static_cast<gui::EGUI_ALIGNMENT>(qel::enumerated(value, gui::EGUIA_SCALE, what));
	}

	//! A menu item's index, refused past the menu's items.
	u32 menuItem(gui::IGUIContextMenu* menu, int index)
	{
		// Separators count as items, and a submenu counts its own items from 0. An empty menu
		// refuses every index.
		return qel::index(index, menu->getItemCount(), "menu item");
	}

	//! Row and column of a cell, refused outside the table.
	void cell(gui::IGUITable* table, int row, int column)
	{
		// The table calls cast row and column to unsigned after this check; unchecked, a row of -1
		// would turn into 4294967295.
		qel::index(row, static_cast<u32>(table->getRowCount()), "row");
		qel::index(column, static_cast<u32>(table->getColumnCount()), "column");
	}
} // namespace

extern "C" {
QEL_API QEL_HANDLE QEL_CALL QelAddGUIButton(int left, int top, int right, int bottom,
                                            QEL_HANDLE parent, int id, const QEL_WCHAR* text,
                                            const QEL_WCHAR* toolTip)
{
	// The rectangle is checked first, so a refused one creates nothing. A null tool tip is passed
	// on as null, meaning none. The converted strings are temporaries that live until the whole
	// call has ended, by which time the button has its own copies.
	return qel::guard(__func__, [&] {
		const core::rect<s32> r = qel::rectangle(left, top, right, bottom);
		return qel::handle(env()->addButton(r, qel::parent(parent), id, qel::wide(text).c_str(),
		                                    toolTip ? qel::wide(toolTip).c_str() : nullptr));
	});
}

QEL_API void QEL_CALL QelSetGUIButtonImage(QEL_HANDLE button, QEL_HANDLE texture,
                                           QEL_HANDLE pressedTexture)
{
	qel::guard(__func__, [&] {
		gui::IGUIButton* b = qel::element<gui::IGUIButton>(button);
		// Both pictures are set on every call, so passing 0 for one takes it away instead of
		// keeping the earlier one.
		b->setImage(qel::texture(texture, qel::OPTIONAL));
		b->setPressedImage(qel::texture(pressedTexture, qel::OPTIONAL));
	});
}

QEL_API void QEL_CALL QelSetGUIButtonPushMode(QEL_HANDLE button, int push)
{
	// In push mode the button stays down after a click until it is clicked again, which is the
	// state QelGetGUIButtonPressed is useful for reading.
	qel::guard(__func__,
	           [&] { qel::element<gui::IGUIButton>(button)->setIsPushButton(qel::flag(push)); });
}

QEL_API void QEL_CALL QelSetGUIButtonPressed(QEL_HANDLE button, int pressed)
{
	qel::guard(__func__,
	           [&] { qel::element<gui::IGUIButton>(button)->setPressed(qel::flag(pressed)); });
}

QEL_API int QEL_CALL QelGetGUIButtonPressed(QEL_HANDLE button)
{
	return qel::guard(__func__,
	                  [&] { return qel::element<gui::IGUIButton>(button)->isPressed() ? 1 : 0; });
}

QEL_API QEL_HANDLE QEL_CALL QelAddGUICheckBox(int checked, int left, int top, int right, int bottom,
                                              QEL_HANDLE parent, int id, const QEL_WCHAR* text)
{
	return qel::guard(__func__, [&] {
		const core::rect<s32> r = qel::rectangle(left, top, right, bottom);
		return qel::handle(env()->addCheckBox(qel::flag(checked), r, qel::parent(parent), id,
		                                      qel::wide(text).c_str()));
	});
}

QEL_API void QEL_CALL QelSetGUICheckBoxChecked(QEL_HANDLE box, int checked)
{
	qel::guard(__func__,
	           [&] { qel::element<gui::IGUICheckBox>(box)->setChecked(qel::flag(checked)); });
}

QEL_API int QEL_CALL QelGetGUICheckBoxChecked(QEL_HANDLE box)
{
	return qel::guard(__func__,
	                  [&] { return qel::element<gui::IGUICheckBox>(box)->isChecked() ? 1 : 0; });
}

QEL_API QEL_HANDLE QEL_CALL QelAddGUIEditBox(const QEL_WCHAR* text, int left, int top, int right,
                                             int bottom, int border, QEL_HANDLE parent, int id)
{
	return qel::guard(__func__, [&] {
		const core::rect<s32> r = qel::rectangle(left, top, right, bottom);
		return qel::handle(env()->addEditBox(qel::wide(text).c_str(), r, qel::flag(border),
		                                     qel::parent(parent), id));
	});
}

QEL_API void QEL_CALL QelSetGUIEditBoxPassword(QEL_HANDLE box, int password)
{
	qel::guard(__func__, [&] {
		// The star replaces the characters on screen only: QelGetGUIText still returns what was
		// typed. Turning the mode on also makes the engine switch off multi-line and word wrap for
		// this box.
		qel::element<gui::IGUIEditBox>(box)->setPasswordBox(qel::flag(password), L'*');
	});
}

QEL_API void QEL_CALL QelSetGUIEditBoxMaxLength(QEL_HANDLE box, int length)
{
	qel::guard(__func__, [&] {
		gui::IGUIEditBox* b = qel::element<gui::IGUIEditBox>(box);
		// A negative length would become a huge unsigned limit in the cast below, -1 giving
		// 4294967295. Length 0 means no limit to the engine; a smaller limit than the present text
		// cuts that text.
		if (length < 0)
			qel::refuse("length %d is negative", length);
		b->setMax(static_cast<u32>(length));
	});
}

QEL_API void QEL_CALL QelSetGUIEditBoxMultiLine(QEL_HANDLE box, int multiLine)
{
	qel::guard(__func__,
	           [&] { qel::element<gui::IGUIEditBox>(box)->setMultiLine(qel::flag(multiLine)); });
}

QEL_API void QEL_CALL QelSetGUIEditBoxWordWrap(QEL_HANDLE box, int wordWrap)
{
	qel::guard(__func__,
	           [&] { qel::element<gui::IGUIEditBox>(box)->setWordWrap(qel::flag(wordWrap)); });
}

QEL_API void QEL_CALL QelSetGUIEditBoxAlignment(QEL_HANDLE box, int horizontal, int vertical)
{
	qel::guard(__func__, [&] {
		gui::IGUIEditBox* b = qel::element<gui::IGUIEditBox>(box);
		// Both values are checked while the arguments are built, before the call itself, so a
		// wrong vertical alignment leaves the horizontal one unchanged too.
		b->setTextAlignment(textAlignment(horizontal, "horizontal alignment"),
		                    textAlignment(vertical, "vertical alignment"));
	});
}

QEL_API QEL_HANDLE QEL_CALL QelAddGUIStaticText(const QEL_WCHAR* text, int left, int top, int right,
                                                int bottom, int border, int wordWrap,
                                                QEL_HANDLE parent, int id, int fillBackground)
{
	// The full form of QelAddStaticText, with a parent, an id and a choice of background. The
	// corners are relative to the parent.
	return qel::guard(__func__, [&] {
		const core::rect<s32> r = qel::rectangle(left, top, right, bottom);
		return qel::handle(env()->addStaticText(qel::wide(text).c_str(), r, qel::flag(border),
		                                        qel::flag(wordWrap), qel::parent(parent), id,
		                                        qel::flag(fillBackground)));
	});
}

QEL_API void QEL_CALL QelSetGUIStaticTextBackground(QEL_HANDLE text, int alpha, int red, int green,
                                                    int blue)
{
	qel::guard(__func__, [&] {
		// Setting the colour also makes the engine draw the background, even if the text was added
		// without one.
		qel::element<gui::IGUIStaticText>(text)->setBackgroundColor(
		    qel::color(alpha, red, green, blue));
	});
}

QEL_API void QEL_CALL QelSetGUIStaticTextAlignment(QEL_HANDLE text, int horizontal, int vertical)
{
	qel::guard(__func__, [&] {
		gui::IGUIStaticText* t = qel::element<gui::IGUIStaticText>(text);
		t->setTextAlignment(textAlignment(horizontal, "horizontal alignment"),
		                    textAlignment(vertical, "vertical alignment"));
	});
}

QEL_API QEL_HANDLE QEL_CALL QelAddGUIListBox(int left, int top, int right, int bottom,
                                             QEL_HANDLE parent, int id, int background)
{
	return qel::guard(__func__, [&] {
		const core::rect<s32> r = qel::rectangle(left, top, right, bottom);
		return qel::handle(env()->addListBox(r, qel::parent(parent), id, qel::flag(background)));
	});
}

QEL_API QEL_HANDLE QEL_CALL QelAddGUIComboBox(int left, int top, int right, int bottom,
                                              QEL_HANDLE parent, int id)
{
	return qel::guard(__func__, [&] {
		const core::rect<s32> r = qel::rectangle(left, top, right, bottom);
		return qel::handle(env()->addComboBox(r, qel::parent(parent), id));
	});
}

QEL_API int QEL_CALL QelAddGUIItem(QEL_HANDLE list, const QEL_WCHAR* text)
{
	// Returns the new item's index, which is the number the other item calls take, or -1 on
	// refusal. Indices shift when items before them are inserted or removed, so a kept index can
	// come to name another item.
	return qel::guard(__func__, -1, [&] {
		SItems s = items(list);
		const qel::Wide t(qel::need(text, "text"));
		return static_cast<int>(s.List ? s.List->addItem(t.c_str()) : s.Combo->addItem(t.c_str()));
	});
}

QEL_API int QEL_CALL QelInsertGUIItem(QEL_HANDLE list, int index, const QEL_WCHAR* text)
{
	return qel::guard(__func__, -1, [&] {
		SItems s = items(list);
		// One more than the count is allowed as the bound because inserting after the last item is
		// valid: with 3 items, index 3 appends and 4 is refused. In an empty list 0 is the only
		// place.
		const u32 at = qel::index(index, s.count() + 1, "item");
		const qel::Wide t(qel::need(text, "text"));
		if (s.List)
		{
			// The engine's list keeps the selected index, which then names another item.
			const s32 selected = s.List->getSelected();
			// The -1 is the icon: none. With item 1 selected, inserting at 1 moves the selection
			// to 2, while inserting at 2 leaves it at 1. No selection is -1, which is below any
			// position and so stays -1.
			const u32 made = s.List->insertItem(at, t.c_str(), -1);
			if (selected >= static_cast<s32>(at))
				s.List->setSelected(selected + 1);
			return static_cast<int>(made);
		}
		// The combo box has no insertion of its own: rebuilt in order, the selection kept.
		std::vector<core::stringw> texts;
		// The texts are copied into strings of their own because getItem points into the combo
		// box's storage, which clear() below destroys.
		for (u32 i = 0; i < s.Combo->getItemCount(); ++i)
			texts.push_back(s.Combo->getItem(i));
		texts.insert(texts.begin() + at, core::stringw(t.c_str()));
		// Has to be read before clear(), which resets the selection.
		const s32 selected = s.Combo->getSelected();
		s.Combo->clear();
		for (const core::stringw& item : texts)
			s.Combo->addItem(item.c_str());
		// Needed even when nothing was selected, since the engine selects the first item added to
		// a combo box without a selection. Example: A, B, C with C selected at 2; inserting X at 1
		// gives A, X, B, C, and the selection becomes 3, still C.
		s.Combo->setSelected(selected >= static_cast<s32>(at) ? selected + 1 : selected);
		return static_cast<int>(at);
	});
}

QEL_API void QEL_CALL QelRemoveGUIItem(QEL_HANDLE list, int index)
{
	qel::guard(__func__, [&] {
		SItems s = items(list);
		// Here the bound is the count itself, without the extra place insertion allows, so an
		// empty list refuses every index.
		const u32 at = qel::index(index, s.count(), "item");
		if (s.List)
			s.List->removeItem(at);
		else
			s.Combo->removeItem(at);
	});
}

QEL_API void QEL_CALL QelClearGUIItems(QEL_HANDLE list)
{
	qel::guard(__func__, [&] {
		SItems s = items(list);
		if (s.List)
			s.List->clear();
		else
			s.Combo->clear();
	});
}

QEL_API int QEL_CALL QelGetGUIItemCount(QEL_HANDLE list)
{
	return qel::guard(__func__, [&] { return static_cast<int>(items(list).count()); });
}

QEL_API const QEL_WCHAR* QEL_CALL QelGetGUIItemText(QEL_HANDLE list, int index)
{
	return qel::guard(__func__, qel::noGUIText(), [&] {
		SItems s = items(list);
		// Checked before the text is fetched, so the engine is not asked for an item past the end.
		const u32 at = qel::index(index, s.count(), "item");
		return qel::guiText(s.List ? s.List->getListItem(at) : s.Combo->getItem(at));
	});
}

QEL_API int QEL_CALL QelGetGUISelected(QEL_HANDLE list)
{
	// -1 stands for no selection as well as for a refused call.
	return qel::guard(__func__, -1, [&] {
		SItems s = items(list);
		return static_cast<int>(s.List ? s.List->getSelected() : s.Combo->getSelected());
	});
}

QEL_API void QEL_CALL QelSetGUISelected(QEL_HANDLE list, int index)
{
	qel::guard(__func__, [&] {
		SItems s = items(list);
		// -1 skips the range check because it means no selection; any other index must name an
		// existing item.
		if (index != -1)
			qel::index(index, s.count(), "item");
		if (s.List)
			s.List->setSelected(index);
		else
			s.Combo->setSelected(index);
	});
}

QEL_API QEL_HANDLE QEL_CALL QelAddGUIScrollBar(int horizontal, int left, int top, int right,
                                               int bottom, QEL_HANDLE parent, int id)
{
	return qel::guard(__func__, [&] {
		const core::rect<s32> r = qel::rectangle(left, top, right, bottom);
		return qel::handle(env()->addScrollBar(qel::flag(horizontal), r, qel::parent(parent), id));
	});
}

QEL_API void QEL_CALL QelSetGUIScrollBarRange(QEL_HANDLE bar, int minimum, int maximum)
{
	qel::guard(__func__, [&] {
		gui::IGUIScrollBar* b = qel::element<gui::IGUIScrollBar>(bar);
		// Equal bounds pass and leave the bar a single position.
		if (minimum > maximum)
			qel::refuse("minimum %d is above maximum %d", minimum, maximum);
		// The engine clamps the new minimum to the old maximum: widen first.
		b->setMax(maximum);
		// With a bar at 0 to 100 and a request for 200 to 300, the maximum is already 300 when 200
		// arrives, so 200 is kept.
		b->setMin(minimum);
		// The maximum is set again after the minimum has moved, so that the pair ends as requested
		// even if setting the minimum adjusted it.
		b->setMax(maximum);
	});
}

QEL_API void QEL_CALL QelSetGUIScrollBarPosition(QEL_HANDLE bar, int position)
{
	// The engine clamps the position to the bar's range, so set the range first: 150 on a bar of 0
	// to 100 ends at 100.
	qel::guard(__func__, [&] { qel::element<gui::IGUIScrollBar>(bar)->setPos(position); });
}

QEL_API int QEL_CALL QelGetGUIScrollBarPosition(QEL_HANDLE bar)
{
	return qel::guard(__func__, [&] { return qel::element<gui::IGUIScrollBar>(bar)->getPos(); });
}

QEL_API void QEL_CALL QelSetGUIScrollBarSteps(QEL_HANDLE bar, int smallStep, int largeStep)
{
	qel::guard(__func__, [&] {
		gui::IGUIScrollBar* b = qel::element<gui::IGUIScrollBar>(bar);
		// Both steps are checked before either is set, so a refusal leaves the bar as it was. A
		// step of 0 would leave the arrows without effect.
		if (smallStep < 1 || largeStep < 1)
			qel::refuse("steps %d and %d are not both at least 1", smallStep, largeStep);
		b->setSmallStep(smallStep);
		b->setLargeStep(largeStep);
	});
}

QEL_API QEL_HANDLE QEL_CALL QelAddGUISpinBox(float value, int left, int top, int right, int bottom,
                                             int border, QEL_HANDLE parent, int id)
{
	return qel::guard(__func__, [&] {
		const core::rect<s32> r = qel::rectangle(left, top, right, bottom);
		gui::IGUISpinBox* box =
		    env()->addSpinBox(L"", r, qel::flag(border), qel::parent(parent), id);
		// The number is set through setValue, not as the box's text, so the box formats it itself.
		// The engine may return no box, hence the test.
		if (box)
			box->setValue(value);
		return qel::handle(box);
	});
}

QEL_API void QEL_CALL QelSetGUISpinBoxValue(QEL_HANDLE box, float value)
{
	// The engine clamps the value to the box's range, so a range has to be widened before a value
	// outside it can be set.
	qel::guard(__func__, [&] { qel::element<gui::IGUISpinBox>(box)->setValue(value); });
}

QEL_API float QEL_CALL QelGetGUISpinBoxValue(QEL_HANDLE box)
{
	return qel::guard(__func__, [&] { return qel::element<gui::IGUISpinBox>(box)->getValue(); });
}

QEL_API void QEL_CALL QelSetGUISpinBoxRange(QEL_HANDLE box, float minimum, float maximum)
{
	qel::guard(__func__, [&] {
		gui::IGUISpinBox* b = qel::element<gui::IGUISpinBox>(box);
		// Written as a negated comparison so that NaN is refused too: a comparison with NaN is
		// false, and minimum > maximum would let it through.
		if (!(minimum <= maximum))
			qel::refuse("minimum %g is above maximum %g", minimum, maximum);
		b->setRange(minimum, maximum);
	});
}

QEL_API void QEL_CALL QelSetGUISpinBoxStep(QEL_HANDLE box, float step)
{
	qel::guard(__func__, [&] {
		gui::IGUISpinBox* b = qel::element<gui::IGUISpinBox>(box);
		// Negated for the same reason as the range check: step <= 0 would accept NaN.
		if (!(step > 0.0f))
			qel::refuse("step %g is not above 0", step);
		b->setStepSize(step);
	});
}

QEL_API void QEL_CALL QelSetGUISpinBoxDecimalPlaces(QEL_HANDLE box, int places)
{
	qel::guard(__func__, [&] {
		gui::IGUISpinBox* b = qel::element<gui::IGUISpinBox>(box);
		// With 2 places, 1.5 shows as 1.50; with 0 it shows no decimals. -1 returns to the
		// engine's default format.
		if (places < -1 || places > 9)
			qel::refuse("places %d is outside -1 to 9", places);
		b->setDecimalPlaces(places);
	});
}

QEL_API QEL_HANDLE QEL_CALL QelAddGUIWindow(int left, int top, int right, int bottom, int modal,
                                            const QEL_WCHAR* text, QEL_HANDLE parent, int id)
{
	return qel::guard(__func__, [&] {
		const core::rect<s32> r = qel::rectangle(left, top, right, bottom);
		// For a modal window the engine puts a screen element between the window and the given
		// parent, to catch input meant for the rest of the GUI. QelGetGUIParent then returns that
		// screen, not the parent passed here.
		return qel::handle(env()->addWindow(r, qel::flag(modal), qel::wide(text).c_str(),
		                                    qel::parent(parent), id));
	});
}

QEL_API QEL_HANDLE QEL_CALL QelGetGUIWindowCloseButton(QEL_HANDLE window)
{
	// The button is a child of the window and goes with it. Hiding it through QelSetGUIVisible
	// gives a window the user cannot close that way.
	return qel::guard(__func__, [&] {
		return qel::handle(qel::element<gui::IGUIWindow>(window)->getCloseButton());
	});
}

QEL_API QEL_HANDLE QEL_CALL QelAddGUIMessageBox(const QEL_WCHAR* caption, const QEL_WCHAR* text,
                                                int modal, int flags, QEL_HANDLE parent, int id)
{
	return qel::guard(__func__, [&] {
		// The four button bits are 1, 2, 4 and 8, so the mask is 15. Flags 12 (yes and no) pass;
		// 16 has a bit outside the mask and is refused; 0 is refused as a box without buttons.
		const int all = gui::EMBF_OK | gui::EMBF_CANCEL | gui::EMBF_YES | gui::EMBF_NO;
		if (flags <= 0 || (flags & ~all) != 0)
			qel::refuse("flags %#x are not a set of message box buttons", flags);
		return qel::handle(env()->addMessageBox(qel::wide(caption).c_str(), qel::wide(text).c_str(),
		                                        qel::flag(modal), flags, qel::parent(parent), id));
	});
}

QEL_API QEL_HANDLE QEL_CALL QelAddGUIFileOpenDialog(const QEL_WCHAR* title, int modal,
                                                    QEL_HANDLE parent, int id,
                                                    const char* startFolder)
{
	return qel::guard(__func__, [&] {
		// The parent and the folder are checked before the locale is touched, so a refusal has
		// nothing to put back.
		gui::IGUIElement* p = qel::parent(parent);
		// A copy, because the engine takes the start folder as a pointer to writable characters.
		// Without a start folder null is passed, and the copy goes unused.
		std::string folder = startFolder ? startFolder : "";
		if (startFolder && !qel::engine.device->getFileSystem()->existFile(startFolder))
			qel::refuse("start folder \"%s\" does not exist", startFolder);
		// The engine's dialog sets the process's locale from the environment while it lists
		// the folder; the caller's locale (number formats, text encoding) is put back.
		const std::string locale = std::setlocale(LC_ALL, nullptr);
		// The caller's working directory stays: a relative file name means what it meant.
		gui::IGUIFileOpenDialog* dialog =
		    env()->addFileOpenDialog(qel::wide(title).c_str(), qel::flag(modal), p, id, true,
		                             startFolder ? &folder[0] : nullptr);
		// The name was copied into a string since the pointer setlocale returns may be overwritten
		// by its next call, and the dialog's constructor makes such calls.
		std::setlocale(LC_ALL, locale.c_str());
		return qel::handle(dialog);
	});
}

QEL_API QEL_HANDLE QEL_CALL QelAddGUIContextMenu(int left, int top, int right, int bottom,
                                                 QEL_HANDLE parent, int id)
{
	return qel::guard(__func__, [&] {
		const core::rect<s32> r = qel::rectangle(left, top, right, bottom);
		// By default the engine removes a context menu from the GUI when it closes, so the element
		// may be gone after the user picks an item or clicks elsewhere.
		return qel::handle(env()->addContextMenu(r, qel::parent(parent), id));
	});
}

QEL_API QEL_HANDLE QEL_CALL QelAddGUIMenuBar(QEL_HANDLE parent, int id)
{
	// Takes no rectangle, as the engine lays the bar along the top of its parent. addMenu returns
	// the context menu interface, the one the item calls below work on.
	return qel::guard(__func__,
	                  [&] { return qel::handle(env()->addMenu(qel::parent(parent), id)); });
}

QEL_API int QEL_CALL QelAddGUIMenuItem(QEL_HANDLE menu, const QEL_WCHAR* text, int commandId,
                                       int enabled, int subMenu, int checked)
{
	// Returns the item's index, which the check, enable and submenu calls take; commandId is the
	// caller's own number and finds nothing here. With subMenu set the item gets an empty menu, to
	// be fetched with QelGetGUISubMenu and filled by this same call.
	return qel::guard(__func__, -1, [&] {
		gui::IGUIContextMenu* m = qel::element<gui::IGUIContextMenu>(menu);
		return static_cast<int>(m->addItem(qel::wide(qel::need(text, "text")).c_str(), commandId,
		                                   qel::flag(enabled), qel::flag(subMenu),
		                                   qel::flag(checked)));
	});
}

QEL_API void QEL_CALL QelAddGUIMenuSeparator(QEL_HANDLE menu)
{
	// A separator takes an index like any item: after Open, a separator and Quit, Quit is item 2.
	qel::guard(__func__, [&] { qel::element<gui::IGUIContextMenu>(menu)->addSeparator(); });
}

QEL_API QEL_HANDLE QEL_CALL QelGetGUISubMenu(QEL_HANDLE menu, int index)
{
	return qel::guard(__func__, [&] {
		gui::IGUIContextMenu* m = qel::element<gui::IGUIContextMenu>(menu);
		// The result can be passed to the other menu calls, which is how nested menus are built.
		// An item added without a submenu has none to return.
		return qel::handle(m->getSubMenu(menuItem(m, index)));
	});
}

QEL_API void QEL_CALL QelSetGUIMenuItemChecked(QEL_HANDLE menu, int index, int checked)
{
	qel::guard(__func__, [&] {
		gui::IGUIContextMenu* m = qel::element<gui::IGUIContextMenu>(menu);
		m->setItemChecked(menuItem(m, index), qel::flag(checked));
	});
}

QEL_API int QEL_CALL QelGetGUIMenuItemChecked(QEL_HANDLE menu, int index)
{
	return qel::guard(__func__, [&] {
		gui::IGUIContextMenu* m = qel::element<gui::IGUIContextMenu>(menu);
		return m->isItemChecked(menuItem(m, index)) ? 1 : 0;
	});
}

QEL_API void QEL_CALL QelSetGUIMenuItemEnabled(QEL_HANDLE menu, int index, int enabled)
{
	qel::guard(__func__, [&] {
		gui::IGUIContextMenu* m = qel::element<gui::IGUIContextMenu>(menu);
		m->setItemEnabled(menuItem(m, index), qel::flag(enabled));
	});
}

QEL_API int QEL_CALL QelGetGUIMenuItemCount(QEL_HANDLE menu)
{
	return qel::guard(__func__, [&] {
		// Separators are included, so this is also the bound for item indices.
		return static_cast<int>(qel::element<gui::IGUIContextMenu>(menu)->getItemCount());
	});
}

QEL_API QEL_HANDLE QEL_CALL QelAddGUITabControl(int left, int top, int right, int bottom,
                                                QEL_HANDLE parent, int background, int border,
                                                int id)
{
	// The control starts without tabs; QelAddGUITab adds them. The id comes last here, after the
	// background and border flags.
	return qel::guard(__func__, [&] {
		const core::rect<s32> r = qel::rectangle(left, top, right, bottom);
		return qel::handle(env()->addTabControl(r, qel::parent(parent), qel::flag(background),
		                                        qel::flag(border), id));
	});
}

QEL_API QEL_HANDLE QEL_CALL QelAddGUITab(QEL_HANDLE tabControl, const QEL_WCHAR* caption, int id)
{
	return qel::guard(__func__, [&] {
		gui::IGUITabControl* t = qel::element<gui::IGUITabControl>(tabControl);
		// The handle is the tab's page, an element in its own right: pass it as the parent of
		// widgets that should show only while this tab is active.
		return qel::handle(t->addTab(qel::wide(caption).c_str(), id));
	});
}

QEL_API void QEL_CALL QelSetGUIActiveTab(QEL_HANDLE tabControl, int index)
{
	qel::guard(__func__, [&] {
		gui::IGUITabControl* t = qel::element<gui::IGUITabControl>(tabControl);
		// A control without tabs refuses every index. The check works in unsigned numbers, the
		// engine's call in signed ones, hence the casts both ways.
		t->setActiveTab(
		    static_cast<s32>(qel::index(index, static_cast<u32>(t->getTabCount()), "tab")));
	});
}

QEL_API int QEL_CALL QelGetGUIActiveTab(QEL_HANDLE tabControl)
{
	// -1 is the answer to a refused call, and the engine's own for a control without an active
	// tab.
	return qel::guard(__func__, -1, [&] {
		return qel::element<gui::IGUITabControl>(tabControl)->getActiveTab();
	});
}

QEL_API QEL_HANDLE QEL_CALL QelAddGUIImage(QEL_HANDLE texture, int x, int y, int useAlpha,
                                           QEL_HANDLE parent, int id)
{
	return qel::guard(__func__, [&] {
		// A texture is required here because the image takes its size from it; QelSetGUIImage
		// accepts 0 later.
		video::ITexture* t = qel::texture(texture);
		// Called for its check alone, the result being unused: a rectangle of no size puts the
		// position through the same test as the other widgets' corners.
		qel::rectangle(x, y, x, y);
		return qel::handle(env()->addImage(t, core::position2d<s32>(x, y), qel::flag(useAlpha),
		                                   qel::parent(parent), id));
	});
}

QEL_API void QEL_CALL QelSetGUIImage(QEL_HANDLE image, QEL_HANDLE texture)
{
	qel::guard(__func__, [&] {
		gui::IGUIImage* i = qel::element<gui::IGUIImage>(image);
		// Texture 0 takes the picture away and leaves the element in place, so it can be given
		// another one later.
		i->setImage(qel::texture(texture, qel::OPTIONAL));
	});
}

QEL_API QEL_HANDLE QEL_CALL QelAddGUIToolBar(QEL_HANDLE parent, int id)
{
	return qel::guard(__func__,
	                  [&] { return qel::handle(env()->addToolBar(qel::parent(parent), id)); });
}

QEL_API QEL_HANDLE QEL_CALL QelAddGUIToolBarButton(QEL_HANDLE toolBar, int id,
                                                   const QEL_WCHAR* text, const QEL_WCHAR* toolTip,
                                                   QEL_HANDLE texture, QEL_HANDLE pressedTexture,
                                                   int push, int useAlpha)
{
	return qel::guard(__func__, [&] {
		gui::IGUIToolBar* bar = qel::element<gui::IGUIToolBar>(toolBar);
		// Both textures are resolved before the button is added, so a wrong handle leaves the tool
		// bar unchanged.
		video::ITexture* image = qel::texture(texture, qel::OPTIONAL);
		video::ITexture* pressed = qel::texture(pressedTexture, qel::OPTIONAL);
		// A null text or tool tip reaches the engine as null, meaning none. The button's place is
		// chosen by the bar, so there is no rectangle to pass.
		return qel::handle(bar->addButton(id, text ? qel::wide(text).c_str() : nullptr,
		                                  toolTip ? qel::wide(toolTip).c_str() : nullptr, image,
		                                  pressed, qel::flag(push), qel::flag(useAlpha)));
	});
}

QEL_API QEL_HANDLE QEL_CALL QelAddGUITable(int left, int top, int right, int bottom,
                                           QEL_HANDLE parent, int id, int background)
{
	return qel::guard(__func__, [&] {
		const core::rect<s32> r = qel::rectangle(left, top, right, bottom);
		return qel::handle(env()->addTable(r, qel::parent(parent), id, qel::flag(background)));
	});
}

QEL_API int QEL_CALL QelAddGUITableColumn(QEL_HANDLE table, const QEL_WCHAR* caption, int width)
{
	return qel::guard(__func__, -1, [&] {
		gui::IGUITable* t = qel::element<gui::IGUITable>(table);
		// Checked before addColumn, so a refused width does not leave a new column behind.
		if (width < 0 || width > 32767)
			qel::refuse("width %d is outside 0 to 32767", width);
		t->addColumn(qel::wide(caption).c_str());
		// The column was added at the end, so the last index is its own: with one column already
		// there the count is now 2 and this one is column 1.
		const s32 column = t->getColumnCount() - 1;
		t->setColumnWidth(static_cast<u32>(column), static_cast<u32>(width));
		return static_cast<int>(column);
	});
}

QEL_API int QEL_CALL QelAddGUITableRow(QEL_HANDLE table)
{
	return qel::guard(__func__, -1, [&] {
		gui::IGUITable* t = qel::element<gui::IGUITable>(table);
		// Adding at the row count appends: a table with 3 rows gets row 3. The index is returned,
		// or -1 on refusal.
		return static_cast<int>(t->addRow(static_cast<u32>(t->getRowCount())));
	});
}

QEL_API void QEL_CALL QelSetGUITableCell(QEL_HANDLE table, int row, int column,
                                         const QEL_WCHAR* text)
{
	qel::guard(__func__, [&] {
		gui::IGUITable* t = qel::element<gui::IGUITable>(table);
		// Has to come before the casts below. Rows and columns must exist already, as setting a
		// cell does not add any.
		cell(t, row, column);
		t->setCellText(static_cast<u32>(row), static_cast<u32>(column),
		               qel::wide(qel::need(text, "text")));
	});
}

QEL_API const QEL_WCHAR* QEL_CALL QelGetGUITableCell(QEL_HANDLE table, int row, int column)
{
	return qel::guard(__func__, qel::noGUIText(), [&] {
		gui::IGUITable* t = qel::element<gui::IGUITable>(table);
		cell(t, row, column);
		return qel::guiText(t->getCellText(static_cast<u32>(row), static_cast<u32>(column)));
	});
}

QEL_API int QEL_CALL QelGetGUITableRowCount(QEL_HANDLE table)
{
	return qel::guard(__func__, [&] { return qel::element<gui::IGUITable>(table)->getRowCount(); });
}

QEL_API void QEL_CALL QelClearGUITableRows(QEL_HANDLE table)
{
	// The columns stay, with captions and widths, so the table can be filled again right away.
	qel::guard(__func__, [&] { qel::element<gui::IGUITable>(table)->clearRows(); });
}

QEL_API int QEL_CALL QelGetGUITableSelected(QEL_HANDLE table)
{
	return qel::guard(__func__, -1,
	                  [&] { return qel::element<gui::IGUITable>(table)->getSelected(); });
}

QEL_API void QEL_CALL QelSetGUITableSelected(QEL_HANDLE table, int row)
{
	qel::guard(__func__, [&] {
		gui::IGUITable* t = qel::element<gui::IGUITable>(table);
		// As in QelSetGUISelected, -1 clears the selection and skips the check, while any other
		// row must exist.
		if (row != -1)
			qel::index(row, static_cast<u32>(t->getRowCount()), "row");
		t->setSelected(row);
	});
}

QEL_API QEL_HANDLE QEL_CALL QelAddGUITreeView(int left, int top, int right, int bottom,
                                              QEL_HANDLE parent, int id, int background)
{
	return qel::guard(__func__, [&] {
		const core::rect<s32> r = qel::rectangle(left, top, right, bottom);
		// The last two arguments ask for a vertical scroll bar and no horizontal one.
		return qel::handle(
		    env()->addTreeView(r, qel::parent(parent), id, qel::flag(background), true, false));
	});
}

QEL_API QEL_HANDLE QEL_CALL QelAddGUITreeNode(QEL_HANDLE tree, QEL_HANDLE parentNode,
                                              const QEL_WCHAR* text)
{
	return qel::guard(__func__, [&] {
		gui::IGUITreeView* t = qel::element<gui::IGUITreeView>(tree);
		// Node 0 means the top level: the tree's root is not drawn, so its children appear as the
		// first row of nodes.
		gui::IGUITreeViewNode* p = qel::treeNode(parentNode, qel::OPTIONAL);
		if (!p)
			p = t->getRoot();
		else if (p->getOwner() != t)
			qel::refuse("node %#llx is not of tree %#llx",
			            static_cast<unsigned long long>(parentNode),
			            static_cast<unsigned long long>(tree));
		// The node goes last among its siblings, so adding in display order gives that order. Its
		// handle can serve as the parent for the next level.
		return qel::handle(p->addChildBack(qel::wide(qel::need(text, "text")).c_str()));
	});
}

QEL_API void QEL_CALL QelSetGUITreeNodeExpanded(QEL_HANDLE node, int expanded)
{
	qel::guard(__func__, [&] { qel::treeNode(node)->setExpanded(qel::flag(expanded)); });
}

QEL_API int QEL_CALL QelGetGUITreeNodeExpanded(QEL_HANDLE node)
{
	return qel::guard(__func__, [&] { return qel::treeNode(node)->getExpanded() ? 1 : 0; });
}

QEL_API void QEL_CALL QelSetGUITreeNodeSelected(QEL_HANDLE node)
{
	// The tree keeps a single selected node, so selecting this one replaces the earlier choice.
	qel::guard(__func__, [&] { qel::treeNode(node)->setSelected(true); });
}

QEL_API QEL_HANDLE QEL_CALL QelGetGUITreeSelected(QEL_HANDLE tree)
{
	return qel::guard(__func__, [&] {
		// The tree has no selected node until one is chosen, so the pointer given to qel::handle
		// may be null.
		return qel::handle(qel::element<gui::IGUITreeView>(tree)->getSelected());
	});
}

QEL_API const QEL_WCHAR* QEL_CALL QelGetGUITreeNodeText(QEL_HANDLE node)
{
	return qel::guard(__func__, qel::noGUIText(),
	                  [&] { return qel::guiText(qel::treeNode(node)->getText()); });
}
}
