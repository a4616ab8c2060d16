#!/usr/bin/env python3
"""Writes a Debian changelog for one package from CHANGELOG.md: each released version becomes an
entry with its items, newest first.

    debchangelog.py CHANGELOG.md PACKAGE REVISION MAINTAINER OUT"""
import email.utils
import re
import sys
import textwrap
from datetime import datetime, timezone


def entries(text):
    """(version, date, [item]) per released section, newest first."""
    sections = re.split(r"^## ", text, flags=re.M)[1:]
    for section in sections:
        head, _, body = section.partition("\n")
        m = re.match(r"\[(\d+\.\d+\.\d+)\] - (\d{4}-\d{2}-\d{2})", head)
        if not m:
            continue  # [Unreleased]
        items, current = [], None
        for line in body.split("\n"):
            if line.startswith("- "):
                current = line[2:].strip()
                items.append(current)
            elif line.startswith("  ") and current is not None:
                items[-1] += " " + line.strip()
            else:
                current = None
        yield m.group(1), m.group(2), items


def main():
    source, package, revision, maintainer, out = sys.argv[1:6]
    with open(source, encoding="utf-8") as f:
        text = f.read()
    lines = []
    for version, date, items in entries(text):
        lines.append("%s (%s-%s) unstable; urgency=medium\n" % (package, version, revision))
        for item in items or ["Release %s." % version]:
            item = re.sub(r"`([^`]*)`", r"\1", item)
            wrapped = textwrap.wrap(item, 74)
            lines.append("  * " + wrapped[0])
            lines.extend("    " + w for w in wrapped[1:])
        when = datetime.strptime(date, "%Y-%m-%d").replace(hour=12, tzinfo=timezone.utc)
        lines.append("\n -- %s  %s\n" % (maintainer, email.utils.format_datetime(when)))
    if not lines:
        sys.exit("debchangelog: no released version in " + source)
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()
