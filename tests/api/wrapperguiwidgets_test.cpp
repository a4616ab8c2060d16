// The widgets under real input: the pointer moves, clicks and types into the device's window
// (xdotool under the private X server, SendInput on Windows), on the software and OpenGL drivers,
// with event capture on and off; what the user did is read back from the GUI event queue.
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "qeltest.h"

#include <cctype>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace
{
	// Only the pointer type changes: nothing is copied or converted, so QEL_WCHAR has to be as
	// wide as char16_t, and the result lives as long as the literal passed in.
	const QEL_WCHAR* w(const char16_t* t)
	{
		return reinterpret_cast<const QEL_WCHAR*>(t);
	}

	// Copies up to the first zero unit, so the argument must be non-null and terminated; the copy
	// stays valid whatever later happens to the widget's own text.
	std::u16string text(const QEL_WCHAR* t)
	{
		return std::u16string(reinterpret_cast<const char16_t*>(t));
	}

	// A failed ASSERT here marks the test as failed but returns from this helper alone; the
	// calling test carries on with its next step.
	void xdo(const std::string& args)
	{
		ASSERT_TRUE(qeltest::sendInput(args)) << args;
	}

	//! A path the file dialog chose, in the form to compare. Windows file names ignore case,
	//! and the engine's Windows file list holds every name in lower case.
	std::string chosenPath(std::string path)
	{
#if defined(_WIN32)
		// The cast to unsigned char matters for bytes above 127: tolower is undefined for negative
		// values other than EOF. The loop edits the by-value parameter, so the caller's string is
		// untouched.
		for (char& c : path)
			c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
#endif
		return path;
	}

	//! The row of the dialog's list that reads name, or -1.
	int rowOf(irr::gui::IGUIListBox* files, const wchar_t* name)
	{
		// The comparison is exact, case included, and the first match wins. Rows count from 0, so
		// a result can be multiplied by the row height to find where to click.
		for (irr::u32 i = 0; i < files->getItemCount(); ++i)
			if (std::wstring(files->getListItem(i)) == name)
				return static_cast<int>(i);
		return -1;
	}

	// Holds the fields the tests compare by value, so a list of events can be filtered several
	// times after the queue itself has been emptied.
	struct Event
	{
		uint32_t type;
		int id;
		QEL_HANDLE caller;
		int menuCommand;
	};

	//! Drawn frames with the GUI: the engine dispatches what X holds inside QelRunning.
	void settle(int rounds = 12)
	{
		// The default sleeps for at least 12 x 5 = 60 ms in total, with a frame drawn before each
		// sleep, so input that arrives a little late is still picked up by a later round.
		for (int i = 0; i < rounds; ++i)
		{
			qeltest::frames(
			    1, [] { QelDrawGUI(); }, 40, 60, 90);
			std::this_thread::sleep_for(std::chrono::milliseconds(5));
		}
	}

	// Reading empties the queue. Tests also call this and ignore the result, to throw away what
	// happened so far, so that later counts cover just the clicks that follow.
	std::vector<Event> events()
	{
		std::vector<Event> all;
		while (QelGUIEventAvailable())
		{
			const QEL_GUI_EVENT* e = QelReadGUIEvent();
			all.push_back({e->type, e->id, e->caller, e->menuCommand});
		}
		return all;
	}

	//! The events of one type, in order.
	std::vector<Event> only(const std::vector<Event>& all, uint32_t type)
	{
		std::vector<Event> some;
		for (const Event& e : all)
			if (e.type == type)
				some.push_back(e);
		return some;
	}

	//! Driver and capture mode.
	using Mode = std::tuple<int, int>;

	// The driver goes to the base class through the constructor and the capture mode is set in its
	// body. GoogleTest builds the fixture before calling SetUp, so both are fixed by the time
	// DeviceTest::SetUp runs.
	class Widgets : public qeltest::DeviceTest, public ::testing::WithParamInterface<Mode>
	{
	protected:
		Widgets() : DeviceTest(std::get<0>(GetParam()))
		{
			Capture = std::get<1>(GetParam()) != 0;
			Width = 400;
			Height = 300;
		}
		void SetUp() override
		{
			DeviceTest::SetUp();
			settle(2);
			// Kept as text because it is pasted into the input commands that position the pointer.
			Window = std::to_string(qeltest::inputWindow());
			// Without a window manager the keyboard follows the pointer: put it inside.
			xdo("mousemove --window " + Window + " 395 295");
			settle();
			// Drops whatever the start and the parked pointer produced, so a test begins with an
			// empty queue.
			events();
		}
		// The coordinates are relative to the window, so an element's absolute rectangle can be
		// used directly. Settling before returning lets the caller read the resulting events or
		// widget state on its next line.
		void click(int x, int y, int button = 1)
		{
			xdo("mousemove --window " + Window + " " + std::to_string(x) + " " + std::to_string(y) +
			    " click " + std::to_string(button));
			settle();
		}
		// The keys are wrapped in single quotes in the command, so they must not contain an
		// apostrophe. Focus is not touched: click the target first.
		void type(const std::string& keys)
		{
			xdo("type --delay 30 '" + keys + "'");
			settle();
		}
		// Takes a key's name, such as Return, where type takes literal characters.
		void key(const std::string& name)
		{
			xdo("key " + name);
			settle();
		}
		std::string Window;
	};

	TEST_P(Widgets, ButtonCheckBoxAndScrollBarAnswerClicks)
	{
		const QEL_HANDLE button = QelAddGUIButton(10, 10, 110, 40, 0, 101, w(u"Press"), nullptr);
		const QEL_HANDLE box = QelAddGUICheckBox(0, 10, 50, 150, 70, 0, 102, w(u"Tick"));
		const QEL_HANDLE bar = QelAddGUIScrollBar(1, 10, 80, 210, 100, 0, 103);
		settle();
		// Clears the queue after the widgets have been drawn, so the exact counts below belong to
		// the three clicks.
		events();
		// The middle of the button: (10 + 110) / 2 = 60 and (10 + 40) / 2 = 25.
		click(60, 25);
		click(20, 60);
		click(205, 90); // the right arrow
		const std::vector<Event> all = events();
		const std::vector<Event> clicked = only(all, QEL_EGET_BUTTON_CLICKED);
		// Exactly one, which also checks that pressing the scroll bar's arrow does not show up as
		// a button click.
		ASSERT_EQ(1u, clicked.size());
		EXPECT_EQ(101, clicked[0].id);
		EXPECT_EQ(button, clicked[0].caller);
		ASSERT_EQ(1u, only(all, QEL_EGET_CHECKBOX_CHANGED).size());
		EXPECT_EQ(box, only(all, QEL_EGET_CHECKBOX_CHANGED)[0].caller);
		EXPECT_EQ(1, QelGetGUICheckBoxChecked(box));
		// At least one change is required, not an exact number; the position check below confirms
		// that the bar moved away from 0.
		ASSERT_FALSE(only(all, QEL_EGET_SCROLL_BAR_CHANGED).empty());
		EXPECT_EQ(103, only(all, QEL_EGET_SCROLL_BAR_CHANGED)[0].id);
		EXPECT_GT(QelGetGUIScrollBarPosition(bar), 0);
		qeltest::grabWindow("widgets_clicked.png");
	}

	TEST_P(Widgets, EditBoxTakesTypedTextAndReportsEnter)
	{
		const QEL_HANDLE edit = QelAddGUIEditBox(w(u""), 10, 10, 300, 40, 1, 0, 201);
		settle();
		// Gives the box the keyboard focus; without it the typed text would have nowhere to go.
		click(100, 25);
		type("Hi there");
		key("Return");
		EXPECT_EQ(u"Hi there", text(QelGetGUIText(edit)));
		const std::vector<Event> all = events();
		ASSERT_EQ(1u, only(all, QEL_EGET_EDITBOX_ENTER).size());
		EXPECT_EQ(edit, only(all, QEL_EGET_EDITBOX_ENTER)[0].caller);
		EXPECT_GE(only(all, QEL_EGET_EDITBOX_CHANGED).size(), 8u) << "one per character at least";
		// Keys the box used never reach the caller's queue.
		while (QelKeyEventAvailable())
			EXPECT_EQ(0u, QelReadKeyEvent()->direction) << "only releases are left over";
	}

	TEST_P(Widgets, ListAndComboSelectionFromTheMouse)
	{
		const QEL_HANDLE list = QelAddGUIListBox(10, 10, 150, 120, 0, 301, 1);
		for (const char16_t* item : {u"alpha", u"beta", u"gamma"})
			QelAddGUIItem(list, w(item));
		const QEL_HANDLE combo = QelAddGUIComboBox(200, 10, 350, 30, 0, 302);
		for (const char16_t* item : {u"low", u"medium", u"high"})
			QelAddGUIItem(combo, w(item));
		settle();
		events();
		int l, t, r, b;
		QelGetGUIRectangle(list, &l, &t, &r, &b);
		// Row height in pixels, taken from the skin's font so that the click positions follow the
		// font in use.
		const int itemHeight =
		    qel::engine.guienv->getSkin()->getFont()->getDimension(L"A").Height + 4;
		// Aims at the middle of the row. With a row height of 14 the offset is 14 + 7 = 21, inside
		// the second row (14 to 28), which has index 1.
		click(50, t + itemHeight + itemHeight / 2); // the second item
		EXPECT_EQ(1, QelGetGUISelected(list));
		click(300, 20);                                   // opens the combo's list below it
		// The combo box ends at y = 30 and its list starts there. With rows of 14 the click is at
		// 30 + 28 + 7 = 65, inside the third row (58 to 72), index 2.
		click(250, 30 + itemHeight * 2 + itemHeight / 2); // its third item
		EXPECT_EQ(2, QelGetGUISelected(combo));
		const std::vector<Event> all = events();
		// One event although two lists were clicked: the choice in the combo's drop-down must be
		// reported as a combo change and not as a list box change.
		ASSERT_EQ(1u, only(all, QEL_EGET_LISTBOX_CHANGED).size());
		EXPECT_EQ(301, only(all, QEL_EGET_LISTBOX_CHANGED)[0].id);
		ASSERT_EQ(1u, only(all, QEL_EGET_COMBO_BOX_CHANGED).size());
		EXPECT_EQ(302, only(all, QEL_EGET_COMBO_BOX_CHANGED)[0].id);
	}

	TEST_P(Widgets, MenuBarCommandsAndSubMenus)
	{
		const QEL_HANDLE bar = QelAddGUIMenuBar(0, 400);
		QelAddGUIMenuItem(bar, w(u"File"), -1, 1, 1, 0);
		// Index 0 is the File item just added; its sub menu has a handle of its own, which the
		// entries below are added to.
		const QEL_HANDLE file = QelGetGUISubMenu(bar, 0);
		ASSERT_NE(0u, file);
		QelAddGUIMenuItem(file, w(u"Open"), 41, 1, 0, 0);
		QelAddGUIMenuSeparator(file);
		QelAddGUIMenuItem(file, w(u"Quit"), 42, 1, 0, 0);
		settle();
		int l, t, r, b;
		ASSERT_EQ(1, QelGetGUIRectangle(bar, &l, &t, &r, &b));
		click(15, (t + b) / 2);
		int fl, ft, fr, fb;
		// Asked for after the click on the bar, so the rectangle is the opened menu's. Eight
		// pixels above its bottom edge lies Quit, the last entry.
		ASSERT_EQ(1, QelGetGUIRectangle(file, &fl, &ft, &fr, &fb));
		click(fl + 15, fb - 8); // the last item
		const std::vector<Event> chosen = only(events(), QEL_EGET_MENU_ITEM_SELECTED);
		ASSERT_EQ(1u, chosen.size());
		// The event names the sub menu that holds the entry, not the bar it was opened from.
		EXPECT_EQ(file, chosen[0].caller);
		EXPECT_EQ(42, chosen[0].menuCommand);
	}

	TEST_P(Widgets, AModalWindowBlocksWhatIsBehindUntilItCloses)
	{
		const QEL_HANDLE behind = QelAddGUIButton(10, 200, 110, 230, 0, 501, w(u"Behind"), nullptr);
		const QEL_HANDLE win = QelAddGUIWindow(150, 20, 350, 150, 1, w(u"Modal"), 0, 502);
		settle();
		events();
		// The point lies outside the window's rectangle (150 to 350 across, 20 to 150 down), so it
		// is the modal state that stops this click, not something covering the button.
		click(60, 215);
		EXPECT_TRUE(only(events(), QEL_EGET_BUTTON_CLICKED).empty()) << "blocked by the modal";
		const QEL_HANDLE close = QelGetGUIWindowCloseButton(win);
		int l, t, r, b;
		ASSERT_EQ(1, QelGetGUIRectangle(close, &l, &t, &r, &b));
		click((l + r) / 2, (t + b) / 2);
		const std::vector<Event> closed = only(events(), QEL_EGET_ELEMENT_CLOSED);
		ASSERT_EQ(1u, closed.size());
		EXPECT_EQ(win, closed[0].caller);
		EXPECT_EQ(0u, QelGetGUIElementById(502, 0)) << "the window is gone";
		// The same point as before: the button answering now shows that nothing but the modal
		// window was holding the first click back.
		click(60, 215);
		const std::vector<Event> clicked = only(events(), QEL_EGET_BUTTON_CLICKED);
		ASSERT_EQ(1u, clicked.size());
		EXPECT_EQ(behind, clicked[0].caller);
	}

	TEST_P(Widgets, MessageBoxOkAndARemovedButtonsEventsAreGone)
	{
		const QEL_HANDLE box =
		    QelAddGUIMessageBox(w(u"Note"), w(u"Saved."), 1, EMBF_OK | EMBF_CANCEL, 0, 601);
		ASSERT_NE(0u, box);
		settle();
		qeltest::grabWindow("widgets_message_box.png");
		key("Return"); // the focused OK button
		const std::vector<Event> ok = only(events(), QEL_EGET_MESSAGEBOX_OK);
		ASSERT_EQ(1u, ok.size());
		EXPECT_EQ(601, ok[0].id);
		EXPECT_EQ(0u, QelGetGUIElementById(601, 0));

		const QEL_HANDLE button = QelAddGUIButton(10, 10, 110, 40, 0, 602, w(u"Gone"), nullptr);
		settle();
		click(60, 25);
		// Two cases are covered by the empty result below: the first click was queued before the
		// removal and must be dropped with the button, and the second finds no button there.
		QelRemoveGUIElement(button); // its click is still unread
		click(60, 25);
		EXPECT_TRUE(only(events(), QEL_EGET_BUTTON_CLICKED).empty());
	}

	TEST_P(Widgets, FileDialogReturnsARealFile)
	{
		const std::string folder = qeltest::scratchPath("dialog");
		std::filesystem::create_directories(folder);
		// The unnamed stream is closed at the end of this statement, so the file is complete on
		// disk before the dialog lists the folder.
		std::ofstream(folder + "/model.obj") << "v 0 0 0\n";
		const QEL_HANDLE dialog = QelAddGUIFileOpenDialog(w(u"Open"), 1, 0, 701, folder.c_str());
		ASSERT_NE(0u, dialog);
		settle();
		qeltest::grabWindow("widgets_file_dialog.png");
		// The list shows "..", then the file: double-click it.
		irr::gui::IGUIElement* d =
		    qel::engine.guienv->getRootGUIElement()->getElementFromId(701, true);
		ASSERT_NE(nullptr, d);
		irr::gui::IGUIListBox* files = nullptr;
		for (irr::gui::IGUIElement* child : d->getChildren())
			if (child->getType() == irr::gui::EGUIET_LIST_BOX)
				files = static_cast<irr::gui::IGUIListBox*>(child);
		ASSERT_NE(nullptr, files);
		// Looked up instead of assumed, because the entries listed ahead of the file differ
		// between platforms.
		const int row = rowOf(files, L"model.obj");
		ASSERT_GE(row, 0);
		const irr::core::rect<irr::s32> at = files->getAbsolutePosition();
		// A list's rows are the font's height and 4 pixels apart.
		const int itemHeight =
		    qel::engine.guienv->getSkin()->getFont()->getDimension(L"A").Height + 4;
		// A click selects the file (the dialog takes it as its choice), OK chooses it.
		click(at.UpperLeftCorner.X + 30, at.UpperLeftCorner.Y + row * itemHeight + itemHeight / 2);
		EXPECT_TRUE(only(events(), QEL_EGET_FILE_SELECTED).empty()) << "not chosen yet";
		for (irr::gui::IGUIElement* child : d->getChildren())
			if (child->getType() == irr::gui::EGUIET_BUTTON &&
			    std::wstring(child->getText()) == L"OK")
				click(child->getAbsolutePosition().getCenter().X,
				      child->getAbsolutePosition().getCenter().Y);
		const std::vector<Event> chosen = only(events(), QEL_EGET_FILE_SELECTED);
		ASSERT_EQ(1u, chosen.size());
		EXPECT_EQ(701, chosen[0].id);
		// Both sides go through chosenPath: on Windows that makes the comparison ignore case,
		// elsewhere it returns the paths unchanged.
		EXPECT_EQ(chosenPath(folder + "/model.obj"), chosenPath(QelGetGUIChosenFile()));
		EXPECT_EQ(chosenPath(folder), chosenPath(QelGetGUIChosenFolder()));
	}

	TEST_P(Widgets, SpinTabsTableTreeToolBarAndContextMenuAnswerClicks)
	{
		const QEL_HANDLE spin = QelAddGUISpinBox(1.0f, 10, 10, 110, 30, 1, 0, 801);
		QelSetGUISpinBoxStep(spin, 0.5f);
		const QEL_HANDLE tabs = QelAddGUITabControl(130, 10, 390, 90, 0, 1, 1, 802);
		QelAddGUITab(tabs, w(u"First"), 811);
		QelAddGUITab(tabs, w(u"Second"), 812);
		const QEL_HANDLE table = QelAddGUITable(10, 100, 190, 200, 0, 803, 1);
		QelAddGUITableColumn(table, w(u"Name"), 100);
		for (const char16_t* row : {u"one", u"two", u"three"})
			QelSetGUITableCell(table, QelAddGUITableRow(table), 0, w(row));
		const QEL_HANDLE tree = QelAddGUITreeView(200, 100, 390, 200, 0, 804, 1);
		const QEL_HANDLE first = QelAddGUITreeNode(tree, 0, w(u"first"));
		const QEL_HANDLE second = QelAddGUITreeNode(tree, 0, w(u"second"));
		QelAddGUITreeNode(tree, first, w(u"inner"));
		const QEL_HANDLE bar = QelAddGUIToolBar(0, 805);
		// Moves the bar to a strip near the bottom of the window, clear of the other widgets,
		// which end at y = 200.
		QelSetGUIRectangle(bar, 0, 260, 400, 290);
		const QEL_HANDLE tool = QelAddGUIToolBarButton(bar, 806, w(u"Tool"), nullptr, 0, 0, 1, 0);
		settle();
		events();

		int l, t, r, b;
		QelGetGUIRectangle(spin, &l, &t, &r, &b);
		click(r - 4, t + 4); // the up arrow
		// One step up from the start value: 1.0 + 0.5.
		EXPECT_FLOAT_EQ(1.5f, QelGetGUISpinBoxValue(spin));

		irr::gui::IGUITabControl* control = qel::object<irr::gui::IGUITabControl>(tabs);
		// The tab's left edge depends on the width of its caption, so the loop asks the control
		// pixel by pixel until tab 1 answers. If none does, it stops at 390, the click lands
		// outside the control and the check on the active tab fails.
		int tabX = 131;
		while (tabX < 390 && control->getTabAt(tabX, 20) != 1)
			++tabX;
		click(tabX + 10, 20);
		EXPECT_EQ(1, QelGetGUIActiveTab(tabs));

		// Rows, and the table's header, are the font's height and 4 pixels.
		const int row = qel::engine.guienv->getSkin()->getFont()->getDimension(L"A").Height + 4;
		// With rows of 14 the header covers 100 to 114 and the first row 114 to 128, so the click
		// at 135 is inside the second row, index 1.
		click(50, 100 + row + row + row / 2); // the second row, below the header
		EXPECT_EQ(1, QelGetGUITableSelected(table));

		click(260, 100 + row + row / 2); // the second node (the first is collapsed)
		EXPECT_EQ(second, QelGetGUITreeSelected(tree));

		QelGetGUIRectangle(tool, &l, &t, &r, &b);
		click((l + r) / 2, (t + b) / 2);
		EXPECT_EQ(1, QelGetGUIButtonPressed(tool)) << "a push button stays down";

		// Added after the other widgets have been clicked, since its rectangle lies over part of
		// the tree view.
		const QEL_HANDLE menu = QelAddGUIContextMenu(250, 150, 350, 200, 0, 807);
		QelAddGUIMenuItem(menu, w(u"Copy"), 51, 1, 0, 0);
		QelAddGUIMenuItem(menu, w(u"Paste"), 52, 1, 0, 0);
		settle();
		QelGetGUIRectangle(menu, &l, &t, &r, &b);
		// Three quarters of the way down is the middle of the second of two entries: in a menu 40
		// high, 30 lies between 20 and 40. That is Paste, command 52.
		click(l + 20, t + (b - t) * 3 / 4);

		// The queue has not been read since before the first click, so this one list covers the
		// whole sequence and each exact count below applies to all of it.
		const std::vector<Event> all = events();
		const std::vector<Event> spun = only(all, QEL_EGET_SPINBOX_CHANGED);
		ASSERT_EQ(1u, spun.size());
		EXPECT_EQ(spin, spun[0].caller);
		ASSERT_EQ(1u, only(all, QEL_EGET_TAB_CHANGED).size());
		EXPECT_EQ(802, only(all, QEL_EGET_TAB_CHANGED)[0].id);
		ASSERT_EQ(1u, only(all, QEL_EGET_TABLE_CHANGED).size());
		EXPECT_EQ(803, only(all, QEL_EGET_TABLE_CHANGED)[0].id);
		ASSERT_FALSE(only(all, QEL_EGET_TREEVIEW_NODE_SELECT).empty());
		EXPECT_EQ(804, only(all, QEL_EGET_TREEVIEW_NODE_SELECT).back().id);
		const std::vector<Event> pressed = only(all, QEL_EGET_BUTTON_CLICKED);
		// Just the tool bar button: the spin box's arrow was clicked too, but must be reported as
		// a spin box change.
		ASSERT_EQ(1u, pressed.size());
		EXPECT_EQ(806, pressed[0].id);
		const std::vector<Event> chosen = only(all, QEL_EGET_MENU_ITEM_SELECTED);
		ASSERT_EQ(1u, chosen.size());
		EXPECT_EQ(52, chosen[0].menuCommand);
		qeltest::grabWindow("widgets_more.png");
	}

	TEST_P(Widgets, FileDialogFolderChangesKeepTheCallersLocale)
	{
		// The engine's dialog sets the locale from the environment whenever it lists a folder.
		setenv("LC_ALL", "C.UTF-8", 1);
		// Starts from a locale that differs from the one in the environment, so a locale left
		// behind by the dialog would read as C.UTF-8 in the last check.
		ASSERT_NE(nullptr, std::setlocale(LC_ALL, "C"));
		const std::string folder = qeltest::scratchPath("walk");
		std::filesystem::create_directories(folder);
		ASSERT_NE(0u, QelAddGUIFileOpenDialog(w(u"Walk"), 1, 0, 702, folder.c_str()));
		settle();
		irr::gui::IGUIElement* d =
		    qel::engine.guienv->getRootGUIElement()->getElementFromId(702, true);
		ASSERT_NE(nullptr, d);
		irr::gui::IGUIListBox* files = nullptr;
		for (irr::gui::IGUIElement* child : d->getChildren())
			if (child->getType() == irr::gui::EGUIET_LIST_BOX)
				files = static_cast<irr::gui::IGUIListBox*>(child);
		ASSERT_NE(nullptr, files);
		// The list starts with ".." (on Windows "." comes before it).
		const int parent = rowOf(files, L"..");
		ASSERT_GE(parent, 0);
		const int itemHeight =
		    qel::engine.guienv->getSkin()->getFont()->getDimension(L"A").Height + 4;
		const irr::core::rect<irr::s32> at = files->getAbsolutePosition();
		// ".." selected, then Enter: the dialog enters it.
		click(at.UpperLeftCorner.X + 30, at.UpperLeftCorner.Y + parent * itemHeight + 8);
		key("Return");
		// The parent lists the folder the dialog came from.
		const std::wstring came = std::filesystem::path(chosenPath(folder)).filename().wstring();
		// Proves that the dialog really listed another folder; otherwise the locale check below
		// could pass without the dialog having done anything.
		EXPECT_GE(rowOf(files, came.c_str()), 0) << "the dialog did not go up a folder";
		// Passing null asks for the current locale without changing it.
		EXPECT_STREQ("C", std::setlocale(LC_ALL, nullptr));
		unsetenv("LC_ALL");
	}

	// GoogleTest needs unique names made of letters, digits and underscores. Mode{QEL_EDT_OPENGL,
	// 1} becomes OpenGLCaptured.
	std::string modeName(const ::testing::TestParamInfo<Mode>& info)
	{
		return std::string(std::get<0>(info.param) == QEL_EDT_OPENGL ? "OpenGL" : "Software") +
		       (std::get<1>(info.param) ? "Captured" : "Uncaptured");
	}

	// Each test above runs four times, once for every pairing of the two drivers with capture off
	// and on.
	INSTANTIATE_TEST_SUITE_P(Drivers, Widgets,
	                         ::testing::Values(Mode{QEL_EDT_SOFTWARE, 0}, Mode{QEL_EDT_SOFTWARE, 1},
	                                           Mode{QEL_EDT_OPENGL, 0}, Mode{QEL_EDT_OPENGL, 1}),
	                         modeName);
} // namespace
