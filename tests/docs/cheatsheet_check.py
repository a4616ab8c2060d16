#!/usr/bin/env python3
"""The cheat sheet read from the header and the one read from api/qelbind.json list the same
functions, in the same families, each with a brief."""
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools"))
import cheatsheet  # noqa: E402


def main():
    header_families, header_functions = cheatsheet.from_header(
        os.path.join(ROOT, "include", "qelbind.h"))
    json_families, json_functions = cheatsheet.from_json(os.path.join(ROOT, "api", "qelbind.json"))
    failed = False
    by_header = {(f["family"], f["name"]) for f in header_functions}
    by_json = {(f["family"], f["name"]) for f in json_functions}
    if by_header != by_json:
        failed = True
        print("only in the header:", sorted(by_header - by_json))
        print("only in the description:", sorted(by_json - by_header))
    if [fid for fid, _ in header_families] != [fid for fid, _ in json_families]:
        failed = True
        print("families differ:", header_families, json_families)
    for fn in header_functions:
        if not fn["brief"]:
            failed = True
            print("no brief:", fn["name"])
    print("%d functions in %d families" % (len(header_functions), len(header_families)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
