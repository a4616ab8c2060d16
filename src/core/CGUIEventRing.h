// The polled GUI event queue: the receiver records what the GUI reports, the caller reads it.
#ifndef QEL_C_GUI_EVENT_RING_H_INCLUDED
#define QEL_C_GUI_EVENT_RING_H_INCLUDED

#include "qelbind.h"
#include <irrlicht.h>

#include <string>

namespace irr
{
	namespace gui
	{
		//! A ring of GUI event records of the same kind as the key ring: 255 unread records, a
		//! new one into a full ring drops the oldest. Besides the records it keeps what a file
		//! dialog chose, as the dialog removes itself as soon as it has said so.
		class CGUIEventRing
		{
		public:
			//! Records the event if it is a GUI event from an element; anything else is ignored.
			void push(const SEvent& event);

			//! \return True while an unread record waits.
			bool available() const { return Read != Write; }

			//! \return The oldest unread record (then counted as read), or the all-zero record.
			const QEL_GUI_EVENT* take();

			//! Drops the unread records that name an element for which leaving() is true, keeping
			//! the others in their order: a removed element's events are not handed out.
			template <typename F> void drop(F&& leaving)
			{
				u32 kept = Read;
				for (u32 i = Read; i != Write; i = next(i))
				{
					const QEL_GUI_EVENT& r = Ring[i];
					if (leaving(r.caller) || (r.element && leaving(r.element)))
						continue;
					Ring[kept] = r;
					kept = next(kept);
				}
				Write = kept;
			}

			//! Forgets every record and the chosen file (a new device).
			void clear();

			//! \return The absolute UTF-8 path the last file dialog chose, "" before any.
			const char* chosenFile() const { return ChosenFile.c_str(); }

			//! \return The folder the last file dialog chose or took its file from, "" before any.
			const char* chosenFolder() const { return ChosenFolder.c_str(); }

			//! Slots in the ring: one stays free to tell a full ring from an empty one.
			static constexpr u32 Size = 256;

		private:
			static u32 next(u32 index) { return (index + 1) % Size; }
			void choose(IGUIFileOpenDialog* dialog, EGUI_EVENT_TYPE type);

			QEL_GUI_EVENT Ring[Size] = {};
			QEL_GUI_EVENT Blank = {};
			u32 Write = 0;
			u32 Read = 0;
			std::string ChosenFile;
			std::string ChosenFolder;
		};
	} // namespace gui
} // namespace irr

namespace qel
{
	//! The library's one GUI event ring.
	irr::gui::CGUIEventRing& guiEvents();
} // namespace qel

#endif
