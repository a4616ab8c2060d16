"""The frame the demos share, as their C twins do: start with fallback, caption, stop."""
import sys

import qelbind as q

_NAMES = ["null", "software", "software", "OpenGL", "Direct3D 8", "Direct3D 9"]


def demo_start(driver, stencil, vsync, caption, input=0):
    """Starts a 640x480 window with the driver asked for, else OpenGL, else software; says which
    runs. Ends the program with exit code 1 when none starts. input=1 turns the input queues on
    (demo_start_input in C)."""
    tried = []
    for d in (driver, q.QEL_EDT_OPENGL, q.QEL_EDT_SOFTWARE):
        if d in tried:
            continue
        tried.append(d)
        if q.QelStart(d, 640, 480, 32, 0, stencil, input, vsync):
            print("demo: using the %s driver" % _NAMES[d], flush=True)
            q.QelSetWindowCaption(caption)
            return d
    print("demo: no video driver could be started", file=sys.stderr)
    sys.exit(1)


def demo_stop():
    q.QelStop()
