"""Moving 10,000 nodes a frame from Python through one array call, against a C loop of 10,000
QelSetNodePosition calls (compiled here with cc, called once per frame), in one process with the
same checked-handle mode, as medians; and, for scale, the Python loop of single calls.

    QELBIND_LIBRARY=build/libqelbind.so.1 PYTHONPATH=bindings/python python3 bench/python/bench_arrays.py
"""
import array
import ctypes
import os
import statistics
import subprocess
import sys
import tempfile
import time

import qelbind as q

NODES = int(os.environ.get("QEL_BENCH_NODES", "10000"))
FRAMES = int(os.environ.get("QEL_BENCH_FRAMES", "40"))
GOAL = 1.2
LOOP = r"""
#include "qelbind.h"
void loop_positions(const QEL_HANDLE* nodes, const float* xyz, int count)
{
    for (int i = 0; i < count; ++i)
        QelSetNodePosition(nodes[i], xyz[3 * i], xyz[3 * i + 1], xyz[3 * i + 2]);
}
"""


def c_loop(folder):
    source = os.path.join(folder, "loop.c")
    with open(source, "w") as f:
        f.write(LOOP)
    out = os.path.join(folder, "loop.so")
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    library = os.path.abspath(q.library_path)
    subprocess.run([os.environ.get("CC", "cc"), "-O2", "-shared", "-fPIC",
                    "-I", os.path.join(root, "include"), source, library,
                    "-Wl,-rpath," + os.path.dirname(library), "-o", out], check=True)
    loop = ctypes.CDLL(out).loop_positions
    loop.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_int]
    loop.restype = None
    return loop


def frame_ms(body):
    body()
    samples = []
    for _ in range(FRAMES):
        start = time.perf_counter_ns()
        body()
        samples.append((time.perf_counter_ns() - start) / 1e6)
    return statistics.median(samples)


def main():
    assert q.QelStart(q.QEL_EDT_NULL, 64, 64, 32, 0, 0, 0, 0) == 1
    nodes = [q.QelAddCubeSceneNode(1.0) for _ in range(NODES)]
    handles = array.array("Q", nodes)
    xyz = array.array("f", [float(i % 100) for i in range(3 * NODES)])
    with tempfile.TemporaryDirectory() as folder:
        loop = c_loop(folder)
        hp, xp = handles.buffer_info()[0], xyz.buffer_info()[0]
        arrays = lambda: q.QelSetNodePositions(handles, xyz, NODES)
        c = lambda: loop(hp, xp, NODES)
        set_position = q.QelSetNodePosition

        def singles():
            for i, n in enumerate(nodes):
                set_position(n, xyz[3 * i], xyz[3 * i + 1], xyz[3 * i + 2])

        a, b = [], []
        for _ in range(3):
            a.append(frame_ms(arrays))
            b.append(frame_ms(c))
        am, cm = statistics.median(a), statistics.median(b)
        sm = frame_ms(singles)
    ratio = am / cm
    print("backend %s, Python %s, %d nodes, %d frames (medians), checked handles %s" % (
        q.backend, sys.version.split()[0], NODES, FRAMES, os.environ.get("QEL_CHECK_HANDLES")))
    print("QelSetNodePositions from Python   %8.3f ms" % am)
    print("C loop of QelSetNodePosition      %8.3f ms" % cm)
    print("ratio %.2f  goal <= %.1f %s" % (ratio, GOAL, "" if ratio <= GOAL else "MISSED"))
    print("Python loop of QelSetNodePosition %8.3f ms (for scale)" % sm)
    q.QelStop()
    return 1 if ratio > GOAL and os.environ.get("QEL_BENCH_STRICT") else 0


if __name__ == "__main__":
    sys.exit(main())
