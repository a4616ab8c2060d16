"""The package installs offline into a fresh virtual environment and finds the built library."""
import os
import shutil
import subprocess
import sys

from conftest import LIBRARY, SOURCE


def test_offline_install_into_a_new_venv_then_import(tmp_path):
    venv = tmp_path / "v"
    subprocess.run([sys.executable, "-m", "venv", "--system-site-packages", str(venv)], check=True)
    # A copy, so the build leaves nothing behind in the source tree.
    package = tmp_path / "python"
    subprocess.run(["cp", "-r", os.path.join(SOURCE, "bindings", "python"), str(package)],
                   check=True)
    env = {k: v for k, v in os.environ.items() if k != "PYTHONPATH"}
    result = subprocess.run([str(venv / "bin" / "pip"), "install", "--no-index",
                             "--no-build-isolation", "--no-cache-dir", str(package)],
                            env=env, capture_output=True, text=True)
    assert result.returncode == 0, result.stdout + result.stderr
    env["QELBIND_LIBRARY"] = LIBRARY
    check = ("import qelbind, os; assert qelbind.__file__.startswith(%r), qelbind.__file__; "
             "assert qelbind.QelStart(0, 8, 8, 32, 0, 0, 0, 0) == 1; qelbind.QelStop(); "
             "print(len(qelbind.functions))" % str(venv))
    result = subprocess.run([str(venv / "bin" / "python"), "-c", check], env=env, cwd=tmp_path,
                            capture_output=True, text=True)
    assert result.returncode == 0, result.stderr
    assert int(result.stdout.split()[-1]) == len(
        __import__("conftest").description()["functions"])

    # Without the variable, a library placed next to the installed package is the one taken.
    del env["QELBIND_LIBRARY"]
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
