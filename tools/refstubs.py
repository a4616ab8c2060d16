#!/usr/bin/env python3
"""Write first drafts of the reference pages docs/reference/<family>.dox from the public header.

Each exported function gets a \\fn block with a \\param line per parameter and a \\return line,
filled from common parameter names where they mean the same everywhere and marked FIXME
elsewhere. The drafts are then written by hand: the script never overwrites a page that exists,
so run it only for a new family (or pass --force to a scratch directory with --out).
"""
import argparse
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Parameter names whose meaning is the same in every family.
COMMON = {
    "node": "Scene node handle.",
    "parent": "Parent node handle; 0 for the scene root.",
    "texture": "Texture handle (QelGetTexture, QelCreateTexture, QelCreateRenderTargetTexture).",
    "image": "Image handle (QelGetImage, QelCreateImage).",
    "mesh": "Mesh handle (QelGetMesh, QelCreateMesh and the mesh builders).",
    "ps": "Particle system node handle (QelAddParticleSystemToScene).",
    "affector": "Affector handle, as returned by the QelAdd...Affector functions.",
    "emitter": "Emitter handle (QelAddParticleEmitter, QelAddAnimatedMeshSceneNodeEmitter).",
    "camera": "Camera node handle.",
    "light": "Light node handle (QelAddLight).",
    "material": "Material handle (QelGetMaterial).",
    "shader": "Shader record (QelAddShaderMaterial and its siblings).",
    "id": "Node id; -1 for none.",
    "red": "Red component, 0 to 255 (low byte).",
    "green": "Green component, 0 to 255 (low byte).",
    "blue": "Blue component, 0 to 255 (low byte).",
    "alpha": "Alpha component, 0 to 255 (low byte); 255 is opaque.",
}


def parse(header):
    """Yields (group id, title, [(declaration, name, return type, [(type, name)], brief)])."""
    groups = []
    current = None
    for line in open(header, encoding="utf-8"):
        m = re.match(r"/\*\* \\defgroup (\w+) (.*)", line)
        if m:
            current = (m.group(1), m.group(2).strip(), [])
            groups.append(current)
            continue
        m = re.match(r"QEL_API (.+?) QEL_CALL (\w+)\((.*?)\);\s*(?:/\*\*<\s*(.*?)\s*\*/)?$", line)
        if m and current:
            returns, name, args, brief = m.groups()
            params = []
            if args.strip() != "void":
                for arg in args.split(","):
                    am = re.match(r"\s*(.*?)\s*(\w+)\s*$", arg)
                    params.append((am.group(1), am.group(2)))
            decl = "%s %s(%s)" % (returns, name, args)
            current[2].append((decl, name, returns, params, brief or ""))
    return groups


def page(gid, title, functions):
    out = ["/* Reference pages of the %s family (%s): parameters, units, ranges, defaults," % (gid, title),
           " * ownership and failure values. The one-line briefs stay in include/qelbind.h. */", ""]
    for decl, name, returns, params, brief in functions:
        out.append("/** \\fn %s" % decl)
        out.append(" * \\ingroup %s" % gid)
        for ptype, pname in params:
            text = COMMON.get(pname, "FIXME")
            if ptype == "float" and pname in ("red", "green", "blue", "alpha"):
                text = "%s component, 0.0 to 1.0." % pname.capitalize()
            out.append(" * \\param %s %s" % (pname, text))
        if returns != "void":
            ret = re.search(r"Returns (.*)", brief)
            out.append(" * \\return %s" % (ret.group(1) if ret else "FIXME"))
        out[-1] += " */"
        out.append("")
    return "\n".join(out)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--header", default=os.path.join(ROOT, "include", "qelbind.h"))
    ap.add_argument("--out", default=os.path.join(ROOT, "docs", "reference"))
    ap.add_argument("--force", action="store_true", help="overwrite pages that exist")
    ap.add_argument("families", nargs="*", help="group ids to write (default: all)")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for gid, title, functions in parse(args.header):
        if args.families and gid not in args.families:
            continue
        path = os.path.join(args.out, gid + ".dox")
        if os.path.exists(path) and not args.force:
            print("kept %s (exists)" % path, file=sys.stderr)
            continue
        with open(path, "w", encoding="utf-8") as f:
            f.write(page(gid, title, functions))
        print("wrote %s" % path)


if __name__ == "__main__":
    main()
