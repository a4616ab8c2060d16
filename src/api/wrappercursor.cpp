// The mouse cursor: its position in window pixels, whether it shows, and its icon.
#include "core/qelglobals.h"
#include "core/qelglue.h"

using namespace irr;

extern "C" {
QEL_API int QEL_CALL QelGetCursorPosition(int* x, int* y)
{
	return qel::guard(__func__, 0, [&] {
		qel::need(x, "x"), qel::need(y, "y");
		const core::position2d<s32> at = qel::engine.device->getCursorControl()->getPosition();
		*x = at.X, *y = at.Y;
		return 1;
	});
}

QEL_API void QEL_CALL QelSetCursorPosition(int x, int y)
{
	qel::guard(__func__, [&] { qel::engine.device->getCursorControl()->setPosition(x, y); });
}

QEL_API int QEL_CALL QelIsCursorVisible(void)
{
	return qel::guard(__func__, 0,
	                  [&] { return qel::engine.device->getCursorControl()->isVisible() ? 1 : 0; });
}

QEL_API void QEL_CALL QelSetActiveCursorIcon(int icon)
{
	qel::guard(__func__, [&] {
		// The engine's own icons only: one past them would read beyond its icon table.
		if (icon < 0 || icon >= gui::ECI_COUNT)
			qel::refuse("%d is not a cursor icon (0 to %d)", icon, gui::ECI_COUNT - 1);
		qel::engine.device->getCursorControl()->setActiveIcon(static_cast<gui::ECURSOR_ICON>(icon));
	});
}

QEL_API int QEL_CALL QelGetActiveCursorIcon(void)
{
	return qel::guard(__func__, 0, [&] {
		return static_cast<int>(qel::engine.device->getCursorControl()->getActiveIcon());
	});
}
}
