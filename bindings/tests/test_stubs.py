"""The type stubs: an editor completes the package's functions with their Python signatures
(Debian's jedi), and a type checker accepts right calls and flags wrong ones (Debian's mypy)."""
import os
import subprocess
import sys

import pytest

from conftest import SOURCE

PACKAGE = os.path.join(SOURCE, "bindings", "python")


def test_stubs_and_marker_ship_in_the_package():
    assert os.path.isfile(os.path.join(PACKAGE, "qelbind", "__init__.pyi"))
    assert os.path.isfile(os.path.join(PACKAGE, "qelbind", "py.typed"))


def test_mypy_accepts_right_calls_and_flags_wrong_ones(tmp_path):
    pytest.importorskip("mypy")
    program = tmp_path / "uses.py"
    program.write_text(
        "import qelbind as q\n"
        "from typing import Tuple\n"
        "assert q.QelStart(q.QEL_EDT_NULL, 64, 64, 32, 0, 0, 0, 0) == 1\n"
        "node: int = q.QelAddCubeSceneNode(10.0)\n"
        "q.QelSetNodePosition(node, 1, 2.5, 3)\n"
        "where: Tuple[float, float, float] = q.QelGetNodePosition(node)\n"
        "name: str = q.QelGetNodeName(node) or ''\n"
        "kind: q.QEL_DEVICE_TYPES = q.QEL_DEVICE_TYPES.QEL_EDT_OPENGL\n"
        "v = q.QEL_VECTOR(1, 2, 3)\n"
        "x: float = v.x\n"
        "q.set_errors('warn')\n"
        "q.QelSetNodePosition(node, 'one', 2, 3)  # line 12\n"
        "q.QelAddCubeSceneNode(10, 5)  # line 13\n"
        "bad: str = q.QelGetNodePosition(node)  # line 14\n")
    result = subprocess.run(
        [sys.executable, "-m", "mypy", "--no-incremental", "--cache-dir", os.devnull,
         "--python-version", "3.8", "--no-error-summary", str(program)],
        env=dict(os.environ, MYPYPATH=PACKAGE), cwd=tmp_path, capture_output=True, text=True,
        timeout=300)
    errors = [line for line in result.stdout.split("\n") if ": error:" in line]
    lines = sorted({int(line.split(":")[1]) for line in errors})
    assert lines == [12, 13, 14], result.stdout + result.stderr


def test_jedi_completes_functions_with_python_signatures(tmp_path):
    jedi = pytest.importorskip("jedi")
    source = "import qelbind\nqelbind.QelSetNodePos"
    project = jedi.Project(str(tmp_path), added_sys_path=[PACKAGE])
    script = jedi.Script(source, project=project)
    names = [c.name for c in script.complete(2, len("qelbind.QelSetNodePos"))]
    assert "QelSetNodePosition" in names
    call = jedi.Script("import qelbind\nqelbind.QelGetNodePosition(", project=project)
    signatures = call.get_signatures(2, len("qelbind.QelGetNodePosition("))
    assert signatures and [p.name for p in signatures[0].params] == ["node"]
    assert "Tuple[float, float, float]" in signatures[0].to_string()
    help_text = jedi.Script("import qelbind\nqelbind.QelGetNodePosition",
                            project=project).help(2, 12)
    assert help_text and "C: void QelGetNodePosition(" in help_text[0].docstring()
