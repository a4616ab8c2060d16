#!/usr/bin/env python3
"""Write the one-page cheat sheet: every function of the flat interface with its brief, by family.

Reads the machine-readable description api/qelbind.json when it exists (written by
tools/apigen.py), else the public header itself, whose declarations stand one to a line.
"""
import argparse
import html
import json
import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def first_sentence(text):
    text = re.sub(r"\s+", " ", text or "").strip()
    m = re.match(r"(.+?\.)(\s|$)", text)
    return m.group(1) if m else text


def from_json(path):
    with open(path, encoding="utf-8") as f:
        api = json.load(f)
    families = [(fam["id"], fam["title"]) for fam in api.get("families", [])]
    functions = []
    for fn in api["functions"]:
        params = [(p.get("type", ""), p.get("name", "")) for p in fn.get("params", [])]
        functions.append({"name": fn["name"], "family": fn.get("family", ""),
                          "returns": fn.get("returns", "void"), "params": params,
                          "brief": first_sentence(fn.get("comment", "")),
                          "inline": bool(fn.get("inline", False))})
    known = {fid for fid, _ in families}
    for fn in functions:  # a family the list lacks still gets a section
        if fn["family"] not in known:
            families.append((fn["family"], fn["family"]))
            known.add(fn["family"])
    return families, functions


def from_header(path):
    families, functions = [], []
    family = None
    comment = None  # text of the /** ... */ block just before the current line
    lines = open(path, encoding="utf-8").read().split("\n")
    i = 0
    while i < len(lines):
        line = lines[i]
        i += 1
        m = re.match(r"/\*\* \\defgroup (\w+) (.*)", line)
        if m:
            family = m.group(1)
            families.append((family, m.group(2).strip()))
        if line.startswith("/**") and not line.startswith("/**<"):
            block = [line]
            while "*/" not in block[-1] and i < len(lines):
                block.append(lines[i])
                i += 1
            comment = " ".join(re.sub(r"^\s*(/\*\*|\*)\s?", "", b) for b in block)
            comment = comment.replace("*/", "")
            continue
        m = re.match(r"(QEL_API|QEL_INLINE) (.+?) (?:QEL_CALL )?(\w+)\((.*?)\)\s*(;|\{.*\})"
                     r"\s*(?:/\*\*<\s*(.*?)\s*\*/)?$", line)
        if m and family:
            kind, returns, name, args, _, trailing = m.groups()
            params = []
            if args.strip() != "void":
                for arg in args.split(","):
                    am = re.match(r"\s*(.*?)\s*(\w+)\s*$", arg)
                    params.append((am.group(1), am.group(2)))
            functions.append({"name": name, "family": family, "returns": returns,
                              "params": params,
                              "brief": first_sentence(trailing if trailing else comment),
                              "inline": kind == "QEL_INLINE"})
        comment = None
    return families, functions


STYLE = """
body { font: 12px/1.35 "DejaVu Sans", sans-serif; margin: 12px 16px; color: #222; }
h1 { font-size: 18px; margin: 0 0 4px; }
p.lead { margin: 0 0 10px; color: #555; }
main { column-width: 620px; column-gap: 24px; }
section { break-inside: avoid; margin: 0 0 12px; }
h2 { font-size: 13px; margin: 0 0 3px; padding: 2px 4px; background: #2d4a6e; color: #fff; }
h2 a { color: #fff; text-decoration: none; }
ul { list-style: none; margin: 0; padding: 0; }
li { padding: 0 4px 0 2.5em; text-indent: -2.2em; overflow-wrap: anywhere; }
li:nth-child(even) { background: #f2f5f9; }
code { font: 11.5px "DejaVu Sans Mono", monospace; }
.p { white-space: nowrap; }
.fn { font-weight: bold; color: #123d7a; }
a.fn { text-decoration: none; }
a.fn:hover { text-decoration: underline; }
.ret, .ty { color: #6b4a00; }
.brief { color: #666; margin-left: 6px; }
.inline { color: #888; font-style: italic; }
"""


