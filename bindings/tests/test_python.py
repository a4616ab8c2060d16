"""The Python package on the null driver: signatures, strings, records, enumerations, results
returned through pointers, and wrong arguments refused before they reach the library."""
import ctypes
import os
import pathlib
import subprocess
import sys

import pytest

from conftest import SOURCE, description, header_enumerators

import qelbind as q


@pytest.fixture
def device():
    assert q.QelStart(q.QEL_EDT_NULL, 64, 64, 32, 0, 0, 0, 0) == 1
    yield
    q.QelStop()


def test_the_library_is_the_one_named_by_the_environment():
    assert q.library_path == os.environ["QELBIND_LIBRARY"]


def test_checked_handles_are_on_unless_the_environment_says_0():
    env = dict(os.environ, PYTHONPATH=os.path.join(SOURCE, "bindings", "python"))
    env.pop("QEL_CHECK_HANDLES", None)
    show = "import os, qelbind; print(os.environ.get('QEL_CHECK_HANDLES'))"
    for flags, value, expected in (([], None, "1"), (["-X", "dev"], None, "1"),
                                   ([], "0", "0")):
        run_env = dict(env, **({"QEL_CHECK_HANDLES": value} if value else {}))
        result = subprocess.run([sys.executable, *flags, "-c", show], env=run_env,
                                capture_output=True, text=True, timeout=60)
        assert result.stdout.split()[-1] == expected, result.stderr


def test_every_function_is_there_with_its_signature():
    for fn in description()["functions"]:
        f = getattr(q, fn["name"])
        if fn["inline"]:
            assert callable(f), fn["name"]
            continue
        raw = getattr(f.raw, "raw", f.raw)
        assert len(raw.argtypes) == len(fn["params"]), fn["name"]
        if fn["returns"] == "QEL_HANDLE":
            assert ctypes.sizeof(raw.restype) == ctypes.sizeof(ctypes.c_void_p), fn["name"]


def test_handles_above_four_gigabytes_survive_a_round_trip():
    # Every allocation through mmap puts the engine's objects far above 2^32.
    child = """
import qelbind as q
assert q.QelStart(q.QEL_EDT_NULL, 64, 64, 32, 0, 0, 0, 0) == 1
parent = q.QelAddCubeSceneNode(10.0)
child = q.QelAddSphereSceneNode(5.0, 16)
assert parent > 2**32 and child > 2**32, (hex(parent), hex(child))
q.QelSetNodeParent(child, parent)
assert q.QelGetNodeParent(child) == parent
q.QelSetNodeID(parent, 4711)
assert q.QelGetSceneNodeFromId(4711) == parent
assert q.QelGetNodeFirstChild(parent)[0] == child
q.QelStop()
print("ok")
"""
    env = dict(os.environ, GLIBC_TUNABLES="glibc.malloc.mmap_threshold=0",
               PYTHONPATH=os.path.join(SOURCE, "bindings", "python"))
    result = subprocess.run([sys.executable, "-c", child], env=env, capture_output=True,
                            text=True, timeout=120)
    assert result.returncode == 0 and result.stdout.strip().endswith("ok"), result.stderr


def test_text_outside_the_basic_plane_reaches_gui_text_intact(device):
    probe = ctypes.CDLL(os.environ["QEL_TEXT_PROBE"])
    probe.qelprobe_element_text.restype = ctypes.c_size_t
    probe.qelprobe_element_text.argtypes = [ctypes.c_size_t, ctypes.POINTER(ctypes.c_uint32),
                                            ctypes.c_size_t]
    for text in ["Hello World", "a\U0001F600b", "\u00e9\u20ac\U00010348\U0010FFFF", ""]:
        element = q.QelAddStaticText(text, 0, 0, 100, 16, 0, 0)
        assert element
        out = (ctypes.c_uint32 * 64)()
        n = probe.qelprobe_element_text(element, out, 64)
        assert "".join(map(chr, out[:n])) == text


def test_gui_strings_and_events_come_back_as_python_values(device):
    edit = q.QelAddGUIEditBox("", 0, 0, 100, 20, 1, 0, 7)
    for text in ["Gr\u00fc\u00dfe", "a\U0001F600b", ""]:
        q.QelSetGUIText(edit, text)
        assert q.QelGetGUIText(edit) == text
    with pytest.raises(q.QelError):  # refused
        q.QelGetGUIText(0)
    q.QelSetGUIFocus(edit)
    assert q.QelGUIEventAvailable() == 1
    event = q.QelReadGUIEvent()
    assert (event.type, event.id, event.caller) == (q.QEL_EGET_ELEMENT_FOCUSED, 7, edit)


