#ifndef QEL_STACKED_EVENT_RECEIVER_H_INCLUDED
#define QEL_STACKED_EVENT_RECEIVER_H_INCLUDED

#include <IEventReceiver.h>

//! Queues key and mouse events for callers that poll instead of taking callbacks.
//! The queues themselves are the globals of wrapperkeyboardmouse.
class StackedEventReceiver : public irr::IEventReceiver
{
public:
	virtual ~StackedEventReceiver() {}
	bool OnEvent(const irr::SEvent& event) override;
};

#endif
