// Calls on any GUI element, the skin, and the GUI event ring, on the null driver.
#include "core/CGUIEventRing.h"
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "qeltest.h"

#include <clocale>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
	// Copies code units up to the terminating zero, so the result stays valid after the library's
	// pointer is reused or freed. The pointer must not be null.
	std::u16string text(const QEL_WCHAR* t)
	{
		return std::u16string(reinterpret_cast<const char16_t*>(t));
	}

	// Only the pointer type changes and nothing is copied. The callers pass string literals, which
	// live for the whole run, so the result can be kept as long as needed.
	const QEL_WCHAR* w(const char16_t* t)
	{
		return reinterpret_cast<const QEL_WCHAR*>(t);
	}

	//! A GUI event the way an element sends it.
	irr::SEvent guiEvent(irr::gui::EGUI_EVENT_TYPE type, QEL_HANDLE caller, QEL_HANDLE element = 0)
	{
		irr::SEvent e;
		e.EventType = irr::EET_GUI_EVENT;
		e.GUIEvent.EventType = type;
		// The receiver takes engine pointers, so the handles are resolved here. The events read
		// back later are compared by handle again.
		e.GUIEvent.Caller = qel::object<irr::gui::IGUIElement>(caller);
		e.GUIEvent.Element = qel::object<irr::gui::IGUIElement>(element);
		return e;
	}

	// A by-value copy of one ring record, so that whole sequences of events can be compared with a
	// single expectation. For events that don't come from a menu the tests expect a menuCommand of
	// -1.
	struct Read
	{
		uint32_t type;
		int id;
		QEL_HANDLE caller, element;
		int menuCommand;
		bool operator==(const Read& o) const
		{
			return type == o.type && id == o.id && caller == o.caller && element == o.element &&
			       menuCommand == o.menuCommand;
		}
	};

	// GoogleTest finds this operator by argument lookup and prints readable fields when a
	// comparison fails, instead of raw bytes.
	std::ostream& operator<<(std::ostream& out, const Read& r)
	{
		return out << "{type " << r.type << " id " << r.id << " caller " << r.caller << " element "
		           << r.element << " command " << r.menuCommand << "}";
	}

	// Drains the ring, oldest event first. Tests also call it just to discard events queued by
	// their setup, so that a later call returns what happened since. Availability is asked before
	// each read because reading an empty ring still yields a record, the blank one.
	std::vector<Read> readAll()
	{
		std::vector<Read> all;
		while (QelGUIEventAvailable())
		{
			const QEL_GUI_EVENT* e = QelReadGUIEvent();
			all.push_back({e->type, e->id, e->caller, e->element, e->menuCommand});
		}
		return all;
	}

	// Adds nothing to the base fixture; it gives this group of tests its own suite name.
	class Elements : public qeltest::NullDeviceTest
	{
	};

	TEST_F(Elements, TextVisibilityEnabledToolTipAndIdRoundTrip)
	{
		const QEL_HANDLE b = QelAddGUIButton(10, 20, 110, 50, 0, 7, w(u"Go"), w(u"tip"));
		ASSERT_NE(0u, b);
		EXPECT_EQ(u"Go", text(QelGetGUIText(b)));
		// Beyond the basic plane both ways: a surrogate pair in, the same pair out.
		QelSetGUIText(b, w(u"h\u00e9llo \U0001F600"));
		EXPECT_EQ(u"h\u00e9llo \U0001F600", text(QelGetGUIText(b)));
		EXPECT_EQ(1, QelGetGUIVisible(b));
		QelSetGUIVisible(b, 256); // low byte 0
		EXPECT_EQ(0, QelGetGUIVisible(b));
		EXPECT_EQ(1, QelGetGUIEnabled(b));
		QelSetGUIEnabled(b, 0);
		EXPECT_EQ(0, QelGetGUIEnabled(b));
		QelSetGUIToolTip(b, w(u"more"));
		// The tooltip is checked on the engine's own object, which holds it as a wchar_t string,
		// hence the L literal rather than a u literal.
		EXPECT_STREQ(L"more", qel::object<irr::gui::IGUIElement>(b)->getToolTipText().c_str());
		EXPECT_EQ(7, QelGetGUIId(b));
		QelSetGUIId(b, 9);
		EXPECT_EQ(9, QelGetGUIId(b));
	}

	TEST_F(Elements, RectanglesAreRelativeInAndAbsoluteOut)
	{
		const QEL_HANDLE win = QelAddGUIWindow(50, 40, 250, 200, 0, w(u"W"), 0, 1);
		const QEL_HANDLE box = QelAddGUICheckBox(0, 10, 30, 100, 50, win, 2, w(u"c"));
		int l = 0, t = 0, r = 0, b = 0;
		// The window's corner is at (50, 40), so the box given as 10, 30, 100, 50 is reported as
		// 60, 70, 150, 90.
		ASSERT_EQ(1, QelGetGUIRectangle(box, &l, &t, &r, &b));
		EXPECT_EQ((std::vector<int>{60, 70, 150, 90}), (std::vector<int>{l, t, r, b}));
		// Setting is relative to the parent as well: 20, 30, 40, 60 plus the window's (50, 40)
		// gives 70, 70, 90, 100.
		QelSetGUIRectangle(box, 20, 30, 40, 60);
		ASSERT_EQ(1, QelGetGUIRectangle(box, &l, &t, &r, &b));
		EXPECT_EQ((std::vector<int>{70, 70, 90, 100}), (std::vector<int>{l, t, r, b}));
		EXPECT_EQ(win, QelGetGUIParent(box));
		// A top-level element reports 0 as its parent, not a handle for the root element that
		// holds it.
		EXPECT_EQ(0u, QelGetGUIParent(win));

		// Inverted or beyond 16 bits: refused with a line, the element unchanged.
		for (const auto& bad : {std::vector<int>{40, 30, 20, 60},
		                        {20, 60, 40, 30},
		                        {0, 0, 40000, 10},
		                        {-40000, 0, 10, 10}})
		{
			// The first two rectangles have right < left and bottom < top. The other two put one
			// edge past 32767 or below -32768.
			const std::string out = qeltest::captureOutput(
			    [&] { QelSetGUIRectangle(box, bad[0], bad[1], bad[2], bad[3]); });
			EXPECT_NE(std::string::npos, out.find("QelSetGUIRectangle: rectangle")) << out;
			// Creation applies the same rectangle check and reports the refusal as handle 0.
			EXPECT_EQ(0u, QelAddGUIButton(bad[0], bad[1], bad[2], bad[3], 0, -1, nullptr, nullptr));
		}
		// 70 is the left edge from the last accepted call, so the four refused ones left it alone.
		ASSERT_EQ(1, QelGetGUIRectangle(box, &l, &t, &r, &b));
		EXPECT_EQ(70, l);

		// Static text moves into the window, at the same place relative to it.
		const QEL_HANDLE label = QelAddStaticText(w(u"in"), 5, 25, 60, 40, 0, 0);
		// The label keeps its numbers 5, 25, 60, 40, but they now count from the window's corner,
		// giving 55, 65, 110, 80 on the screen.
		QelSetGUIParent(label, win);
		EXPECT_EQ(win, QelGetGUIParent(label));
		ASSERT_EQ(1, QelGetGUIRectangle(label, &l, &t, &r, &b));
		EXPECT_EQ((std::vector<int>{55, 65, 110, 80}), (std::vector<int>{l, t, r, b}));
		// The label is now a child of the window, so this would make a cycle in the element tree.
		// The call is refused with a line and the window stays at top level.
		const std::string out = qeltest::captureOutput([&] { QelSetGUIParent(win, label); });
		EXPECT_NE(std::string::npos, out.find("QelSetGUIParent: parent")) << out;
		EXPECT_EQ(0u, QelGetGUIParent(win));
		// Parent 0 stands for the top level, matching what QelGetGUIParent returns there.
		QelSetGUIParent(label, 0);
		EXPECT_EQ(0u, QelGetGUIParent(label));
	}

	TEST_F(Elements, FoundByIdAndByPointWithFocusAndFront)
	{
		const QEL_HANDLE win = QelAddGUIWindow(0, 0, 200, 200, 0, w(u"W"), 0, 5);
		const QEL_HANDLE edit = QelAddGUIEditBox(w(u"x"), 10, 30, 190, 60, 1, win, 6);
		// Shares id 6 with the edit box and overlaps the window between 100 and 200, so both the
		// id search and the point search have two candidates to choose from.
		const QEL_HANDLE other = QelAddGUIButton(100, 100, 300, 300, 0, 6, nullptr, nullptr);
		EXPECT_EQ(win, QelGetGUIElementById(5, 0));
		EXPECT_EQ(edit, QelGetGUIElementById(6, 0)); // depth first: inside the window first
		EXPECT_EQ(edit, QelGetGUIElementById(6, win));
		EXPECT_EQ(win, QelGetGUIElementById(5, win)); // the start itself counts
		EXPECT_EQ(0u, QelGetGUIElementById(42, 0));

		EXPECT_EQ(edit, QelGetGUIElementAt(50, 40));
		EXPECT_EQ(other, QelGetGUIElementAt(150, 150)); // added later: on top
		QelBringGUIToFront(win);
		// The point (150, 150) lies in the window and the button but outside the edit box, so with
		// the window in front the answer is the window itself.
		EXPECT_EQ(win, QelGetGUIElementAt(150, 150));
		// Just past the button's far corner at 300. A point over no element gives 0 rather than
		// the root.
		EXPECT_EQ(0u, QelGetGUIElementAt(310, 310));

		EXPECT_EQ(0u, QelGetGUIFocus());
		QelSetGUIFocus(edit);
		EXPECT_EQ(edit, QelGetGUIFocus());
		const std::vector<Read> events = readAll();
		ASSERT_FALSE(events.empty());
		// Nothing had the focus before, so the element field is 0. Only the last event is
		// compared, since the ring may hold others from the setup.
		EXPECT_EQ((Read{QEL_EGET_ELEMENT_FOCUSED, 6, edit, 0, -1}), events.back());
		QelSetGUIFocus(other);
		// The two events mirror each other: the loss names the element that gains the focus, and
		// the gain names the one that lost it. Both carry id 6, the callers' shared id, so only
		// the handles tell them apart. The full comparison works because the ring was drained just
		// before.
		EXPECT_EQ((std::vector<Read>{{QEL_EGET_ELEMENT_FOCUS_LOST, 6, edit, other, -1},
		                             {QEL_EGET_ELEMENT_FOCUSED, 6, other, edit, -1}}),
		          readAll());
		QelSetGUIFocus(0);
		EXPECT_EQ(0u, QelGetGUIFocus());
	}

	TEST_F(Elements, RemovingTakesTheChildrenTheFocusAndTheirQueuedEvents)
	{
		const QEL_HANDLE win = QelAddGUIWindow(0, 0, 200, 200, 0, w(u"W"), 0, 1);
		const QEL_HANDLE edit = QelAddGUIEditBox(w(u""), 10, 30, 190, 60, 1, win, 2);
		const QEL_HANDLE keep = QelAddGUIButton(0, 0, 10, 10, 0, 3, nullptr, nullptr);
		QelSetGUIFocus(edit);
		// Throws away the events from creating and focusing, so that the four sent below are the
		// ones under test.
		readAll();
		qel::engine.receiver.OnEvent(guiEvent(irr::gui::EGET_EDITBOX_CHANGED, edit));
		qel::engine.receiver.OnEvent(guiEvent(irr::gui::EGET_BUTTON_CLICKED, keep));
		// The caller survives the removal but the second element does not. One removed element in
		// either field is enough for the event to be dropped, so no reader gets a dead handle.
		qel::engine.receiver.OnEvent(guiEvent(irr::gui::EGET_ELEMENT_HOVERED, keep, win));
		qel::engine.receiver.OnEvent(guiEvent(irr::gui::EGET_ELEMENT_CLOSED, win));
		QelRemoveGUIElement(win);
		EXPECT_EQ(0u, QelGetGUIFocus());
		EXPECT_EQ(0u, QelGetGUIElementById(2, 0));
		// Of the four events, the edit box's goes because it is a child of the window, and the
		// hover and the close go because they name the window. The click on the remaining button
		// is left.
		EXPECT_EQ((std::vector<Read>{{QEL_EGET_BUTTON_CLICKED, 3, keep, 0, -1}}), readAll());
	}

	TEST_F(Elements, MenuCommandsAreReadWhenTheEventArrives)
	{
		const QEL_HANDLE menu = QelAddGUIContextMenu(0, 0, 100, 100, 0, 4);
		EXPECT_EQ(0, QelAddGUIMenuItem(menu, w(u"Open"), 100, 1, 0, 0));
		QelAddGUIMenuSeparator(menu);
		// The separator takes index 1 and counts as an item, so this item gets index 2 and the
		// count is 3.
		EXPECT_EQ(2, QelAddGUIMenuItem(menu, w(u"Quit"), 200, 1, 0, 0));
		EXPECT_EQ(3, QelGetGUIMenuItemCount(menu));
		// The engine's menu has no selection setter: a mouse move over the third item makes it.
		irr::SEvent move;
		move.EventType = irr::EET_MOUSE_INPUT_EVENT;
		move.MouseInput.Event = irr::EMIE_MOUSE_MOVED;
		move.MouseInput.X = 20;
		int l = 0, t = 0, r = 0, b = 0;
		// The bottom edge is asked for after the items are added, rather than taken from the 100
		// passed at creation, so that five pixels above it falls on the last item.
		QelGetGUIRectangle(menu, &l, &t, &r, &b);
		move.MouseInput.Y = b - 5;
		move.MouseInput.ButtonStates = 0;
		// Sent straight to the menu, so the hover doesn't depend on how the environment routes the
		// mouse. It has to come before the selection event, which takes its command from the item
		// selected at that moment.
		qel::object<irr::gui::IGUIElement>(menu)->OnEvent(move);
		qel::engine.receiver.OnEvent(guiEvent(irr::gui::EGET_MENU_ITEM_SELECTED, menu));
		const std::vector<Read> events = readAll();
		ASSERT_FALSE(events.empty());
		// 200 is the command of the third item, not its index 2.
		EXPECT_EQ((Read{QEL_EGET_MENU_ITEM_SELECTED, 4, menu, 0, 200}), events.back());
	}

	TEST_F(Elements, TheRingKeeps255AndGivesTheBlankRecordWhenEmpty)
	{
		const QEL_HANDLE b = QelAddGUIButton(0, 0, 10, 10, 0, 1, nullptr, nullptr);
		for (int i = 0; i < 300; ++i)
		{
			// The id changes before each event, so every record must hold the id as it was on
			// arrival. If it were looked up at reading time, all of them would show 299.
			QelSetGUIId(b, i);
			qel::engine.receiver.OnEvent(guiEvent(irr::gui::EGET_BUTTON_CLICKED, b));
		}
		const std::vector<Read> events = readAll();
		ASSERT_EQ(255u, events.size());
		// 300 events into 255 places push out the oldest 45, ids 0 to 44, leaving 45 to 299 in
		// order.
		EXPECT_EQ(45, events.front().id);
		EXPECT_EQ(299, events.back().id);
		// An empty ring gives a zeroed record and not a null pointer, so callers can read its
		// fields without a check.
		const QEL_GUI_EVENT* blank = QelReadGUIEvent();
		EXPECT_EQ(0u, blank->type);
		EXPECT_EQ(0u, blank->caller);
		EXPECT_EQ(0, blank->id);
	}

	TEST_F(Elements, SkinTypeColoursSizesTransparencyAndFonts)
	{
		const unsigned int original = QelGetGUISkinColor(EGDC_WINDOW);
		QelSetGUISkinColor(EGDC_WINDOW, 200, 10, 20, 30);
		// The arguments are alpha, red, green, blue: 200, 10, 20, 30 are C8, 0A, 14, 1E in hex,
		// packed with alpha on top.
		EXPECT_EQ(0xC80A141Eu, QelGetGUISkinColor(EGDC_WINDOW));
		QelSetGUISkinSize(EGDS_CHECK_BOX_WIDTH, 30);
		EXPECT_EQ(30, QelGetGUISkinSize(EGDS_CHECK_BOX_WIDTH));
		QelSetGUITransparency(100);
		// Transparency is stored as the alpha of the skin's colours, so the shift by 24 must give
		// 100 for every index.
		for (int c = 0; c < EGDC_COUNT; ++c)
			EXPECT_EQ(100u, QelGetGUISkinColor(c) >> 24) << c;

		// Kept to show that the font is carried over when the skin is replaced, unlike the
		// colours.
		irr::gui::IGUIFont* font = qel::engine.guienv->getSkin()->getFont();
		for (int type : {QEL_GUI_SKIN_METALLIC, QEL_GUI_SKIN_BURNING, QEL_GUI_SKIN_CLASSIC})
		{
			QelSetGUISkin(type);
			// The skin is fetched from the environment again each time, because the previous call
			// put a new one in its place.
			EXPECT_EQ(type, qel::engine.guienv->getSkin()->getType());
			EXPECT_EQ(font, qel::engine.guienv->getSkin()->getFont());
		}
		EXPECT_EQ(original, QelGetGUISkinColor(EGDC_WINDOW)) << "a fresh skin has its own colours";

		// The nearest bad index on each side: one below the first and one past the last. The
		// expected text spells out 25, so it must change if the number of skin colours does.
		for (const auto& bad : {std::make_pair(-1, "skin colour -1"),
		                        std::make_pair(int(EGDC_COUNT), "skin colour 25")})
		{
			const std::string out =
			    qeltest::captureOutput([&] { EXPECT_EQ(0u, QelGetGUISkinColor(bad.first)); });
			EXPECT_NE(std::string::npos, out.find(bad.second)) << out;
		}
		EXPECT_NE(std::string::npos, qeltest::captureOutput([] {
			                             QelSetGUISkin(3);
		                             }).find("QelSetGUISkin: skin type 3 is outside 0 to 2"));
		EXPECT_NE(std::string::npos, qeltest::captureOutput([] {
			                             QelSetGUISkinSize(EGDS_COUNT, 1);
		                             }).find("skin size 21"));
		// Here index 0 is valid and the value is what is refused, so the message is searched for
		// 5000.
		EXPECT_NE(std::string::npos,
		          qeltest::captureOutput([] { QelSetGUISkinSize(0, 5000); }).find("5000"));

		const QEL_HANDLE f = QelGetFont((qeltest::buildDir() + "/media/bitmapfont.bmp").c_str());
		ASSERT_NE(0u, f);
		QelSetGUIFont(f);
		EXPECT_EQ(qel::object<irr::gui::IGUIFont>(f), qel::engine.guienv->getSkin()->getFont());
		// Handle 0 selects the engine's built-in font instead of leaving the skin without one.
		QelSetGUIFont(0);
		EXPECT_EQ(qel::engine.guienv->getBuiltInFont(), qel::engine.guienv->getSkin()->getFont());
		const QEL_HANDLE st = QelAddStaticText(w(u"s"), 0, 0, 50, 20, 0, 0);
		QelSetGUIOverrideColor(st, 255, 255, 0, 0);
		EXPECT_EQ(0xFFFF0000u, qel::object<irr::gui::IGUIStaticText>(st)->getOverrideColor().color);
		const QEL_HANDLE list = QelAddGUIListBox(0, 0, 50, 50, 0, -1, 0);
		EXPECT_NE(std::string::npos, qeltest::captureOutput([&] {
			                             QelSetGUIOverrideColor(list, 1, 2, 3, 4);
		                             }).find("is not a static text or edit box"));
	}

	TEST_F(Elements, WidgetCallsRefuseOtherKindsAndBadIndices)
	{
		const QEL_HANDLE list = QelAddGUIListBox(0, 0, 100, 100, 0, 1, 1);
		const QEL_HANDLE combo = QelAddGUIComboBox(0, 110, 100, 130, 0, 2);
		const QEL_HANDLE button = QelAddGUIButton(0, 140, 100, 160, 0, 3, w(u"b"), nullptr);
		// List and combo boxes share the item calls, so the same steps run on both.
		for (QEL_HANDLE l : {list, combo})
		{
			EXPECT_EQ(0, QelAddGUIItem(l, w(u"one")));
			EXPECT_EQ(1, QelAddGUIItem(l, w(u"three")));
			// Inserting at 1 moves "three" to index 2, so the items now read one, two, three.
			EXPECT_EQ(1, QelInsertGUIItem(l, 1, w(u"two")));
			EXPECT_EQ(3, QelGetGUIItemCount(l));
			EXPECT_EQ(u"two", text(QelGetGUIItemText(l, 1)));
			QelSetGUISelected(l, 2);
			EXPECT_EQ(2, QelGetGUISelected(l));
			// Everything moves down by one: the selected "three" goes from index 2 to 3, and the
			// selection index must follow it.
			EXPECT_EQ(0, QelInsertGUIItem(l, 0, w(u"zero")));
			EXPECT_EQ(u"three", text(QelGetGUIItemText(l, 3)));
			EXPECT_EQ(3, QelGetGUISelected(l)) << "the selection stays on its item";
			QelRemoveGUIItem(l, 0);
			EXPECT_EQ(u"one", text(QelGetGUIItemText(l, 0)));
			// Removing "zero" leaves three items at 0 to 2, so 3 is the first index past the end.
			for (int bad : {-1, 3})
			{
				// A refused read returns an empty string and not null, which text() could not
				// take.
				const std::string out = qeltest::captureOutput(
				    [&] { EXPECT_EQ(u"", text(QelGetGUIItemText(l, bad))); });
				EXPECT_NE(std::string::npos, out.find("QelGetGUIItemText: item")) << out;
			}
			// With three items, index 9 is out of range; the refusal shows as -1, since 0 is a
			// valid index.
			EXPECT_EQ(-1, QelInsertGUIItem(l, 9, w(u"x")));
			QelClearGUIItems(l);
			EXPECT_EQ(0, QelGetGUIItemCount(l));
		}
		const std::string out = qeltest::captureOutput([&] { QelAddGUIItem(button, w(u"x")); });
		EXPECT_NE(std::string::npos, out.find("is not a list or combo box")) << out;
		const std::string out2 =
		    qeltest::captureOutput([&] { QelSetGUICheckBoxChecked(button, 1); });
		EXPECT_NE(std::string::npos, out2.find("is not a check box")) << out2;
		EXPECT_NE(std::string::npos, qeltest::captureOutput([&] {
			                             QelAddGUIMessageBox(nullptr, nullptr, 1, 16, 0, 1);
		                             }).find("are not a set of message box buttons"));
		EXPECT_NE(std::string::npos, qeltest::captureOutput([&] {
			                             QelAddGUIFileOpenDialog(nullptr, 1, 0, 1,
			                                                     "/no/such/folder");
		                             }).find("does not exist"));
	}

	TEST_F(Elements, AFileDialogLeavesTheCallersLocale)
	{
		// The engine's dialog sets the locale from the environment while it lists a folder.
		setenv("LC_ALL", "C.UTF-8", 1);
		// Starts from "C" while the environment names another locale, so a locale left behind by
		// the dialog would show up in the name below.
		ASSERT_NE(nullptr, std::setlocale(LC_ALL, "C"));
		EXPECT_NE(0u, QelAddGUIFileOpenDialog(nullptr, 1, 0, 1, nullptr));
		// A null argument queries the current locale without changing it.
		EXPECT_STREQ("C", std::setlocale(LC_ALL, nullptr));
		// The environment belongs to the whole process, so the variable is removed before other
		// tests run.
		unsetenv("LC_ALL");
	}

	TEST_F(Elements, ScrollSpinTabsTablesAndTrees)
	{
		const QEL_HANDLE bar = QelAddGUIScrollBar(1, 0, 0, 200, 20, 0, 1);
		QelSetGUIScrollBarRange(bar, 200, 300); // above the old maximum of 100
		QelSetGUIScrollBarPosition(bar, 250);
		EXPECT_EQ(250, QelGetGUIScrollBarPosition(bar));
		// Positions past the end are clamped, not refused: 999 becomes 300.
		QelSetGUIScrollBarPosition(bar, 999);
		EXPECT_EQ(300, QelGetGUIScrollBarPosition(bar));
		QelSetGUIScrollBarSteps(bar, 3, 7);
		EXPECT_EQ(3, qel::object<irr::gui::IGUIScrollBar>(bar)->getSmallStep());
		EXPECT_EQ(7, qel::object<irr::gui::IGUIScrollBar>(bar)->getLargeStep());
		// The small step of 0 is what makes this invalid, and the earlier value 3 stays.
		QelSetGUIScrollBarSteps(bar, 0, 5); // refused
		EXPECT_EQ(3, qel::object<irr::gui::IGUIScrollBar>(bar)->getSmallStep());

		const QEL_HANDLE spin = QelAddGUISpinBox(2.5f, 0, 30, 100, 50, 1, 0, 2);
		EXPECT_FLOAT_EQ(2.5f, QelGetGUISpinBoxValue(spin));
		QelSetGUISpinBoxRange(spin, 0.0f, 10.0f);
		// Above the range, so it is clamped to 10, as with the scroll bar.
		QelSetGUISpinBoxValue(spin, 12.0f);
		EXPECT_FLOAT_EQ(10.0f, QelGetGUISpinBoxValue(spin));
		QelSetGUISpinBoxDecimalPlaces(spin, 1);
		// Not a tie: glibc and msvcrt round 3.25 to one place differently.
		QelSetGUISpinBoxValue(spin, 3.26f);
		// The shown text belongs to the edit box inside the spin box. The engine's pointer is
		// turned back into a handle so that the ordinary text call can read it.
		EXPECT_EQ(u"3.3", text(QelGetGUIText(
		                      qel::handle(qel::object<irr::gui::IGUISpinBox>(spin)->getEditBox()))))
		    << "one decimal place shown";

		const QEL_HANDLE tabs = QelAddGUITabControl(0, 60, 200, 160, 0, 1, 1, 3);
		const QEL_HANDLE first = QelAddGUITab(tabs, w(u"One"), 10);
		const QEL_HANDLE second = QelAddGUITab(tabs, w(u"Two"), 11);
		EXPECT_NE(0u, first);
		EXPECT_EQ(0, QelGetGUIActiveTab(tabs));
		QelSetGUIActiveTab(tabs, 1);
		EXPECT_EQ(1, QelGetGUIActiveTab(tabs));
		EXPECT_EQ(second, QelGetGUIElementById(11, tabs));
		// The two tabs have indices 0 and 1. An index past them is refused, not clamped, so tab 1
		// stays active.
		QelSetGUIActiveTab(tabs, 2); // refused
		EXPECT_EQ(1, QelGetGUIActiveTab(tabs));

		const QEL_HANDLE table = QelAddGUITable(0, 170, 200, 260, 0, 4, 1);
		EXPECT_EQ(0, QelAddGUITableColumn(table, w(u"Name"), 80));
		EXPECT_EQ(1, QelAddGUITableColumn(table, w(u"Size"), 60));
		EXPECT_EQ(0, QelAddGUITableRow(table));
		EXPECT_EQ(1, QelAddGUITableRow(table));
		QelSetGUITableCell(table, 1, 1, w(u"42"));
		EXPECT_EQ(u"42", text(QelGetGUITableCell(table, 1, 1)));
		// Rows and columns both run from 0 to 1, so 2 lies outside the table and reads as empty
		// text.
		EXPECT_EQ(u"", text(QelGetGUITableCell(table, 2, 0)));
		QelSetGUITableSelected(table, 1);
		EXPECT_EQ(1, QelGetGUITableSelected(table));
		EXPECT_EQ(2, QelGetGUITableRowCount(table));
		QelClearGUITableRows(table);
		EXPECT_EQ(0, QelGetGUITableRowCount(table));

		const QEL_HANDLE tree = QelAddGUITreeView(0, 270, 200, 400, 0, 5, 1);
		// Parent 0 puts the node at the top level of the tree.
		const QEL_HANDLE root = QelAddGUITreeNode(tree, 0, w(u"root"));
		const QEL_HANDLE leaf = QelAddGUITreeNode(tree, root, w(u"leaf"));
		ASSERT_NE(0u, leaf);
		EXPECT_EQ(u"leaf", text(QelGetGUITreeNodeText(leaf)));
		QelSetGUITreeNodeExpanded(root, 1);
		EXPECT_EQ(1, QelGetGUITreeNodeExpanded(root));
		QelSetGUITreeNodeSelected(leaf);
		EXPECT_EQ(leaf, QelGetGUITreeSelected(tree));
		const QEL_HANDLE otherTree = QelAddGUITreeView(0, 0, 10, 10, 0, 6, 0);
		// The leaf belongs to the first tree, and a node can't be the parent of one in another
		// tree, so the result is 0.
		EXPECT_EQ(0u, QelAddGUITreeNode(otherTree, leaf, w(u"x")));
	}

	//! The checked mode: removed elements and those the engine ended are refused.
	class CheckedElements : public qeltest::NullDeviceTest
	{
	protected:
		void SetUp() override
		{
			// Set before the base class starts the device test, so that the mode is already on for
			// the whole of its setup.
			setenv("QEL_CHECK_HANDLES", "1", 1);
			qeltest::NullDeviceTest::SetUp();
		}
		void TearDown() override
		{
			// The reverse order of SetUp: the base class finishes with the mode still on, and then
			// the variable goes so that later suites run without it.
			qeltest::NullDeviceTest::TearDown();
			unsetenv("QEL_CHECK_HANDLES");
		}
	};

	TEST_F(CheckedElements, RemovedHandlesAndTheirChildrenAreRefused)
	{
		const QEL_HANDLE win = QelAddGUIWindow(0, 0, 200, 200, 0, w(u"W"), 0, 1);
		const QEL_HANDLE box = QelAddGUICheckBox(1, 10, 30, 100, 50, win, 2, w(u"c"));
		// The engine made this button along with the window. Its handle must end with the window
		// just like that of the check box added by hand.
		const QEL_HANDLE close = QelGetGUIWindowCloseButton(win);
		EXPECT_EQ(1, QelGetGUICheckBoxChecked(box));
		QelRemoveGUIElement(win);
		for (QEL_HANDLE gone : {win, box, close})
		{
			const std::string out =
			    qeltest::captureOutput([&] { EXPECT_EQ(-1, QelGetGUIId(gone)); });
			EXPECT_NE(std::string::npos, out.find("was never issued or has been removed")) << out;
		}
		// A number that no call ever returned is refused too, and the message shows it in hex.
		const std::string foreign = qeltest::captureOutput([&] { QelGetGUIId(0x1234); });
		EXPECT_NE(std::string::npos, foreign.find("GUI element handle 0x1234")) << foreign;
	}

	TEST_F(CheckedElements, AWindowTheEngineClosedHasEnded)
	{
		const QEL_HANDLE win = QelAddGUIWindow(0, 0, 200, 200, 0, w(u"W"), 0, 1);
		const QEL_HANDLE close = QelGetGUIWindowCloseButton(win);
		// Imitates a user's click on the close button. It goes to the window's own handler, which
		// closes the window from inside the engine, without QelRemoveGUIElement.
		irr::SEvent click = guiEvent(irr::gui::EGET_BUTTON_CLICKED, close);
		qel::object<irr::gui::IGUIElement>(win)->OnEvent(click);
		const std::vector<Read> events = readAll();
		ASSERT_FALSE(events.empty());
		// The close event stays readable with the window's handle and id, although the window is
		// gone. After QelRemoveGUIElement such an event would have been dropped.
		EXPECT_EQ((Read{QEL_EGET_ELEMENT_CLOSED, 1, win, 0, -1}), events.back());
		// The message differs from the one for removed handles, telling the caller that the
		// engine, not the program, ended the element.
		const std::string out = qeltest::captureOutput([&] { QelGetGUIText(win); });
		EXPECT_NE(std::string::npos, out.find("has ended")) << out;
	}
} // namespace
