// The receiver of a device started without event capture.
#ifndef QEL_C_UNCAPTURED_EVENT_RECEIVER_H_INCLUDED
#define QEL_C_UNCAPTURED_EVENT_RECEIVER_H_INCLUDED

#include <IEventReceiver.h>

namespace irr
{
	namespace gui
	{
		//! Without capture the engine routes input as it does for its own programs; this
		//! receiver only queues what the GUI reports and hands a typed key on with its
		//! character decoded (the engine's X11 input spells it wrongly outside ASCII).
		class CUncapturedEventReceiver : public IEventReceiver
		{
		public:
			//! Queues GUI events (never absorbing them); a key whose character needed decoding
			//! is routed again, decoded, to the GUI and then the scene. Everything else goes on.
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
