"""Shared by the binding tests: where things are, and what the C compiler says about the header."""
import functools
import json
import os
import re
import subprocess
import sys

import pytest

SOURCE = os.environ.get("QEL_SOURCE_DIR") or os.path.dirname(os.path.dirname(
    os.path.dirname(os.path.abspath(__file__))))
BUILD = os.environ.get("QEL_BUILD_DIR") or os.path.join(SOURCE, "build")
HEADER = os.path.join(SOURCE, "include", "qelbind.h")
LIBRARY = os.environ.get("QELBIND_LIBRARY") or os.path.join(BUILD, "libqelbind.so.1")
os.environ.setdefault("QELBIND_LIBRARY", LIBRARY)
sys.path.insert(0, os.path.join(SOURCE, "bindings", "python"))
sys.path.insert(0, os.path.join(SOURCE, "tools"))


@functools.lru_cache(None)
def description():
    with open(os.path.join(SOURCE, "api", "qelbind.json"), encoding="utf-8") as f:
        return json.load(f)


@functools.lru_cache(None)
def header_enumerators():
    """Every enumerator name in the header, by its own text (independent of the generator)."""
    with open(HEADER, encoding="utf-8") as f:
        text = re.sub(r"/\*.*?\*/", "", f.read(), flags=re.S)
    names = []
    for body in re.findall(r"typedef\s+enum\s+\w*\s*\{(.*?)\}", text, re.S):
        names += re.findall(r"^\s*([A-Za-z_]\w*)\s*(?:=|,|$)", body, re.M)
    return names


def run_c(program, tmp_path):
    """Compiles a C program against the header and returns its standard output."""
    src, exe = tmp_path / "probe.c", tmp_path / "probe"
    src.write_text(program)
    subprocess.run([os.environ.get("CC", "cc"), "-std=c11", "-I", os.path.join(SOURCE, "include"),
                    str(src), "-o", str(exe)], check=True)
    env = dict(os.environ)
    env.pop("LD_PRELOAD", None)
    return subprocess.run([str(exe)], check=True, capture_output=True, text=True,
                          env=env).stdout


@pytest.fixture(scope="session")
def c_layout(tmp_path_factory):
    """{record: (size, {field: offset})} as the C compiler lays the header's records out."""
    lines = ['#include <stdio.h>', '#include <stddef.h>', '#include "qelbind.h"', "int main(void){"]
    for r in description()["records"]:
        lines.append('printf("%s %%zu\\n", sizeof(%s));' % (r["name"], r["name"]))
        for f in r["fields"]:
            lines.append('printf("%s.%s %%zu\\n", offsetof(%s, %s));'
                         % (r["name"], f["name"], r["name"], f["name"]))
    lines.append("return 0;}")
    out = run_c("\n".join(lines) + "\n", tmp_path_factory.mktemp("layout"))
    layout = {}
    for line in out.split("\n"):
        if not line:
            continue
        key, value = line.split()
        if "." in key:
            rec, field = key.split(".")
            layout[rec][1][field] = int(value)
        else:
            layout[key] = (int(value), {})
    return layout


@pytest.fixture(scope="session")
def c_enumerators(tmp_path_factory):
    """{name: value} of every enumerator of the header, as the C compiler computes it."""
    lines = ['#include <stdio.h>', '#include "qelbind.h"', "int main(void){"]
    for name in header_enumerators():
        lines.append('printf("%s %%lld\\n", (long long)%s);' % (name, name))
    lines.append("return 0;}")
    out = run_c("\n".join(lines) + "\n", tmp_path_factory.mktemp("enums"))
    return {k: int(v) for k, v in (line.split() for line in out.split("\n") if line)}
