// The error channel: read the last refusal, count them, take the log lines.
#include "core/qelerror.h"
#include "core/qelglue.h"

extern "C" {
QEL_API const char* QEL_CALL QelGetLastError(void)
{
	return qel::lastErrorText();
}

QEL_API void QEL_CALL QelClearError(void)
{
	qel::clearError();
}

QEL_API unsigned int QEL_CALL QelGetErrorCount(void)
{
	return qel::errorCount();
}

QEL_API const unsigned int* QEL_CALL QelGetErrorCountAddress(void)
{
	return qel::errorCountAddress();
}

QEL_API void QEL_CALL QelSetLogCallback(QEL_LOG_CALLBACK callback, void* user)
{
	qel::setLogCallback(callback, user);
}

QEL_API void QEL_CALL QelSetLogLevel(int level)
{
	qel::shield(__func__, [&] {
		qel::index(level, QEL_LOG_NONE + 1, "log level");
		qel::setLogLevel(level);
		// The engine then builds no line the filter would drop.
		if (qel::engine.device && qel::engine.device->getLogger())
			qel::engine.device->getLogger()->setLogLevel(qel::engineLevel(level));
	});
}
}
