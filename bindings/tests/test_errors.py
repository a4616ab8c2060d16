"""The package behaves like Python: refused calls raise, wrong arguments raise the exception
Python's own functions would, with the function and parameter named, signatures and docstrings
describe the Python call, and the versions are the library's."""
import inspect
import os
import re
import subprocess
import sys
import warnings

import pytest

from conftest import SOURCE, description

import qelbind as q

PACKAGE = os.path.join(SOURCE, "bindings", "python")


@pytest.fixture
def device():
    assert q.QelStart(q.QEL_EDT_NULL, 64, 64, 32, 0, 0, 0, 0) == 1
    yield
    q.set_errors("raise")
    q.QelStop()


def run_python(code, **env):
    full = dict(os.environ, PYTHONPATH=PACKAGE)
    full.update(env)
    for k, v in list(full.items()):
        if v is None:
            del full[k]
    return subprocess.run([sys.executable, "-c", code], env=full, capture_output=True, text=True,
                          timeout=120)


REFUSED = [
    ("QelSetNodePosition", lambda n: (0, 1, 2, 3), "QelSetNodePosition: node handle 0"),
    ("QelQueryFeature", lambda n: (999,),
     "QelQueryFeature: feature (QEL_VIDEO_FEATURE_QUERY) 999 is out of range (0 to 21)"),
    ("QelSetNodeMaterialFlag", lambda n: (n, 99, 1),
     "QelSetNodeMaterialFlag: material flag (QEL_MATERIAL_FLAGS) 99 is out of range (0 to 11)"),
    ("QelGetNodePosition", lambda n: (0,), "QelGetNodePosition: node handle 0"),
    ("QelGetCollisionPoint", lambda n: ((0, 0, 0), (0, 0, 1), 0),
     "QelGetCollisionPoint: collision group handle 0"),
]


@pytest.mark.parametrize("name,args,line", REFUSED, ids=[r[0] for r in REFUSED])
def test_a_refused_call_raises_with_the_librarys_line(device, name, args, line):
    node = q.QelAddCubeSceneNode(1.0)
    with pytest.raises(q.QelError) as caught:
        getattr(q, name)(*args(node))
    assert isinstance(caught.value, RuntimeError)
    assert str(caught.value) == line and caught.value.message == line
    assert caught.value.function == name
    assert q.QelGetLastError() == line


def test_warn_and_ignore_return_the_failure_value(device):
    assert q.set_errors("warn") == "raise"
    with pytest.warns(q.QelWarning, match="QelQueryFeature: feature"):
        assert q.QelQueryFeature(999) == 0
    q.set_errors("ignore")
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        assert q.QelQueryFeature(999) == 0
        assert q.QelGetNodePosition(0) == (0.0, 0.0, 0.0)
    assert q.get_errors() == "ignore"
    with pytest.raises(ValueError, match="raise, warn, ignore"):
        q.set_errors("loud")
    # Calls that succeed after a refusal raise nothing.
    q.set_errors("raise")
    assert q.QelQueryFeature(0) in (0, 1)


def test_the_error_channel_is_there_from_python(device):
    q.QelClearError()
    assert q.QelGetLastError() == ""
    before = q.QelGetErrorCount()
    q.set_errors("ignore")
    q.QelSetTextureCreationFlag(99, 1)
    assert q.QelGetErrorCount() == before + 1
    assert q.QelGetLastError().startswith("QelSetTextureCreationFlag: ")
    lines = []
    keep = q.QEL_LOG_CALLBACK(lambda level, text, user: lines.append((level, text)))
    q.QelSetLogCallback(keep, None)
    q.QelQueryFeature(999)
    q.QelSetLogCallback(None, None)
    assert lines == [(q.QEL_LOG_ERROR, q.QelGetLastError().encode())]