def test_records_are_laid_out_as_the_compiler_does(c_layout):
    assert set(c_layout) == {r["name"] for r in description()["records"]}
    for name, (size, offsets) in c_layout.items():
        record = getattr(q, name)
        assert ctypes.sizeof(record) == size, name
        for field, offset in offsets.items():
            assert getattr(record, field).offset == offset, (name, field)


def test_enumerations_have_the_header_values(c_enumerators):
    assert len(c_enumerators) == len(header_enumerators())
    for name, value in c_enumerators.items():
        assert getattr(q, name) == value, name
    for enum in description()["enums"]:
        cls = getattr(q, enum["name"])
        for v in enum["values"]:
            assert cls[v["name"]] == c_enumerators[v["name"]]
    assert q.EKEY_CODE.KEY_ESCAPE == 0x1B and q.QEL_DEBUG.EDS_FULL == -1


WRONG = [
    ("QelSetNodeID", lambda n: (n, "seven")),
    ("QelSetNodePosition", lambda n: (n, "1", 2, 3)),
    ("QelGetTexture", lambda n: (3.5,)),
    ("QelAddStaticText", lambda n: (b"bytes are not text", 0, 0, 10, 10, 0, 0)),
    ("QelSetNodeParent", lambda n: (n, "root")),
    ("QelAddParticleEmitter", lambda n: (n, (1, 2, 3))),
    ("QelGetNodePosition", lambda n: (n, 1.0)),
    ("QelGetCollisionPoint", lambda n: (object(), (0, 0, 0), n)),
    ("QelStart", lambda n: ()),
    ("QelGetNodeID", lambda n: (-n,)),
    ("QelRemoveNode", lambda n: (2**64,)),
    ("QelGetNodeParent", lambda n: (True,)),
]


@pytest.mark.parametrize("name,args", WRONG, ids=[w[0] for w in WRONG])
def test_a_wrong_argument_raises_instead_of_crashing(device, name, args):
    # Each would crash or act on the wrong object if it reached the library.
    node = q.QelAddCubeSceneNode(1.0)
    with pytest.raises((TypeError, OverflowError)):
        getattr(q, name)(*args(node))
    assert q.QelGetNodeID(node) == -1  # still alive


def test_none_is_the_null_handle(device):
    light = q.QelAddLight(None, 0, 10, 0, 1, 1, 1, 100)
    assert light and q.QelGetNodeParent(light) == q.QelGetRootSceneNode()


def test_results_through_pointers_come_back_as_a_tuple(device):
    node = q.QelAddCubeSceneNode(1.0)
    q.QelSetNodePosition(node, 1, 2, 3)
    x, y, z = q.QelGetNodePosition(node)
    assert (x, y, z) == (1, 2, 3)
    # The C form writes into the caller's numbers as before.
    cx, cy, cz = ctypes.c_float(), ctypes.c_float(), ctypes.c_float()
    assert q.QelGetNodePosition(node, ctypes.byref(cx), ctypes.byref(cy), ctypes.byref(cz)) is None
    assert (cx.value, cy.value, cz.value) == (1, 2, 3)

    camera = q.QelAddCamera(0, 0, 0, 0, 0, 10)
    up, forward, side = q.QelGetCameraOrientation(camera)
    assert tuple(forward) == pytest.approx((0, 0, 1)) and tuple(up) == pytest.approx((0, 1, 0))

    # A non-void function gives its own value first; records by address take tuples.
    previous = q.set_errors("ignore")  # no collision group: refused, and nothing is hit
    hit, point = q.QelGetCollisionPoint((0, 0, 0), (0, 0, 1), 0)
    q.set_errors(previous)
    assert hit == 0
    vector = q.QEL_VECTOR(1, 0, 0)
    q.rotateVectorAroundAxis(vector, (0, 0, 1), 3.14159265 / 2)
    assert tuple(vector) == pytest.approx((0, 1, 0), abs=1e-6)
    assert tuple(q.rotateVectorAroundAxis((1, 0, 0), (0, 0, 1), 3.14159265 / 2)) == \
        pytest.approx((0, 1, 0), abs=1e-6)


def test_a_value_passed_in_and_out_is_sent_and_returned(device):
    parent = q.QelAddCubeSceneNode(1.0)
    children = [q.QelAddCubeSceneNode(1.0) for _ in range(3)]
    for c in children:
        q.QelSetNodeParent(c, parent)
    # The interface's own loop; the cursor goes in as a plain number and comes back.
    first, position = q.QelGetNodeFirstChild(parent)
    assert first == children[0]
    seen = []
    while not q.QelIsNodeLastChild(parent, position):
        child, position = q.QelGetNodeNextChild(parent, position)
        seen.append(child)
    assert seen == children
    assert position == 0
    assert q.QelIsNodeLastChild(parent, position) == 1