def signature(fn, href):
    # Each parameter stays whole; a long signature breaks between them.
    params = ",\u200b ".join('<span class="p"><span class="ty">%s</span> %s</span>'
                             % (html.escape(t), html.escape(n)) for t, n in fn["params"]) \
        or '<span class="ty">void</span>'
    name = html.escape(fn["name"])
    if href:
        name = '<a class="fn" href="%s">%s</a>' % (html.escape(href), name)
    else:
        name = '<span class="fn">%s</span>' % name
    return ('<code id="%s"><span class="ret">%s</span> %s(%s)</code>'
            % (html.escape(fn["name"]), html.escape(fn["returns"]), name, params))


def anchors(tagfile):
    """Function name to its reference page and anchor, and group id to its page ("group:" + id),
    from Doxygen's tag file: Doxygen names some pages its own way (the group 2d is group__d)."""
    import xml.etree.ElementTree as ET
    found = {}
    if not tagfile or not os.path.exists(tagfile):
        return found
    root = ET.parse(tagfile).getroot()
    for compound in root.iter("compound"):
        if compound.get("kind") == "group":
            found["group:" + compound.findtext("name")] = compound.findtext("filename")
    for member in root.iter("member"):
        if member.get("kind") == "function":
            name, page, anchor = (member.findtext(k) for k in ("name", "anchorfile", "anchor"))
            if name and page and anchor and name not in found:
                found[name] = page + "#" + anchor
    return found


def render(families, functions, reference, links):
    out = ["<!DOCTYPE html>", '<html lang="en"><head><meta charset="utf-8">',
           "<title>Qelbind cheat sheet</title><style>%s</style></head><body>" % STYLE,
           "<h1>Qelbind cheat sheet</h1>",
           '<p class="lead">The flat C interface to the Irrlicht 3D engine, every function with its brief. '
           "Handles are QEL_HANDLE (0 is none); flags and colour components read their low "
           "byte. Family titles and function names link to the reference.</p>", "<main>"]
    for fid, title in families:
        members = [fn for fn in functions if fn["family"] == fid]
        if not members:
            continue
        page = links.get("group:" + fid)
        if not page and members[0]["name"] in links:
            page = links[members[0]["name"]].split("#")[0]  # where Doxygen put the group
        page = page or "group__%s.html" % fid
        link = "%s/%s" % (reference, page) if reference else None
        head = '<a href="%s">%s</a>' % (html.escape(link), html.escape(title)) if link \
            else html.escape(title)
        out.append('<section><h2 id="family-%s">%s</h2><ul>' % (html.escape(fid), head))
        for fn in members:
            extra = ' <span class="inline">(inline)</span>' if fn["inline"] else ""
            href = None
            if reference:
                href = "%s/%s" % (reference, links.get(fn["name"], page))
            out.append('<li>%s%s<span class="brief">%s</span></li>'
                       % (signature(fn, href), extra, html.escape(fn["brief"])))
        out.append("</ul></section>")
    out += ["</main>", "</body></html>", ""]
    return "\n".join(out)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--json", default=os.path.join(ROOT, "api", "qelbind.json"))
    ap.add_argument("--header", default=os.path.join(ROOT, "include", "qelbind.h"))
    ap.add_argument("--out", default=os.path.join(ROOT, "build", "docs", "cheatsheet.html"))
    ap.add_argument("--reference", default="reference/html",
                    help="path from the cheat sheet to the reference's HTML ('' for no links)")
    ap.add_argument("--tagfile", default=None,
                    help="Doxygen's tag file of the reference, for each function's own anchor "
                         "(default: qelbind.tag beside the reference's HTML)")
    args = ap.parse_args()
    if os.path.exists(args.json):
        families, functions = from_json(args.json)
        source = args.json
    else:
        families, functions = from_header(args.header)
        source = args.header
    if not functions:
        raise SystemExit("no functions found in %s" % source)
    os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
    with open(args.out, "w", encoding="utf-8") as f:
        tagfile = args.tagfile
        if tagfile is None and args.reference:
            html_dir = os.path.join(os.path.dirname(os.path.abspath(args.out)), args.reference)
            tagfile = os.path.join(os.path.dirname(html_dir), "qelbind.tag")
        f.write(render(families, functions, args.reference, anchors(tagfile)))
    print("wrote %s: %d functions in %d families from %s"
          % (args.out, len(functions), len(families), os.path.relpath(source, ROOT)))


if __name__ == "__main__":
    main()
