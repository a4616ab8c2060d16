#!/usr/bin/python3
"""Links a program that takes the address of every non-inline function, method and constructor
the installed class headers declare, so a declaration the library does not export fails here
rather than in a user's link.

    linkall.py OUTPUT_DIR CXX LIBRARY INCLUDE_DIR [ENGINE_INCLUDE_DIR ENGINE_LIBRARY [FLAG...]]

The headers are read with libclang (Debian's python3-clang-14), which sees the declarations as
the compiler does: overloads, const members and constructors each get their exact type."""
import glob
import os
import subprocess
import sys

import clang.cindex as ci

K = ci.CursorKind


def declared_here(cursor, headers):
    return cursor.location.file is not None and os.path.realpath(cursor.location.file.name) in headers


def deleted(cursor):
    tokens = [t.spelling for t in cursor.get_tokens()]
    return any(a == "=" and b == "delete" for a, b in zip(tokens, tokens[1:]))


def qualified(cursor):
    parts = []
    while cursor is not None and cursor.kind != K.TRANSLATION_UNIT:
        if cursor.spelling:
            parts.append(cursor.spelling)
        cursor = cursor.semantic_parent
    return "::".join(reversed(parts))


def uses(tu, headers, start, seen):
    """One line of C++ per declaration that needs a definition from the library (each once:
    headers include each other)."""
    lines = []

    def visit(cursor):
        for c in cursor.get_children():
            if c.kind in (K.NAMESPACE, K.CLASS_DECL, K.STRUCT_DECL):
                visit(c)
                continue
            if not declared_here(c, headers) or c.is_definition():
                continue
            if c.kind in (K.CXX_METHOD, K.FUNCTION_DECL, K.CONSTRUCTOR):
                if deleted(c) or c.is_default_method():
                    continue
                if c.kind == K.CXX_METHOD and c.is_pure_virtual_method():
                    continue
                # Private members are the class's own business; protected ones a derived
                # class of the user's may call.
                if c.access_specifier == ci.AccessSpecifier.PRIVATE:
                    continue
                if c.kind == K.CONSTRUCTOR and c.access_specifier == ci.AccessSpecifier.PROTECTED:
                    continue
                key = (qualified(c), c.type.spelling)
                if key in seen:
                    continue
                seen.add(key)
                lines.append(line_for(c, start + len(lines)))

    visit(tu.cursor)
    return [l for l in lines if l]


def line_for(c, n):
    name = qualified(c)
    owner = qualified(c.semantic_parent)
    if c.kind == K.CXX_METHOD and c.access_specifier == ci.AccessSpecifier.PROTECTED:
        # Reached as a derived class reaches it.
        pointer = "F%d*" % n if c.is_static_method() else "F%d %s::*" % (n, owner)
        return ("struct P%d : %s { static void take() { using F%d = %s; "
                "[[maybe_unused]] %s f = &P%d::%s; } };" % (
                    n, owner, n, c.type.spelling, pointer, n, c.spelling))
    if c.kind == K.FUNCTION_DECL or (c.kind == K.CXX_METHOD and c.is_static_method()):
        return "using F%d = %s; [[maybe_unused]] F%d* f%d = &%s;" % (n, c.type.spelling, n, n, name)
    if c.kind == K.CXX_METHOD:
        return "using F%d = %s; [[maybe_unused]] F%d %s::*f%d = &%s;" % (
            n, c.type.spelling, n, owner, n, name)
    if c.semantic_parent.is_abstract_record():
        return ""  # only a derived class's constructor can call it
    params = [a.type.spelling for a in c.get_arguments()]
    formal = ", ".join("%s a%d" % (t, i) for i, t in enumerate(params))
    actual = ", ".join("a%d" % i for i in range(len(params)))
    return "void make%d(%s) { (void)new %s(%s); }" % (n, formal, owner, actual)


def main():
    out, cxx, library, include = sys.argv[1:5]
    engine_include = sys.argv[5] if len(sys.argv) > 5 else "/usr/include/irrlicht"
    engine_library = sys.argv[6] if len(sys.argv) > 6 else "-lIrrlicht"
    flags = [f for f in sys.argv[7:] if f]  # the sanitizers' flags, when the library was built with them
    headers = sorted(glob.glob(os.path.join(include, "qelbind", "*.h")))
    real = {os.path.realpath(h) for h in headers}
    os.makedirs(out, exist_ok=True)
    source = os.path.join(out, "linkall.cpp")
    index = ci.Index.create()
    body, seen = [], set()
    for header in headers:
        tu = index.parse(header, args=["-x", "c++", "-std=c++17", "-I" + include, "-I" + engine_include])
        errors = [d for d in tu.diagnostics if d.severity >= ci.Diagnostic.Error]
        if errors:
            sys.exit("%s: %s" % (header, errors[0]))
        body += ["// " + os.path.basename(header)] + uses(tu, real, len(body), seen)
    includes = ["#include <qelbind/%s>" % os.path.basename(h) for h in headers]
    with open(source, "w") as f:
        f.write("\n".join(includes) + "\n\nnamespace irr\n{\nnamespace scene\n{\n")
        f.write("\n".join(body))
        f.write("\n} // namespace scene\n} // namespace irr\n\nint main() { return 0; }\n")
    taken = sum(1 for l in body if not l.startswith("//"))
    command = [cxx, "-std=c++17", "-O0"] + flags + [ "-I" + include, "-I" + engine_include, source,
               "-o", os.path.join(out, "linkall"), library, engine_library]
    result = subprocess.run(command, capture_output=True, text=True)
    if result.returncode != 0:
        sys.stderr.write(result.stdout + result.stderr)
        sys.exit("linkall: the installed headers declare what the library does not define")
    print("linkall: %d declarations of %d headers link" % (taken, len(headers)))


if __name__ == "__main__":
    main()