def test_a_removed_handle_raises_instead_of_ending_the_interpreter():
    code = """
import qelbind as q
q.QelStart(0, 64, 64, 32, 0, 0, 0, 0)
n = q.QelAddCubeSceneNode(1.0)
q.QelRemoveNode(n)
try:
    q.QelSetNodePosition(n, 1, 2, 3)
except q.QelError as e:
    print("raised:", e)
q.QelStop()
"""
    result = run_python(code, QEL_CHECK_HANDLES=None)
    assert result.returncode == 0, result.stderr
    assert re.search(r"raised: QelSetNodePosition: node handle 0x[0-9a-f]+ was never issued",
                     result.stdout), result.stdout


HANDLE_CASES = """
import qelbind as q
q.QelStart(0, 64, 64, 32, 0, 0, 0, 0)
n = q.QelAddCubeSceneNode(1.0)
for value in (-1, 2**64, -n, True, "root", 2.0):
    try:
        q.QelSetNodeParent(n, value)
        print("passed")
    except (TypeError, OverflowError) as e:
        print(type(e).__name__, str(e).split(" = ")[0].split(" must")[0])
light = q.QelAddLight(None, 0, 10, 0, 1, 1, 1, 100)
print(q.QelGetNodeParent(light) == q.QelGetRootSceneNode(), q.QelGetNodeID(n))
q.QelStop()
"""


@pytest.mark.parametrize("backend", ["ctypes", "cffi"])
@pytest.mark.parametrize("checked", ["1", "0"])
def test_a_handle_outside_its_c_type_raises_with_handles_checked_or_not(backend, checked):
    # With checked handles the ctypes layer leaves the range to the library and raises its
    # refusal as the error a test in front would have raised; unchecked it tests first.
    if backend == "cffi" and not _has_cffi():
        pytest.skip("cffi is not importable")
    result = run_python(HANDLE_CASES, QELBIND_BACKEND=backend, QEL_CHECK_HANDLES=checked)
    assert result.returncode == 0, result.stderr
    argument = "QelSetNodeParent() argument 'parent'"
    # (The library's own lines, for the refusals it saw, are left out.)
    said = [line for line in result.stdout.split("\n") if not line.startswith("Qel")]
    assert said[:7] == [
        "OverflowError " + argument, "OverflowError " + argument, "OverflowError " + argument,
        "TypeError " + argument, "TypeError " + argument, "TypeError " + argument,
        "True -1"], result.stdout


def test_quick_ctypes_calls_keep_the_interpreters_lock_and_frames_release_it(device):
    if q.backend != "ctypes":
        pytest.skip("the ctypes layer only")
    import ctypes

    def foreign(f):
        return next(c.cell_contents for c in f.__closure__
                    if isinstance(c.cell_contents, ctypes._CFuncPtr))

    held = ctypes._FUNCFLAG_PYTHONAPI
    assert foreign(q.QelSetNodePosition)._flags_ & held
    assert foreign(q.QelGetNodePosition)._flags_ & held
    for name in ("QelEndScene", "QelBeginScene", "QelGetMesh", "QelPlaySound"):
        assert not foreign(q.functions[name])._flags_ & held, name
    # A refusal inside a call that keeps the lock still reaches a Python log callback.
    lines = []
    keep = q.QEL_LOG_CALLBACK(lambda level, text, user: lines.append(text))
    q.QelSetLogCallback(keep, None)
    try:
        with pytest.raises(q.QelError, match="QelSetNodePosition: node handle 0"):
            q.QelSetNodePosition(0, 1.0, 2.0, 3.0)
    finally:
        q.QelSetLogCallback(None, None)
    assert lines == [b"QelSetNodePosition: node handle 0"]


