#!/usr/bin/env python3
"""Opens the cheat sheet and the reference in headless Chromium, saves a screenshot of each and
checks in the rendered pages (--dump-dom) that every function the library exports is listed.

The reference's index of functions is its globals_func.html page, which Doxygen continues on a
page per initial letter (globals_func_r.html, ...); its front page (index.html) gets a screenshot
too, and must link to every family.

The cheat sheet must clip nothing at 1280 and 1920 pixels (no element whose scrollWidth exceeds
its clientWidth, measured by a script in the rendered page), and every link it has must lead to
a page of the reference and an anchor that page has."""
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


# Run in the page before its DOM is dumped: names every element that clips its content.
CLIP_PROBE = """<script>
addEventListener('load', () => {
  const clipped = [...document.querySelectorAll('body *')]
    .filter(e => e.tagName !== 'SCRIPT' && e.scrollWidth > e.clientWidth + 1 &&
                 getComputedStyle(e).display !== 'inline')
    .map(e => (e.id || e.textContent.trim().slice(0, 60)));
  const out = document.createElement('pre');
  const mark = 'CLIP' + 'PED';  // not spelled whole here, or the script's text would match
  out.textContent = mark + '[' + clipped.join('|') + ']' + mark;
  document.body.appendChild(out);
});
</script>"""


def clipped(binary, cheatsheet, width):
    with open(cheatsheet, encoding="utf-8") as f:
        text = f.read()
    probe = os.path.join(os.path.dirname(os.path.abspath(cheatsheet)), ".clip-probe.html")
    with open(probe, "w", encoding="utf-8") as f:
        f.write(text.replace("</body>", CLIP_PROBE + "</body>"))
    try:
        with tempfile.TemporaryDirectory(prefix="qel-chromium-") as profile:
            dom = chromium(binary, profile, "--window-size=%d,1000" % width, "--dump-dom",
                           "file://" + probe)
    finally:
        os.remove(probe)
    m = re.search(r"CLIPPED\[(.*?)\]CLIPPED", dom, re.S)
    if not m:
        raise SystemExit("the clipping probe did not run at %d px" % width)
    return [c for c in m.group(1).split("|") if c]


def broken_links(cheatsheet):
    """Links of the cheat sheet whose page or anchor does not exist."""
    base = os.path.dirname(os.path.abspath(cheatsheet))
    with open(cheatsheet, encoding="utf-8") as f:
        hrefs = re.findall(r'href="([^"]+)"', f.read())
    broken, pages = [], {}
    for href in hrefs:
        path, _, anchor = href.partition("#")
        full = os.path.normpath(os.path.join(base, path))
        if full not in pages:
            pages[full] = open(full, encoding="utf-8").read() if os.path.exists(full) else None
        page_text = pages[full]
        if page_text is None or (anchor and not re.search(
                r'(id|name)="%s"' % re.escape(anchor), page_text)):
            broken.append(href)
    return hrefs, broken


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

    for width in (1280, 1920):
        cut = clipped(args.chromium, args.cheatsheet, width)
        if cut:
            failed = True
            print("cheat sheet clips %d elements at %d px: %s" % (len(cut), width,
                                                                  "; ".join(cut[:10])))
        else:
            print("cheat sheet clips nothing at %d px" % width)
    hrefs, broken = broken_links(args.cheatsheet)
    function_links = [h for h in hrefs if "#" in h]
    if broken or len(function_links) < len(names):
        failed = True
        print("cheat sheet: %d of %d links broken (%s); %d function links for %d exports"
              % (len(broken), len(hrefs), " ".join(broken[:10]), len(function_links), len(names)))
    else:
        print("cheat sheet: all %d links lead to the reference" % len(hrefs))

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
