// The error channel: the calling thread's last refusal, the count of refusals, and the one sink
// every log line passes through (the library's refusals and the engine's own lines), which hands
// each line to the caller's callback or prints it as the engine would have.
#ifndef QEL_ERROR_H_INCLUDED
#define QEL_ERROR_H_INCLUDED

#include "qelbind.h"
#include <IEventReceiver.h>
#include <ILogger.h>

namespace qel
{
	//! Records a refusal line ("Function: reason") as the thread's last error, counts it, and
	//! passes it on at error level. qel::log's back end.
	void refusalLine(const char* line);

	//! Passes one line at the interface's level (QEL_LOG_LEVEL) to the callback, or prints it
	//! (stdout while a device runs, as the engine's logger does; stderr without one).
	void emitLine(int level, const char* line);

	//! The interface's level of an engine level (the 1.8 engine numbers debug below information).
	int levelOf(irr::ELOG_LEVEL level);

	//! The engine's level of an interface level.
	irr::ELOG_LEVEL engineLevel(int level);

	//! The filter QelSetLogLevel set (QEL_LOG_INFORMATION at load).
	int logLevel();

	//! Hands an engine log text event to the sink. \return True for a log event (then handled).
	bool logEvent(const irr::SEvent& event);

	//! The receiver QelStart installs when the caller polls no events: it takes the engine's log
	//! lines and leaves every other event to the engine's routing.
	irr::IEventReceiver* logReceiver();

	//! The calling thread's last refusal, "" when none since clearError.
	const char* lastErrorText();
	void clearError();

	//! Refusals of every thread since the library was loaded.
	unsigned int errorCount();

	//! The count itself, for bindings that read it without a call (an interpreter saves a
	//! foreign call per call that way).
	const unsigned int* errorCountAddress();

	//! Null restores the default output.
	void setLogCallback(QEL_LOG_CALLBACK callback, void* user);

	//! Lines below the level (QEL_LOG_LEVEL) are dropped; refusals are still recorded.
	void setLogLevel(int level);
} // namespace qel

#endif