WRONG = [
    (TypeError, lambda n: q.QelAddCubeSceneNode(10, 5),
     r"^QelAddCubeSceneNode\(\) takes 1 argument \(size\), 2 given$"),
    (TypeError, lambda n: q.QelSetNodePosition(n, 1, 2, 3, 99),
     r"^QelSetNodePosition\(\) takes 4 arguments \(node, x, y, z\), 5 given$"),
    (TypeError, lambda n: q.QelAddCubeSceneNode(),
     r"QelAddCubeSceneNode\(\) missing 1 required positional argument: 'size'"),
    (TypeError, lambda n: q.QelSetNodePosition(n, "1", 2, 3),
     r"^QelSetNodePosition\(\) argument 'x' must be float, not str$"),
    (TypeError, lambda n: q.QelSetNodeID(n, 2.5),
     r"^QelSetNodeID\(\) argument 'id' must be int, not float$"),
    (TypeError, lambda n: q.QelGetTexture(3.5),
     r"^QelGetTexture\(\) argument 'file(name)?' must be str, bytes, os.PathLike or None, "
     r"not float$"),
    (TypeError, lambda n: q.QelSetNodeParent(n, "root"),
     r"^QelSetNodeParent\(\) argument '\w+' must be int \(a handle\) or None, not str$"),
    (OverflowError, lambda n: q.QelSetNodeID(n, 2**40),
     r"^QelSetNodeID\(\) argument 'id' = 1099511627776 does not fit its C type"),
    (OverflowError, lambda n: q.QelRemoveNode(-1), r"^QelRemoveNode\(\) argument 'node' = -1"),
    (TypeError, lambda n: q.QelGetCollisionPoint(object(), (0, 0, 0), n),
     r"^QelGetCollisionPoint\(\) argument 'start' must be"),
]


@pytest.mark.parametrize("error,call,message", WRONG, ids=[str(i) for i in range(len(WRONG))])
def test_wrong_arguments_raise_as_python_does(device, error, call, message):
    node = q.QelAddCubeSceneNode(1.0)
    with pytest.raises(error) as caught:
        call(node)
    assert type(caught.value) is error
    assert re.search(message, str(caught.value)), str(caught.value)
    assert q.QelGetNodeID(node) == -1  # nothing reached the library


def test_every_function_has_a_signature_and_a_python_docstring():
    for fn in description()["functions"]:
        f = getattr(q, fn["name"])
        sig = inspect.signature(f)
        # Results through pointers are left out; the array calls' arrays are buffers, passed.
        results = [p for p in fn["params"] if fn["family"] != "arrays" and p["type"] in
                   ("float*", "int*", "unsigned int*", "double*", "QEL_VECTOR*")]
        assert len(sig.parameters) == len(fn["params"]) - len(results), fn["name"]
        first = f.__doc__.split("\n")[0]
        assert first.startswith(fn["name"] + "(") and " -> " in first, first
        assert "C: %s %s(" % (fn["returns"], fn["name"]) in f.__doc__
    assert str(inspect.signature(q.QelGetNodePosition)) == \
        "(node: 'Optional[int]') -> 'Tuple[float, float, float]'"


def test_versions_are_the_librarys():
    version = q.QelGetVersion()
    text = "%d.%d.%d" % (version // 10000, version // 100 % 100, version % 100)
    assert q.__version__ == text == q.QEL_VERSION_STRING
    with open(os.path.join(PACKAGE, "pyproject.toml"), encoding="utf-8") as f:
        pyproject = f.read()
    assert 'dynamic = ["version"]' in pyproject or 'version = "%s"' % text in pyproject


def test_a_missing_library_raises_import_error_saying_where_and_how():
    code = "import qelbind"
    result = run_python(code, QELBIND_LIBRARY="/nowhere/libqelbind.so.1")
    assert result.returncode == 1
    last = result.stderr.strip().split("\n")[-1]
    assert last.startswith("ImportError: qelbind: cannot load"), last
    assert "/nowhere/libqelbind.so.1" in last and "QELBIND_LIBRARY" in last
    result = run_python(code, QELBIND_LIBRARY=None, LD_LIBRARY_PATH="/nowhere")
    if result.returncode:  # the library is installed system-wide otherwise
        last = result.stderr.strip().split("\n")[-1]
        assert "next to the package" in last and "Set QELBIND_LIBRARY" in last, last


def test_the_backend_is_the_one_asked_for():
    assert q.backend == (os.environ.get("QELBIND_BACKEND") or
                         ("cffi" if _has_cffi() else "ctypes"))


def _has_cffi():
    try:
        import cffi  # noqa: F401
        return True
    except ImportError:
        return False
