// The receiver of a device started without event capture.
#ifndef QEL_C_UNCAPTURED_EVENT_RECEIVER_H_INCLUDED
#define QEL_C_UNCAPTURED_EVENT_RECEIVER_H_INCLUDED

#include <IEventReceiver.h>

namespace irr
{
	namespace gui
	{
		//! Without capture input goes where the engine sends it in its own programs, the GUI
		//! first, then the scene; this receiver does that routing itself so that a typed key's
		//! character is decoded (the engine's X11 input spells it wrongly outside ASCII) and
		//! the caller's locale survives the GUI, and it queues what the GUI reports.
		class CUncapturedEventReceiver : public IEventReceiver
		{
		public:
			//! Queues GUI events (never absorbing them); routes keys and the mouse to the GUI and
			//! then the scene. Everything else goes on to the engine.
			bool OnEvent(const SEvent& event) override;
		};
	} // namespace gui
} // namespace irr

namespace qel
{
	//! The one receiver for devices without capture.
	irr::gui::CUncapturedEventReceiver& uncapturedReceiver();
} // namespace qel

#endif
