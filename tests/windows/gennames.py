#!/usr/bin/env python3
"""Writes every exported function name of api/qelbind.json (the header's inline conveniences
are not in the DLL) as a C string list: gennames.py JSON OUT."""
import json
import sys

with open(sys.argv[1], encoding="utf-8") as f:
    names = [fn["name"] for fn in json.load(f)["functions"] if not fn.get("inline")]
with open(sys.argv[2], "w", encoding="utf-8") as f:
    f.write("".join('"%s",\n' % name for name in names))
