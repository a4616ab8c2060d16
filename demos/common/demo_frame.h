/* The frame all demos share: start with fallback, caption, loop, stop. */
#ifndef QEL_DEMO_FRAME_H
#define QEL_DEMO_FRAME_H

#include "qelbind.h"

/* Starts a 640x480 window with the driver asked for; where it cannot start, falls back to
 * OpenGL, then the software driver, and says which driver runs. Ends the program with exit
 * code 1 when none starts. Returns the driver index in use. */
int demo_start(int driverType, int stencil, int vsync, const QEL_WCHAR* caption);

/* As demo_start, with the input queues on (QelKeyEventAvailable, QelReadKeyEvent). */
int demo_start_input(int driverType, int stencil, int vsync, const QEL_WCHAR* caption);

/* Ends a demo: stops the device. */
void demo_stop(void);

#endif
