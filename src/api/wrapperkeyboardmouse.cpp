// Polled input: the receiver fills two rings inside QelRunning, the caller reads them.
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "core/CGUIEventRing.h"
#include "core/qelerror.h"
#include "core/qeltypedchar.h"

QEL_MOUSE_EVENT archivemouse[QEL_EVENT_RING_SIZE];
irr::u32 uiWriteMouseEvent = 0;
irr::u32 uiReadMouseEvent = 0;
QEL_MOUSE_EVENT mouseblank;

QEL_KEY_EVENT archivekey[QEL_EVENT_RING_SIZE];
irr::u32 uiWriteKeyEvent = 0;
irr::u32 uiReadKeyEvent = 0;
QEL_KEY_EVENT keyblank;

namespace
{
	inline irr::u32 nextSlot(irr::u32 index)
	{
		return (index + 1) % QEL_EVENT_RING_SIZE;
	}

	//! Advances the write index; a full ring gives up its oldest unread event.
	void advance(irr::u32& write, irr::u32& read)
	{
		write = nextSlot(write);
		if (write == read)
			read = nextSlot(read);
	}

	template <typename Record>
	const Record* take(Record* ring, irr::u32& read, irr::u32 write, const Record& blank)
	{
		if (read == write)
			return &blank;
		const Record* record = &ring[read];
		read = nextSlot(read);
		return record;
	}
} // namespace

bool StackedEventReceiver::OnEvent(const irr::SEvent& event)
{
	// Handled like every other event, log lines would be lost: they go to the one sink.
	if (qel::logEvent(event))
		return true;
	// Never absorbed: a window closes, a menu hides, the focus moves only when nobody did.
	if (event.EventType == irr::EET_GUI_EVENT)
	{
		qel::guiEvents().push(event);
		return false;
	}
	// The widgets come first, as they do without capture; the caller sees what they leave.
	if ((event.EventType == irr::EET_MOUSE_INPUT_EVENT ||
	     event.EventType == irr::EET_KEY_INPUT_EVENT) &&
	    qel::postToGUI(event))
		return true;
	if (event.EventType == irr::EET_MOUSE_INPUT_EVENT)
	{
		const irr::SEvent::SMouseInput& mouse = event.MouseInput;
		// The engine adds double- and triple-click events after the second and third press;
		// callers know only the eight kinds up to the wheel and see the presses themselves.
		if (mouse.Event > irr::EMIE_MOUSE_WHEEL)
			return true;
		QEL_MOUSE_EVENT& record = archivemouse[uiWriteMouseEvent];
		record.action = static_cast<uint32_t>(mouse.Event);
		// The engine fills the wheel value only for wheel events; elsewhere it is stale memory.
		record.delta = mouse.Event == irr::EMIE_MOUSE_WHEEL ? mouse.Wheel : 0.0f;
		record.x = mouse.X;
		record.y = mouse.Y;
		advance(uiWriteMouseEvent, uiReadMouseEvent);
		return true;
	}
	if (event.EventType == irr::EET_KEY_INPUT_EVENT)
	{
		const irr::SEvent::SKeyInput& key = event.KeyInput;
		QEL_KEY_EVENT& record = archivekey[uiWriteKeyEvent];
		record.key = static_cast<uint32_t>(key.Key);
		record.direction = key.PressedDown ? 1 : 0;
		record.flags = (key.Shift ? 1u : 0u) + (key.Control ? 2u : 0u);
		advance(uiWriteKeyEvent, uiReadKeyEvent);
		// Handled events skip the engine's routing, so the camera would never walk otherwise.
		if (qel::engine.smgr)
			if (irr::scene::ICameraSceneNode* camera = qel::engine.smgr->getActiveCamera())
				camera->OnEvent(event);
		return true;
	}
	return true;
}

extern "C" {
QEL_API int QEL_CALL QelKeyEventAvailable(void)
{
	return qel::guard(__func__, [&] { return uiReadKeyEvent != uiWriteKeyEvent ? 1 : 0; });
}

QEL_API const QEL_KEY_EVENT* QEL_CALL QelReadKeyEvent(void)
{
	// Without a device the queue is empty: the all-zero record, as documented.
	return qel::guard(__func__, static_cast<const QEL_KEY_EVENT*>(&keyblank),
	                  [&] { return take(archivekey, uiReadKeyEvent, uiWriteKeyEvent, keyblank); });
}

QEL_API int QEL_CALL QelMouseEventAvailable(void)
{
	return qel::guard(__func__, [&] { return uiReadMouseEvent != uiWriteMouseEvent ? 1 : 0; });
}

QEL_API const QEL_MOUSE_EVENT* QEL_CALL QelReadMouseEvent(void)
{
	return qel::guard(__func__, static_cast<const QEL_MOUSE_EVENT*>(&mouseblank), [&] {
		return take(archivemouse, uiReadMouseEvent, uiWriteMouseEvent, mouseblank);
	});
}

QEL_API void QEL_CALL QelDisplayMouse(int visible)
{
	qel::guard(__func__,
	           [&] { qel::engine.device->getCursorControl()->setVisible(qel::flag(visible)); });
}

QEL_API void QEL_CALL QelSetMousePosition(float* x, float* y)
{
	qel::guard(__func__, [&] {
		float& px = *qel::need(x, "x");
		float& py = *qel::need(y, "y");
		irr::gui::ICursorControl* cursor = qel::engine.device->getCursorControl();
		const irr::core::position2d<irr::f32> previous = cursor->getRelativePosition();
		cursor->setPosition(px, py);
		px = previous.X;
		py = previous.Y;
	});
}
}
