"""The package's call cost against hand-written ctypes functions (argtypes and restype set), in
one process, as medians of repeated runs: a call with four numbers, a call returning three
floats as a fresh tuple, and QelGetVersion(). Run with the null driver:

    QELBIND_LIBRARY=build/libqelbind.so.1 PYTHONPATH=bindings/python python3 bench/python/bench_calls.py
    QELBIND_BACKEND=ctypes ... (the ctypes fallback alone)

Prints one line per case: package ns, hand-written ns (medians), the median ratio of paired
samples, and the goal. Pin it to one core (taskset -c N) on a shared machine."""
import ctypes
import os
import statistics
import sys
import time

import qelbind as q

CALLS = int(os.environ.get("QEL_BENCH_CALLS", "20000"))
RUNS = int(os.environ.get("QEL_BENCH_RUNS", "15"))


def per_call_ns(body):
    """The time per call of body(CALLS), in nanoseconds."""
    start = time.perf_counter_ns()
    body(CALLS)
    return (time.perf_counter_ns() - start) / CALLS


def compare(package, hand):
    """Medians of both, and the median of the ratios of samples taken back to back: on a
    shared machine the load changes between runs, and a pair sees the same load."""
    package(1000)
    hand(1000)
    p, h, ratios = [], [], []
    for i in range(3 * RUNS):
        # Alternating which goes first, so that neither always runs on a warmer cache.
        first, second = (package, hand) if i % 2 == 0 else (hand, package)
        a, b = per_call_ns(first), per_call_ns(second)
        pn, hn = (a, b) if i % 2 == 0 else (b, a)
        p.append(pn)
        h.append(hn)
        ratios.append(pn / hn)
    return statistics.median(p), statistics.median(h), statistics.median(ratios)


def main():
    assert q.QelStart(q.QEL_EDT_NULL, 64, 64, 32, 0, 0, 0, 0) == 1
    node = q.QelAddCubeSceneNode(10.0)

    lib = ctypes.CDLL(q.library_path)
    set_position = lib["QelSetNodePosition"]
    set_position.argtypes = [ctypes.c_size_t, ctypes.c_float, ctypes.c_float, ctypes.c_float]
    set_position.restype = None
    get_position = lib["QelGetNodePosition"]
    get_position.argtypes = [ctypes.c_size_t] + [ctypes.POINTER(ctypes.c_float)] * 3
    get_position.restype = None
    get_version = lib["QelGetVersion"]
    get_version.argtypes = []
    get_version.restype = ctypes.c_int
    x, y, z = ctypes.c_float(), ctypes.c_float(), ctypes.c_float()
    px, py, pz = ctypes.byref(x), ctypes.byref(y), ctypes.byref(z)

    def hand_get(n):
        get_position(n, px, py, pz)
        return (x.value, y.value, z.value)

    package_set, package_get, package_version = (q.QelSetNodePosition, q.QelGetNodePosition,
                                                 q.QelGetVersion)

    def loop_package_set(count):
        for _ in range(count):
            package_set(node, 1.0, 2.0, 3.0)

    def loop_hand_set(count):
        for _ in range(count):
            set_position(node, 1.0, 2.0, 3.0)

    def loop_package_get(count):
        for _ in range(count):
            package_get(node)

    def loop_hand_get(count):
        for _ in range(count):
            hand_get(node)

    def loop_package_version(count):
        for _ in range(count):
            package_version()

    def loop_hand_version(count):
        for _ in range(count):
            get_version()

    backend = getattr(q, "backend", "ctypes (before)")
    goal = 1.0 if backend == "cffi" else 1.3
    cases = [("QelSetNodePosition(node, 1.0, 2.0, 3.0)", loop_package_set, loop_hand_set),
             ("QelGetNodePosition(node) -> tuple", loop_package_get, loop_hand_get),
             ("QelGetVersion()", loop_package_version, loop_hand_version)]
    print("backend %s, Python %s, %d calls x %d runs (medians)" % (
        backend, sys.version.split()[0], CALLS, RUNS))
    failed = False
    for name, package, hand in cases:
        pn, hn, ratio = compare(package, hand)
        failed |= ratio > goal
        print("%-42s package %7.1f ns  hand-written %7.1f ns  ratio %.2f  goal <= %.1f %s" % (
            name, pn, hn, ratio, goal, "" if ratio <= goal else "MISSED"))
    q.QelStop()
    return 1 if failed and os.environ.get("QEL_BENCH_STRICT") else 0


if __name__ == "__main__":
    sys.exit(main())
