#!/usr/bin/env python3
"""Opens the cheat sheet and the reference in headless Chromium, saves a screenshot of each and
checks in the rendered pages (--dump-dom) that every function the library exports is listed.

The reference's index of functions is its globals_func.html page, which Doxygen continues on a
page per initial letter (globals_func_r.html, ...); its front page (index.html) gets a screenshot
too, and must link to every family."""
import argparse
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile

FLAGS = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
         "--disable-component-update", "--disable-sync", "--hide-scrollbars"]


def exports(library):
    out = subprocess.run(["nm", "-D", "--defined-only", library], check=True,
                         capture_output=True, text=True).stdout
    # The flat functions have C linkage; the own classes' C++ symbols (mangled, _Z...) that the
    # library also exports for C++ users are documented as classes, not listed here.
    names = sorted({line.split()[-1] for line in out.splitlines()
                    if len(line.split()) == 3 and line.split()[1] == "T"
                    and not line.split()[-1].startswith("_Z")})
    if not names:
        raise SystemExit("no exported functions in %s" % library)
    return names


def chromium(binary, profile, *args):
    flags = FLAGS + ["--user-data-dir=" + profile]
    if os.geteuid() == 0:  # Chromium refuses to run its sandbox as root
        flags.append("--no-sandbox")
    result = subprocess.run([binary] + flags + list(args), capture_output=True, text=True,
                            timeout=90)
    if result.returncode != 0:
        sys.stderr.write(result.stderr)
        raise SystemExit("chromium failed (%d) on %s" % (result.returncode, args[-1]))
    return result.stdout


def page(binary, path, shot, size):
    url = "file://" + os.path.abspath(path)
    if not os.path.exists(path):
        raise SystemExit("missing %s" % path)
    with tempfile.TemporaryDirectory(prefix="qel-chromium-") as profile:
        dom = chromium(binary, profile, "--dump-dom", url)
    with tempfile.TemporaryDirectory(prefix="qel-chromium-") as profile:
        chromium(binary, profile, "--screenshot=" + shot, "--window-size=" + size, url)
    if not os.path.getsize(shot):
        raise SystemExit("empty screenshot %s" % shot)
    return dom


def listed(dom, names):
    """Names shown as whole words in the page's text (tags stripped, so attributes don't count)."""
    text = re.sub(r"<[^>]*>", " ", dom)
    words = set(re.findall(r"[A-Za-z_][A-Za-z0-9_]*", text))
    return [n for n in names if n not in words]


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--chromium", default=shutil.which("chromium") or "chromium")
    ap.add_argument("--library", required=True)
    ap.add_argument("--cheatsheet", required=True)
    ap.add_argument("--reference", required=True, help="the reference's html directory")
    ap.add_argument("--shots", required=True, help="directory for the screenshots")
    args = ap.parse_args()
    os.makedirs(args.shots, exist_ok=True)
    names = exports(args.library)
    failed = False

    index_pages = [os.path.join(args.reference, "globals_func.html")] + sorted(
        glob.glob(os.path.join(args.reference, "globals_func_*.html")))
    checks = [("cheat sheet", [args.cheatsheet], "cheatsheet", "1600,1200"),
              ("reference function index", index_pages, "reference-functions", "1280,1000")]
    for what, paths, shot, size in checks:
        dom = ""
        for n, path in enumerate(paths):
            suffix = "" if n == 0 else "-%d" % n
            dom += page(args.chromium, path, os.path.join(args.shots, shot + suffix + ".png"), size)
        missing = listed(dom, names)
        if missing:
            failed = True
            print("%s lacks %d of %d exports: %s" % (what, len(missing), len(names),
                                                     " ".join(missing)))
        else:
            print("%s lists all %d exports" % (what, len(names)))

    index = page(args.chromium, os.path.join(args.reference, "index.html"),
                 os.path.join(args.shots, "reference-index.png"), "1280,1000")
    families = sorted(set(re.findall(r"group__(\w+)\.html", open(args.cheatsheet).read())))
    lacking = [f for f in families if "group__%s.html" % f not in index]
    if not families or lacking:
        failed = True
        print("reference front page lacks links to families: %s" % " ".join(lacking or ["all"]))
    else:
        print("reference front page links all %d families" % len(families))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
