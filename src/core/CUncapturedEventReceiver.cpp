#include "core/CUncapturedEventReceiver.h"
#include "core/CGUIEventRing.h"
#include "core/qelerror.h"
#include "core/qelglobals.h"
#include "core/qeltypedchar.h"

namespace irr
{
	namespace gui
	{
		bool CUncapturedEventReceiver::OnEvent(const SEvent& event)
		{
			// The engine's log lines go to the one sink in this mode too.
			if (qel::logEvent(event))
				return true;
			if (event.EventType == EET_GUI_EVENT)
			{
				qel::guiEvents().push(event);
				return false;
			}
			if (event.EventType != EET_KEY_INPUT_EVENT && event.EventType != EET_MOUSE_INPUT_EVENT)
				return false;
			// The device's own order: the GUI, then the scene's input (cameras).
			if (qel::postToGUI(event))
				return true;
			if (qel::engine.smgr)
				qel::engine.smgr->postEventFromUser(qel::withTypedCharacter(event));
			return true;
		}
	} // namespace gui
} // namespace irr

namespace qel
{
	irr::gui::CUncapturedEventReceiver& uncapturedReceiver()
	{
		static irr::gui::CUncapturedEventReceiver receiver;
		return receiver;
	}
} // namespace qel
