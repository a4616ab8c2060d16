#!/usr/bin/env python3
"""Holds docs/ARCHITECTURE.md to the tree: every path it names exists, every family of the
header appears in it, and the includes of src/ keep the layers it states.

    architecture_check.py SOURCE_DIR"""
import glob
import json
import os
import re
import sys

LAYERS = ("api", "core", "files", "nodes", "sound")
# What each layer may include of the others (the file itself is always allowed its own layer).
ALLOWED = {
    "api": {"api", "core", "files", "nodes", "sound"},
    "core": {"core", "nodes/CNodeTriangleSelector.h", "nodes/CNodeHoldingEmitter.h",
             "nodes/CSceneNodeAnimatorLeave.h", "nodes/CPointerTable.h"},
    "files": {"files", "core"},
    "nodes": {"nodes"},
    "sound": {"sound", "core"},
}


def named_paths(text):
    """Backticked tokens that name a file or folder of the repository."""
    for token in re.findall(r"`([^`\s]+)`", text):
        if "<" in token or "*" in token or token.startswith("-"):
            continue  # a pattern, not a path
        if re.match(r"^(src|include|tests|docs|tools|bench|fuzz|api|bindings|cmake|examples|demos)/", token):
            yield token.rstrip(",.;:")


def layer_faults(source):
    faults = []
    for path in glob.glob(os.path.join(source, "src", "*", "**", "*.*"), recursive=True):
        rel = os.path.relpath(path, os.path.join(source, "src"))
        layer = rel.split(os.sep)[0]
        if layer not in LAYERS:
            continue
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                m = re.match(r'\s*#\s*include\s+"([^"]+)"', line)
                if not m or "/" not in m.group(1) or m.group(1).startswith("qelbind/"):
                    continue
                target = m.group(1)
                if target.split("/")[0] in ALLOWED[layer] or target in ALLOWED[layer]:
                    continue
                faults.append("src/%s:%d includes %s" % (rel, number, target))
    return faults


def main():
    source = sys.argv[1]
    with open(os.path.join(source, "docs", "ARCHITECTURE.md"), encoding="utf-8") as f:
        text = f.read()
    faults = ["ARCHITECTURE.md names %s, which does not exist" % p
              for p in sorted(set(named_paths(text))) if not os.path.exists(os.path.join(source, p))]
    with open(os.path.join(source, "api", "qelbind.json"), encoding="utf-8") as f:
        families = [family["id"] for family in json.load(f)["families"]]
    faults += ["ARCHITECTURE.md does not name the family %s" % family
               for family in families if "(`%s`)" % family not in text]
    faults += layer_faults(source)
    for fault in faults:
        print(fault)
    if faults:
        sys.exit(1)
    print("architecture: %d families, layers kept" % len(families))


if __name__ == "__main__":
    main()
