/*
 * Keeps the error state and routes log lines to a single output. A refusal is stored in the
 * calling thread's buffer, then counted, then sent through emitLine, where engine log events
 * arrive too by way of logEvent. The buffer is per thread, while the count, the filter and the
 * callback are shared between threads: the first two are atomics, and the callback and its user
 * pointer sit behind sinkLock.
 */
#include "core/qelerror.h"
#include "core/qelglobals.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace qel
{
	namespace
	{
		// Per thread: a caller asks about its own last call, whatever other threads did.
		thread_local char lastError[512] = "";
		// Re-entered from inside the callback, a line goes to the default output instead.
		thread_local bool inCallback = false;

		std::atomic<unsigned int> refusals{0};
		std::atomic<int> filter{QEL_LOG_INFORMATION};

		std::mutex sinkLock;
		QEL_LOG_CALLBACK callback = nullptr;
		void* callbackUser = nullptr;

		class LogEventReceiver : public irr::IEventReceiver
		{
		public:
			bool OnEvent(const irr::SEvent& event) override { return logEvent(event); }
		};
		LogEventReceiver quietReceiver;
	} // namespace

	void refusalLine(const char* line)
	{
		// Text past 511 characters is cut. Storing and counting come before emitLine, whose filter
		// may drop the line.
		std::snprintf(lastError, sizeof(lastError), "%s", line);
		refusals.fetch_add(1, std::memory_order_relaxed);
		emitLine(QEL_LOG_ERROR, line);
	}

	void emitLine(int level, const char* line)
	{
		if (level < filter.load(std::memory_order_relaxed))
			return;
		QEL_LOG_CALLBACK target;
		void* user;
		{
			// Both are copied as one pair under the lock, and the call happens after its release,
			// so a callback may itself call setLogCallback without deadlocking on this
			// non-recursive mutex.
			std::lock_guard<std::mutex> hold(sinkLock);
			target = callback;
			user = callbackUser;
		}
		if (target && !inCallback)
		{
			inCallback = true;
			target(level, line, user);
			inCallback = false;
			return;
		}
		if (qel::engine.device)
		{
			std::printf("%s\n", line);
			std::fflush(stdout);
		}
		else
			std::fprintf(stderr, "%s\n", line);
	}

	int levelOf(irr::ELOG_LEVEL level)
	{
		switch (level)
		{
		case irr::ELL_DEBUG:
		case irr::ELL_INFORMATION:
			return QEL_LOG_INFORMATION;
		case irr::ELL_WARNING:
			return QEL_LOG_WARNING;
		case irr::ELL_ERROR:
			return QEL_LOG_ERROR;
		default:
			return QEL_LOG_NONE;
		}
	}

	irr::ELOG_LEVEL engineLevel(int level)
	{
		switch (level)
		{
		case QEL_LOG_INFORMATION:
			return irr::ELL_INFORMATION;
		case QEL_LOG_WARNING:
			return irr::ELL_WARNING;
		case QEL_LOG_ERROR:
			return irr::ELL_ERROR;
		default:
			return irr::ELL_NONE;
		}
	}

	int logLevel()
	{
		return filter.load(std::memory_order_relaxed);
	}

	bool logEvent(const irr::SEvent& event)
	{
		if (event.EventType != irr::EET_LOG_TEXT_EVENT)
			return false;
		emitLine(levelOf(event.LogEvent.Level), event.LogEvent.Text ? event.LogEvent.Text : "");
		return true;
	}

	irr::IEventReceiver* logReceiver()
	{
		return &quietReceiver;
	}

	const char* lastErrorText()
	{
		// Points into the thread's own buffer, so the text changes with that thread's next refusal
		// or clearError.
		return lastError;
	}

	void clearError()
	{
		lastError[0] = 0;
	}

	unsigned int errorCount()
	{
		return refusals.load(std::memory_order_relaxed);
	}

	const unsigned int* errorCountAddress()
	{
		// Read as a plain unsigned int from outside: the atomic must be one, without a lock.
		static_assert(sizeof(std::atomic<unsigned int>) == sizeof(unsigned int) &&
		                  std::atomic<unsigned int>::is_always_lock_free,
		              "the count is a plain unsigned int in memory");
		return reinterpret_cast<const unsigned int*>(&refusals);
	}

	void setLogCallback(QEL_LOG_CALLBACK target, void* user)
	{
		// Pairs with the copy in emitLine: a line already past that copy can still reach the
		// previous callback after this returns.
		std::lock_guard<std::mutex> hold(sinkLock);
		callback = target;
		callbackUser = target ? user : nullptr;
	}

	void setLogLevel(int level)
	{
		filter.store(level, std::memory_order_relaxed);
	}
} // namespace qel
