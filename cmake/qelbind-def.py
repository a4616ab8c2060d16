#!/usr/bin/env python3
"""Writes the module-definition file that exports the own classes from qelbind.dll.

The symbols the objects define whose demangled names match the Linux version script's patterns
(cmake/qelbind.map.in): irr::scene::NAME::*, each class's vtable and type information, and the
free functions irr::scene::FUNCTION*. The flat functions need no entry: QEL_API exports them.

  qelbind-def.py --nm NM --objects LIST --output X.def --classes A,B --functions f,g [--underscore]

--underscore: 32-bit Windows puts a leading underscore before every C and C++ name.
"""
import argparse
import re
import subprocess


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--nm", required=True)
    parser.add_argument("--objects", required=True)
    parser.add_argument("--output", required=True)
    parser.add_argument("--classes", default="")
    parser.add_argument("--functions", default="")
    parser.add_argument("--underscore", action="store_true")
    args = parser.parse_args()

    classes = [c for c in args.classes.split(",") if c]
    functions = [f for f in args.functions.split(",") if f]
    alt = "|".join(map(re.escape, classes))
    patterns = [re.compile(r"^irr::scene::(%s)::" % alt),
                re.compile(r"^(vtable for|typeinfo for|typeinfo name for) irr::scene::(%s)$" % alt)]
    if functions:
        patterns.append(re.compile(r"^irr::scene::(%s)\(" % "|".join(map(re.escape, functions))))

    with open(args.objects) as f:
        objects = [line.strip() for line in f if line.strip()]
    listing = subprocess.run([args.nm, "-g", "--defined-only", "--format=posix"] + objects,
                             check=True, capture_output=True, text=True).stdout
    mangled = set()
    for line in listing.splitlines():
        parts = line.split(" ")
        if len(parts) < 2 or len(parts[1]) != 1:
            continue
        name = parts[0]
        if args.underscore and name.startswith("_"):
            name = name[1:]
        if name.startswith("_Z"):
            mangled.add(name)
    mangled = sorted(mangled)
    demangled = subprocess.run(["c++filt"], input="\n".join(mangled) + "\n", check=True,
                               capture_output=True, text=True).stdout.splitlines()
    exports = [name for name, readable in zip(mangled, demangled)
               if any(p.search(readable) for p in patterns)]
    text = "LIBRARY qelbind.dll\nEXPORTS\n" + "".join("  %s\n" % name for name in exports)
    # Unchanged content keeps the file's time: no relink for an unrelated object.
    try:
        with open(args.output) as f:
            if f.read() == text:
                return
    except OSError:
        pass
    with open(args.output, "w") as f:
        f.write(text)


if __name__ == "__main__":
    main()