def test_file_names_take_str_bytes_and_paths(device, tmp_path):
    for form in (str(tmp_path), os.fsencode(tmp_path), pathlib.Path(tmp_path)):
        q.QelChangeWorkingDirectory(SOURCE)
        q.QelChangeWorkingDirectory(form)
        assert os.path.realpath(q.QelGetWorkingDirectory()) == os.path.realpath(tmp_path)
    q.QelChangeWorkingDirectory(SOURCE)
    node = q.QelAddCubeSceneNode(1.0)
    q.QelSetNodeName(node, "caf\u00e9")
    assert q.QelGetNodeName(node) == "caf\u00e9"
    assert q.QelGetSceneNodeFromName("caf\u00e9") == node


def test_records_by_value_and_returned_records(device):
    ps = q.QelAddParticleSystemToScene(0, 0, -1, 0, 0, 0, 0, 0, 0, 1, 1, 1)
    emitter = q.QEL_PARTICLE_EMITTER(max_box_x=1, max_box_y=1, max_box_z=1,
                                     min_particles_per_second=5, max_particles_per_second=10,
                                     min_lifetime=100, max_lifetime=200)
    assert q.QelAddParticleEmitter(ps, emitter)
    event = q.QelReadKeyEvent()
    assert isinstance(event, q.QEL_KEY_EVENT) and tuple(event) == (0, 0, 0)


def test_header_side_conveniences_call_the_library(device):
    q.QelHideMouse()
    q.QelShowMouse()
    assert "QelDisplayMouse" in description()["functions"][
        [f["name"] for f in description()["functions"]].index("QelHideMouse")]["body"]


def test_lists_pass_as_arrays(device):
    vertices = [q.QEL_VERT(0, 0, 0), (10, 0, 0, 0, 1, 0, 0xFF00FF00, 1, 0), q.QEL_VERT(0, 0, 10)]
    mesh = q.QelCreateMesh("list-mesh", 3, vertices, 3, [0, 2, 1])
    assert q.QelGetMeshVertexCount(mesh, 0) == 3
    back = (q.QEL_VERT * 3)()
    q.QelGetMeshVertices(mesh, 0, back)
    assert back[1].x == 10 and back[1].vcolor == 0xFF00FF00
    indices = (ctypes.c_uint16 * 3)()
    q.QelGetMeshIndices(mesh, 0, indices)
    assert list(indices) == [0, 2, 1]
    node = q.QelAddCubeSceneNode(1.0)
    assert q.QelAddSplineAnimator(node, 3, [0, 1, 2], (0, 0, 0), [5, 5, 5], 0, 1.0, 0.5)


class _WindowsSystem:
    """What the package asks of os on Windows: its name, the environment, ntpath, DLL folders."""

    def __init__(self, environ, existing):
        import ntpath

        self.name = "nt"
        self.environ = environ
        self.added = []
        self.path = type("path", (), {})()
        self.path.join = ntpath.join
        self.path.dirname = ntpath.dirname
        self.path.abspath = lambda p: p
        self.path.exists = lambda p: p in existing

    def add_dll_directory(self, folder):
        self.added.append(folder)
        return folder


PACKAGE = r"C:\Python312\Lib\site-packages\qelbind"


@pytest.mark.parametrize("environ, existing, expected", [
    # The environment's choice comes first, whatever is beside the package.
    ({"QELBIND_LIBRARY": r"D:\qelbind\bin\qelbind.dll"}, {PACKAGE + r"\qelbind.dll"},
     r"D:\qelbind\bin\qelbind.dll"),
    # Then the DLL beside the package: the Windows name, not the Linux soname.
    ({}, {PACKAGE + r"\qelbind.dll", PACKAGE + r"\libqelbind.so.1"}, PACKAGE + r"\qelbind.dll"),
    # Then the loader's search by name alone.
    ({}, set(), "qelbind.dll"),
])
def test_windows_finds_the_dll(monkeypatch, environ, existing, expected):
    system = _WindowsSystem(environ, existing)
    monkeypatch.setattr(q, "_os", system)
    monkeypatch.setattr(q, "_here", PACKAGE)
    assert q._library_path() == expected


def test_windows_adds_the_dlls_folder_for_the_engine_beside_it(monkeypatch):
    system = _WindowsSystem({}, set())
    monkeypatch.setattr(q, "_os", system)
    loaded = []
    monkeypatch.setattr(q._ct, "CDLL", loaded.append)
    q._load(PACKAGE + r"\qelbind.dll")
    q._load("qelbind.dll")  # by name: the loader's own search, nothing to add
    assert system.added == [PACKAGE]
    assert loaded == [PACKAGE + r"\qelbind.dll", "qelbind.dll"]
