#ifndef QEL_STACKED_EVENT_RECEIVER_H_INCLUDED
#define QEL_STACKED_EVENT_RECEIVER_H_INCLUDED

#include "qelbind.h"
#include <IEventReceiver.h>

//! Queues key and mouse events for callers that poll instead of taking callbacks.
//! The queues themselves are the globals of wrapperkeyboardmouse.
class StackedEventReceiver : public irr::IEventReceiver
{
public:
	virtual ~StackedEventReceiver() {}
	bool OnEvent(const irr::SEvent& event) override;
};

//! The two rings: empty when the write index equals the read index, so each holds 255 unread
//! events; a new event into a full ring drops the oldest.
const irr::u32 QEL_EVENT_RING_SIZE = 256;

extern QEL_MOUSE_EVENT archivemouse[QEL_EVENT_RING_SIZE];
extern irr::u32 uiWriteMouseEvent;
extern irr::u32 uiReadMouseEvent;
extern QEL_MOUSE_EVENT mouseblank;

extern QEL_KEY_EVENT archivekey[QEL_EVENT_RING_SIZE];
extern irr::u32 uiWriteKeyEvent;
extern irr::u32 uiReadKeyEvent;
extern QEL_KEY_EVENT keyblank;

#endif
