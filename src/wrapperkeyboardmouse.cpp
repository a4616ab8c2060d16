/*
 * Event receiver that leaves each event unhandled by returning false.
 */
#include "qelglobals.h"
#include "qelglue.h"

bool StackedEventReceiver::OnEvent(const irr::SEvent&)
{
	return false;
}
