// Shared translations of the GUI families: element handles of a widget kind, parents,
// rectangles, returned GUI strings, and what happens when elements leave.
#ifndef QEL_GUI_H_INCLUDED
#define QEL_GUI_H_INCLUDED

#include "core/qelglue.h"

namespace qel
{
	//! Which engine element types a widget interface stands for, and its name in refusals.
	template <typename T> struct SGUIType;
#define QEL_GUI_TYPE(Class, First, Second, Text)                                                   \
	template <> struct SGUIType<irr::gui::Class>                                                   \
	{                                                                                              \
		static constexpr irr::gui::EGUI_ELEMENT_TYPE A = irr::gui::First;                          \
		static constexpr irr::gui::EGUI_ELEMENT_TYPE B = irr::gui::Second;                         \
		static constexpr const char* Name = Text;                                                  \
	};
	QEL_GUI_TYPE(IGUIButton, EGUIET_BUTTON, EGUIET_BUTTON, "a button")
	QEL_GUI_TYPE(IGUICheckBox, EGUIET_CHECK_BOX, EGUIET_CHECK_BOX, "a check box")
	QEL_GUI_TYPE(IGUIEditBox, EGUIET_EDIT_BOX, EGUIET_EDIT_BOX, "an edit box")
	QEL_GUI_TYPE(IGUIListBox, EGUIET_LIST_BOX, EGUIET_LIST_BOX, "a list box")
	QEL_GUI_TYPE(IGUIComboBox, EGUIET_COMBO_BOX, EGUIET_COMBO_BOX, "a combo box")
	QEL_GUI_TYPE(IGUIScrollBar, EGUIET_SCROLL_BAR, EGUIET_SCROLL_BAR, "a scroll bar")
	QEL_GUI_TYPE(IGUISpinBox, EGUIET_SPIN_BOX, EGUIET_SPIN_BOX, "a spin box")
	QEL_GUI_TYPE(IGUIWindow, EGUIET_WINDOW, EGUIET_MESSAGE_BOX, "a window")
	QEL_GUI_TYPE(IGUIContextMenu, EGUIET_CONTEXT_MENU, EGUIET_MENU, "a menu")
	QEL_GUI_TYPE(IGUITabControl, EGUIET_TAB_CONTROL, EGUIET_TAB_CONTROL, "a tab control")
	QEL_GUI_TYPE(IGUIImage, EGUIET_IMAGE, EGUIET_IMAGE, "an image")
	QEL_GUI_TYPE(IGUIToolBar, EGUIET_TOOL_BAR, EGUIET_TOOL_BAR, "a tool bar")
	QEL_GUI_TYPE(IGUITable, EGUIET_TABLE, EGUIET_TABLE, "a table")
	QEL_GUI_TYPE(IGUITreeView, EGUIET_TREE_VIEW, EGUIET_TREE_VIEW, "a tree view")
	QEL_GUI_TYPE(IGUIStaticText, EGUIET_STATIC_TEXT, EGUIET_STATIC_TEXT, "a static text")
#undef QEL_GUI_TYPE

	//! Any GUI element.
	inline irr::gui::IGUIElement* element(QEL_HANDLE h, ENeed need = REQUIRED)
	{
		return look<irr::gui::IGUIElement>(h, EHK_GUI_ELEMENT, need);
	}

	//! A GUI element of the widget kind, checked by the engine's type query.
	template <typename T> inline T* element(QEL_HANDLE h)
	{
		irr::gui::IGUIElement* e = element(h);
		const irr::gui::EGUI_ELEMENT_TYPE type = e->getType();
		if (type != SGUIType<T>::A && type != SGUIType<T>::B)
			refuse("handle %#llx is not %s", static_cast<unsigned long long>(h), SGUIType<T>::Name);
		return static_cast<T*>(e);
	}

	//! A widget's parent: 0 is the GUI root (the engine's null parent).
	inline irr::gui::IGUIElement* parent(QEL_HANDLE h)
	{
		return element(h, OPTIONAL);
	}

	inline irr::gui::IGUITreeViewNode* treeNode(QEL_HANDLE h, ENeed need = REQUIRED)
	{
		return look<irr::gui::IGUITreeViewNode>(h, EHK_GUI_TREE_NODE, need);
	}

	//! A caller's rectangle: inverted ones and coordinates beyond the window system's 16 bits
	//! are refused.
	irr::core::rect<irr::s32> rectangle(int left, int top, int right, int bottom);

	//! An index into a list of count entries; refused outside 0 to count - 1.
	irr::u32 index(int value, irr::u32 count, const char* what);

	//! A value of a header enumeration, 0 to count - 1; refused otherwise.
	int enumerated(int value, int count, const char* what);

	//! The engine's wide text as the caller's UTF-16, in the one buffer GUI strings are
	//! returned in (valid until the next call that returns one). Null gives "".
	const QEL_WCHAR* guiText(const wchar_t* text);

	//! The empty GUI string, the failure value of the calls that return one.
	const QEL_WCHAR* noGUIText();

	//! Before the element and its children leave: the checked mode forgets their handles and
	//! the GUI queue drops their unread events.
	void elementsLeaving(irr::gui::IGUIElement* element);
} // namespace qel

#endif
