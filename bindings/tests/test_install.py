"""The package installs offline with pip into fresh virtual environments, of Debian's Python and
of a second interpreter when the machine has one, through its own build backend (no setuptools,
no wheel), leaves the source tree as it was, and finds the built library."""
import glob
import os
import shutil
import subprocess
import sys

import pytest

from conftest import LIBRARY, SOURCE

PACKAGE = os.path.join(SOURCE, "bindings", "python")


def snapshot(root):
    """Every folder by name, every file by size and time: a folder's own time moves when the
    backend's bytecode comes and goes again, which leaves nothing behind."""
    out = {}
    for folder, dirs, files in os.walk(root):
        for name in dirs:
            out[os.path.relpath(os.path.join(folder, name), root)] = "folder"
        for name in files:
            st = os.lstat(os.path.join(folder, name))
            out[os.path.relpath(os.path.join(folder, name), root)] = (st.st_size, st.st_mtime_ns)
    return out


def second_interpreter():
    """Another CPython >= 3.8 than the one running the tests (pyenv's, say), or None."""
    mine = os.path.realpath(sys.executable)
    candidates = [shutil.which("python3")] + sorted(
        glob.glob("/root/.pyenv/versions/3.*/bin/python3"))
    for candidate in candidates:
        if not candidate or os.path.realpath(candidate) == mine:
            continue
        probe = subprocess.run([candidate, "-c", "import sys, venv; print(sys.version_info >= "
                                "(3, 8), sys.executable)"], capture_output=True, text=True)
        if probe.returncode == 0 and probe.stdout.startswith("True"):
            return probe.stdout.split()[1]
    return None


def install(python, tmp_path, name):
    venv = tmp_path / name
    subprocess.run([python, "-m", "venv", str(venv)], check=True, timeout=300)
    # No PYTHONPATH (the venv must see only what it installed), bytecode allowed as a user has it.
    env = {k: v for k, v in os.environ.items()
           if k not in ("PYTHONPATH", "PYTHONDONTWRITEBYTECODE", "PIP_NO_BUILD_ISOLATION",
                        "QELBIND_LIBRARY")}
    before = snapshot(PACKAGE)
    result = subprocess.run([str(venv / "bin" / "python"), "-m", "pip", "install", "--no-index",
                             "--no-cache-dir", "--disable-pip-version-check", PACKAGE],
                            env=env, capture_output=True, text=True, timeout=300)
    assert result.returncode == 0, result.stdout + result.stderr
    after = snapshot(PACKAGE)
    assert after == before, "the install changed the source tree: %s" % sorted(
        set(after.items()) ^ set(before.items()))
    return venv, env


CHECK = ("import qelbind, sys, importlib.metadata as m; "
         "assert qelbind.__file__.startswith(sys.prefix), qelbind.__file__; "
         "assert qelbind.QelStart(0, 8, 8, 32, 0, 0, 0, 0) == 1; qelbind.QelStop(); "
         "assert m.version('qelbind') == qelbind.__version__; "
         "print(qelbind.backend, qelbind.__version__, len(qelbind.functions))")


def run_check(venv, env, tmp_path):
    result = subprocess.run([str(venv / "bin" / "python"), "-c", CHECK],
                            env=dict(env, QELBIND_LIBRARY=LIBRARY), cwd=tmp_path,
                            capture_output=True, text=True, timeout=120)
    assert result.returncode == 0, result.stderr
    backend, version, count = result.stdout.split()[-3:]
    assert int(count) == len(__import__("conftest").description()["functions"])
    return backend, version


def test_offline_install_into_a_venv_without_system_packages(tmp_path):
    venv, env = install(sys.executable, tmp_path, "v")
    # The venv sees no system cffi: the package runs on ctypes there.
    backend, version = run_check(venv, env, tmp_path)
    assert backend == "ctypes"
    assert os.path.isfile(os.path.join(
        str(venv), "lib", "python%d.%d" % sys.version_info[:2], "site-packages", "qelbind",
        "__init__.pyi"))

    # Without the variable, a library placed next to the installed package is the one taken.
    where = subprocess.run([str(venv / "bin" / "python"), "-c",
                            "import qelbind, os; print(os.path.dirname(qelbind.__file__))"],
                           env={**env, "LD_LIBRARY_PATH": os.path.dirname(LIBRARY)},
                           capture_output=True, text=True, cwd=tmp_path).stdout.split()[-1]
    shutil.copy(LIBRARY, os.path.join(where, "libqelbind.so.1"))
    result = subprocess.run([str(venv / "bin" / "python"), "-c",
                             "import qelbind; print(qelbind.library_path)"],
                            env=env, capture_output=True, text=True, cwd=tmp_path)
    assert result.returncode == 0, result.stderr
    assert result.stdout.split()[-1] == os.path.join(where, "libqelbind.so.1")


def test_offline_install_with_a_second_interpreter(tmp_path):
    python = second_interpreter()
    if not python:
        pytest.skip("no second CPython >= 3.8 on this machine")
    venv, env = install(python, tmp_path, "v2")
    run_check(venv, env, tmp_path)


def test_the_backend_builds_a_wheel_by_itself(tmp_path):
    # The hook pip calls, run as a plain script: what a packager without pip would do.
    env = dict(os.environ, PYTHONDONTWRITEBYTECODE="1")
    result = subprocess.run([sys.executable, os.path.join(PACKAGE, "_backend",
                                                          "qelbind_backend.py"), str(tmp_path)],
                            env=env, capture_output=True, text=True, timeout=60)
    assert result.returncode == 0, result.stderr
    import zipfile
    wheel = zipfile.ZipFile(str(tmp_path / result.stdout.split()[-1]))
    names = set(wheel.namelist())
    for needed in ("qelbind/__init__.py", "qelbind/__init__.pyi", "qelbind/py.typed",
                   "qelbind/qelbind.json", "qelbind/_pysig.py"):
        assert needed in names, names
    assert any(n.endswith(".dist-info/METADATA") for n in names)
