#include "core/CGUIEventRing.h"
#include "core/qelglue.h"

namespace irr
{
	namespace gui
	{
		void CGUIEventRing::push(const SEvent& event)
		{
			if (event.EventType != EET_GUI_EVENT || !event.GUIEvent.Caller)
				return;
			IGUIElement* caller = event.GUIEvent.Caller;
			const EGUI_EVENT_TYPE type = event.GUIEvent.EventType;
			QEL_GUI_EVENT& r = Ring[Write];
			r.type = static_cast<uint32_t>(type);
			r.id = caller->getID();
			// Issued as handles: the checked mode then knows them (a window's close button, a
			// dialog's own parts) and can tell when they end.
			r.caller = qel::handle(caller);
			r.element = qel::handle(event.GUIEvent.Element);
			r.menuCommand = -1;
			r.unused = 0;
			// The selection is read now: the menu closes and forgets it right after.
			if (type == EGET_MENU_ITEM_SELECTED &&
			    (caller->getType() == EGUIET_CONTEXT_MENU || caller->getType() == EGUIET_MENU))
			{
				IGUIContextMenu* menu = static_cast<IGUIContextMenu*>(caller);
				const s32 selected = menu->getSelectedItem();
				if (selected >= 0)
					r.menuCommand = menu->getItemCommandId(static_cast<u32>(selected));
			}
			if ((type == EGET_FILE_SELECTED || type == EGET_DIRECTORY_SELECTED) &&
			    caller->getType() == EGUIET_FILE_OPEN_DIALOG)
				choose(static_cast<IGUIFileOpenDialog*>(caller), type);
			Write = next(Write);
			if (Write == Read)
				Read = next(Read);
		}

		const QEL_GUI_EVENT* CGUIEventRing::take()
		{
			if (Read == Write)
				return &Blank;
			const QEL_GUI_EVENT* r = &Ring[Read];
			Read = next(Read);
			return r;
		}

		void CGUIEventRing::clear()
		{
			Read = Write = 0;
			ChosenFile.clear();
			ChosenFolder.clear();
		}

		void CGUIEventRing::choose(IGUIFileOpenDialog* dialog, EGUI_EVENT_TYPE type)
		{
			if (type == EGET_DIRECTORY_SELECTED)
			{
				ChosenFolder = dialog->getDirectoryName().c_str();
				return;
			}
			// The dialog widens the path's bytes one by one into its wide name: the low bytes
			// are the path as the file system spells it (UTF-8).
			ChosenFile.clear();
			for (const wchar_t* p = dialog->getFileName(); p && *p; ++p)
				ChosenFile += static_cast<char>(static_cast<unsigned char>(*p & 0xff));
			const std::string::size_type slash = ChosenFile.find_last_of('/');
			ChosenFolder = slash == std::string::npos ? std::string() : ChosenFile.substr(0, slash);
		}
	} // namespace gui
} // namespace irr

namespace qel
{
	irr::gui::CGUIEventRing& guiEvents()
	{
		static irr::gui::CGUIEventRing ring;
		return ring;
	}
} // namespace qel
