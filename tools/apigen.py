#!/usr/bin/env python3
"""Reads include/qelbind.h and writes the machine-readable description of the flat interface.

    python3 tools/apigen.py           write api/qelbind.json and everything made from it
    python3 tools/apigen.py --check   exit 1 when a written file differs from what it would write

Outputs: api/qelbind.json (for authors of any binding), its copy inside the Python package
(bindings/python/qelbind/qelbind.json, so an installed package carries it) and the Free Pascal
unit bindings/pascal/qelbind.pas.

Declarations come from pycparser (the header run through the C preprocessor, with two empty
stand-ins for stddef.h and stdint.h); descriptions and families from a scan of the header's
comments, which may be banners with "@section" markers or Doxygen groups. Record layouts are
measured by compiling a small program with the C compiler, so they are the compiler's own.
"""
import argparse
import json
import os
import re
import struct
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
HEADER = os.path.join(ROOT, "include", "qelbind.h")
JSON_OUT = os.path.join(ROOT, "api", "qelbind.json")
PY_COPY = os.path.join(ROOT, "bindings", "python", "qelbind", "qelbind.json")
PASCAL_OUT = os.path.join(ROOT, "bindings", "pascal", "qelbind.pas")
PY_STUBS = os.path.join(ROOT, "bindings", "python", "qelbind", "__init__.pyi")
NEED_TABLE = os.path.join(ROOT, "tools", "apineed.tsv")

# Only what the header itself uses; the real headers carry GNU extensions pycparser cannot read.
FAKE_STDINT = """
typedef signed char int8_t; typedef unsigned char uint8_t;
typedef short int16_t; typedef unsigned short uint16_t;
typedef int int32_t; typedef unsigned int uint32_t;
typedef long long int64_t; typedef unsigned long long uint64_t;
typedef unsigned short uint_least16_t; typedef unsigned long uintptr_t; typedef long intptr_t;
"""
FAKE_STDDEF = "typedef unsigned long size_t; typedef long ptrdiff_t;\n"


def cc():
    return os.environ.get("CC", "cc")


# ---------------------------------------------------------------------------------------------
# Declarations


def parse_declarations(header):
    from pycparser import c_ast, c_parser

    with tempfile.TemporaryDirectory() as tmp:
        for name, text in (("stdint.h", FAKE_STDINT), ("stddef.h", FAKE_STDDEF)):
            with open(os.path.join(tmp, name), "w") as f:
                f.write(text)
        # C99 without GNU extensions: the header then takes its typedef form of static asserts
        # and leaves attributes to QEL_API, which is defined away here.
        text = subprocess.run(
            [cc(), "-E", "-P", "-std=c99", "-nostdinc", "-I", tmp, "-D__attribute__(x)=", header],
            check=True, capture_output=True, text=True).stdout
    ast = c_parser.CParser().parse(text, filename=header)

    def type_name(node):
        if isinstance(node, c_ast.PtrDecl):
            quals = (" " + " ".join(node.quals)) if node.quals else ""
            return type_name(node.type) + "*" + quals
        if isinstance(node, c_ast.TypeDecl):
            quals = " ".join(node.quals) + " " if node.quals else ""
            return quals + type_name(node.type)
        if isinstance(node, c_ast.IdentifierType):
            return " ".join(node.names)
        if isinstance(node, c_ast.Struct):
            return "struct " + node.name
        if isinstance(node, c_ast.Enum):
            return "enum " + node.name
        if isinstance(node, c_ast.ArrayDecl):
            return type_name(node.type)
        raise ValueError("unexpected type node %r" % node)

    def const_value(expr, known):
        if isinstance(expr, c_ast.Constant):
            return int(expr.value.rstrip("uUlL"), 0)
        if isinstance(expr, c_ast.UnaryOp) and expr.op in "-+~":
            v = const_value(expr.expr, known)
            return {"-": -v, "+": v, "~": ~v}[expr.op]
        if isinstance(expr, c_ast.ID):
            return known[expr.name]
        if isinstance(expr, c_ast.BinaryOp):
            a, b = const_value(expr.left, known), const_value(expr.right, known)
            ops = {"+": a + b, "-": a - b, "*": a * b, "<<": a << b if b >= 0 else 0,
                   ">>": a >> b if b >= 0 else 0, "|": a | b, "&": a & b, "^": a ^ b}
            return ops[expr.op]
        raise ValueError("enumerator value not understood: %r" % expr)

    functions, records, enums, callbacks, known = [], [], [], [], {}

    def add_function(decl, inline):
        fdecl = decl.type
        params = []
        for p in (fdecl.args.params if fdecl.args else []):
            if isinstance(p, c_ast.EllipsisParam):
                raise ValueError("variadic function " + decl.name)
            t = type_name(p.type)
            if t == "void" and p.name is None:
                continue
            params.append({"name": p.name, "type": t})
        functions.append({"name": decl.name, "returns": type_name(fdecl.type),
                          "params": params, "inline": inline})

    for ext in ast.ext:
        if isinstance(ext, c_ast.FuncDef):
            add_function(ext.decl, "inline" in ext.decl.funcspec)
            continue
        if not isinstance(ext, (c_ast.Decl, c_ast.Typedef)):
            continue
        node = ext.type
        if isinstance(ext, c_ast.Decl) and isinstance(node, c_ast.FuncDecl):
            add_function(ext, False)
            continue
        if (isinstance(ext, c_ast.Typedef) and isinstance(node, c_ast.PtrDecl)
                and isinstance(node.type, c_ast.FuncDecl)):
            # A function type a caller passes in (a log callback): its signature, for bindings.
            params = [{"name": p.name, "type": type_name(p.type)}
                      for p in (node.type.args.params if node.type.args else [])
                      if not (type_name(p.type) == "void" and p.name is None)]
            callbacks.append({"name": ext.name, "returns": type_name(node.type.type),
                              "params": params})
            continue
        if isinstance(node, c_ast.TypeDecl):
            node = node.type
        if isinstance(node, c_ast.Struct) and node.decls:
            fields = []
            for d in node.decls:
                count = 1
                if isinstance(d.type, c_ast.ArrayDecl):
                    count = const_value(d.type.dim, known)
                fields.append({"name": d.name, "type": type_name(d.type), "count": count})
            records.append({"name": ext.name if isinstance(ext, c_ast.Typedef) else node.name,
                            "fields": fields})
        elif isinstance(node, c_ast.Enum) and node.values:
            values, nxt = [], 0
            for e in node.values.enumerators:
                v = const_value(e.value, known) if e.value is not None else nxt
                known[e.name] = v
                values.append({"name": e.name, "value": v})
                nxt = v + 1
            enums.append({"name": ext.name if isinstance(ext, c_ast.Typedef) else node.name,
                          "values": values})
    return functions, records, enums, callbacks


# ---------------------------------------------------------------------------------------------
# Comments, families and constant macros, from the header's text

BANNER_RULE = re.compile(r"^\s*(/\*|\*)\s*={6,}")
SECTION = re.compile(r"@section\s+(\w+)")
DEFGROUP = re.compile(r"\\defgroup\s+(\w+)\s+(.*?)\s*(\\\{|\*/|$)")
GROUP_END = re.compile(r"^\s*/\*\*?\s*\\\}\s*\*/")
TRAILING = re.compile(r"/\*\*<(.*?)\*/")
CLANG_FORMAT = re.compile(r"^\s*/\*\s*clang-format (on|off)\s*\*/\s*$")
DEFINE = re.compile(r"^\s*#\s*define\s+([A-Za-z_]\w*)\s+(.+?)\s*$")


def clean_comment(lines):
    text = " ".join(lines)
    text = re.sub(r"^/\*+!?<?", "", text.strip())
    text = re.sub(r"\*+/$", "", text.strip())
    text = re.sub(r"\s\*(?=\s)", " ", " " + text)  # the leading stars of continued lines
    return " ".join(text.split())


def family_id(title):
    return re.sub(r"[^a-z0-9]+", "", title.split(",")[0].split()[0].lower())


def scan_text(header_text):
    """Returns the families in header order, the family id of each line (None outside one) and
    the object-like macros, each with its trailing description."""
    lines = header_text.split("\n")
    families, line_family = [], []
    current = None
    pending_banner = None  # index of the family a banner just opened, which a marker may rename
    i = 0
    while i < len(lines):
        line = lines[i]
        m = DEFGROUP.search(line)
        if m:
            current = m.group(1)
            group = {"id": current, "title": m.group(2).rstrip(" */")}
            # A group just under a banner names the banner's family.
            if pending_banner is not None:
                families[pending_banner] = group
            elif current not in [f["id"] for f in families]:
                families.append(group)
            pending_banner = None
        elif BANNER_RULE.match(line) and i + 2 < len(lines) and BANNER_RULE.match(lines[i + 2]):
            title = lines[i + 1].strip().lstrip("*").strip()
            # A banner opens a family at once (the first family has no marker); a marker just
            # after it only renames it.
            current = family_id(title)
            families.append({"id": current, "title": title})
            pending_banner = len(families) - 1
            line_family.extend([current] * 3)
            i += 3
            continue
        elif SECTION.search(line):
            sid = SECTION.search(line).group(1)
            if pending_banner is not None:
                families[pending_banner]["id"] = sid
            else:
                families.append({"id": sid, "title": sid})
            current = sid
            pending_banner = None
        elif GROUP_END.match(line):
            line_family.append(current)
            current = None
            i += 1
            continue
        elif line.strip():
            pending_banner = None
        line_family.append(current)
        i += 1

    constants = []
    for line in lines:
        m = DEFINE.match(line)
        if m and m.group(1) not in [c["name"] for c in constants]:
            trailing = TRAILING.search(line)
            constants.append({"name": m.group(1), "comment": " ".join(
                trailing.group(1).replace("*", " ").split()) if trailing else ""})
    return families, line_family, constants


def find_comment(lines, start, end):
    """The description of the declaration on lines start..end: a trailing /**< */ on them, else
    the comment block that ends on the line just before start."""
    for k in range(start, end + 1):
        m = TRAILING.search(lines[k])
        if m:
            return " ".join(m.group(1).replace("*", " ").split())
    k = start - 1
    while k >= 0 and CLANG_FORMAT.match(lines[k]):
        k -= 1
    # Only a comment standing alone: a trailing one belongs to the declaration it ends.
    if k < 0 or not lines[k].rstrip().endswith("*/") or \
            not lines[k].lstrip().startswith(("/*", "*")):
        return ""
    if "/*" in lines[k]:
        block = [lines[k][lines[k].index("/*"):]]
    else:
        block = [lines[k]]
        while k > 0 and "/*" not in lines[k]:
            k -= 1
            block.insert(0, lines[k])
        block[0] = block[0][block[0].index("/*"):]
    return clean_comment(block)


def by_address(param):
    return param["type"] == "QEL_HANDLE" or param["type"].endswith("*")


def mark_needs(functions, table=NEED_TABLE):
    """Marks every parameter "optional" or "required" (see tools/apineed.tsv)."""
    optional = set()
    with open(table) as f:
        for number, line in enumerate(f, 1):
            if not line.strip() or line.startswith("#"):
                continue
            fields = line.rstrip("\n").split("\t")
            if len(fields) != 2:
                raise SystemExit("apigen: %s:%d: expected function<TAB>parameter" % (table, number))
            optional.add(tuple(fields))
    known = set()
    for fn in functions:
        for param in fn["params"]:
            key = (fn["name"], param["name"])
            if by_address(param):
                known.add(key)
                param["need"] = "optional" if key in optional else "required"
            else:
                param["need"] = "optional"
    for key in sorted(optional - known):
        raise SystemExit("apigen: %s names no handle or pointer parameter: %s %s"
                         % (table, key[0], key[1]))


def describe(header=HEADER):
    with open(header) as f:
        text = f.read()
    lines = text.split("\n")
    functions, records, enums, callbacks = parse_declarations(header)
    families, line_family, constants = scan_text(text)
    constants = evaluate_constants(constants, os.path.dirname(header))

    for fn in functions:
        pat = re.compile(r"^\s*(QEL_API|QEL_INLINE)\b[^;{]*?\b%s\s*\(" % re.escape(fn["name"]),
                         re.M)
        m = pat.search(text)
        if not m:
            raise SystemExit("apigen: declaration of %s not found in the text" % fn["name"])
        start = text.count("\n", 0, m.start())
        end = start
        while end < len(lines) - 1 and ";" not in lines[end] and "{" not in lines[end]:
            end += 1
        fn["family"] = line_family[start] or ""
        fn["comment"] = find_comment(lines, start, end)
        if fn["inline"]:
            body = re.search(r"\{(.*?)\}", "\n".join(lines[end:end + 8]), re.S)
            fn["body"] = " ".join(body.group(1).split()) if body else ""
        order = ["name", "family", "returns", "params", "comment", "inline", "body"]
        fn_sorted = {k: fn[k] for k in order if k in fn}
        fn.clear()
        fn.update(fn_sorted)

    mark_needs(functions)
    measure_records(records, os.path.dirname(header))
    return {
        "library": "qelbind",
        "soname": "libqelbind.so.1",
        # Record sizes and offsets hold for this pointer width (QEL_SHADER holds addresses).
        "pointer_size": struct.calcsize("P"),
        "functions": functions,
        "records": records,
        "enums": enums,
        "callbacks": callbacks,
        "constants": constants,
        "families": families,
    }


CONSTANT_PROGRAM = """#include <stdio.h>
#include "qelbind.h"
static void put_s(const char* v) { printf("s%%s\\n", v); }
static void put_i(long long v) { printf("i%%lld\\n", v); }
static void put_u(unsigned long long v) { printf("i%%llu\\n", v); }
static void put_f(double v) { printf("f%%.9g\\n", v); }
#define PUT(x) _Generic((x), char*: put_s, const char*: put_s, float: put_f, double: put_f, \\
    unsigned int: put_u, unsigned long: put_u, unsigned long long: put_u, default: put_i)(x)
int main(void) {
%s
return 0; }
"""


def evaluate_constants(candidates, include_dir):
    """The header's object-like macros that are values (numbers or strings), as the C compiler
    evaluates them; the others (QEL_API and the like) do not compile as values and drop out."""

    def run(names):
        with tempfile.TemporaryDirectory() as tmp:
            src, exe = os.path.join(tmp, "constants.c"), os.path.join(tmp, "constants")
            with open(src, "w") as f:
                f.write(CONSTANT_PROGRAM % "\n".join("PUT(%s);" % n for n in names))
            built = subprocess.run([cc(), "-std=c11", "-w", "-I", include_dir, src, "-o", exe],
                                   capture_output=True)
            if built.returncode != 0:
                return None
            return subprocess.run([exe], check=True, capture_output=True,
                                  text=True).stdout.split("\n")[:len(names)]

    names = [c["name"] for c in candidates]
    out = run(names)
    if out is None:
        names = [n for n in names if run([n]) is not None]
        out = run(names) if names else []
    values = {}
    for name, line in zip(names, out):
        kind, text = line[0], line[1:]
        values[name] = text if kind == "s" else float(text) if kind == "f" else int(text)
    return [{"name": c["name"], "value": values[c["name"]], "comment": c["comment"]}
            for c in candidates if c["name"] in values]


def measure_records(records, include_dir):
    """Sizes, alignments and offsets as the C compiler lays the records out."""
    prog = ["#include <stdio.h>", "#include <stddef.h>", '#include "qelbind.h"',
            "#define ALIGN(T) offsetof(struct { char c; T t; }, t)", "int main(void) {"]
    for r in records:
        prog.append('printf("%%zu %%zu\\n", sizeof(%s), ALIGN(%s));' % (r["name"], r["name"]))
        for fld in r["fields"]:
            prog.append('printf("%%zu\\n", offsetof(%s, %s));' % (r["name"], fld["name"]))
    prog.append("return 0; }")
    with tempfile.TemporaryDirectory() as tmp:
        src, exe = os.path.join(tmp, "layout.c"), os.path.join(tmp, "layout")
        with open(src, "w") as f:
            f.write("\n".join(prog) + "\n")
        subprocess.run([cc(), "-std=c11", "-I", include_dir, src, "-o", exe],
                       check=True)
        out = iter(subprocess.run([exe], check=True, capture_output=True,
                                  text=True).stdout.split("\n"))
    for r in records:
        size, align = next(out).split()
        offsets = [int(next(out)) for _ in r["fields"]]
        fields = [{"name": f["name"], "type": f["type"], "offset": o, "count": f["count"]}
                  for f, o in zip(r["fields"], offsets)]
        name = r["name"]
        r.clear()
        r.update({"name": name, "size": int(size), "align": int(align), "fields": fields})
    return records


# ---------------------------------------------------------------------------------------------
# Free Pascal unit

PASCAL_RESERVED = set("""
absolute and array asm begin case const constructor destructor div do downto else end file for
function goto if implementation in inherited inline interface label mod nil not object of
operator or out packed procedure program record reintroduce repeat self set shl shr string then
to type unit until uses var while with xor as class dispinterface except exports finalization
finally initialization is library on property raise resourcestring threadvar try
""".split())

PASCAL_SCALARS = {
    "int": "cint", "unsigned int": "cuint", "float": "cfloat", "double": "cdouble",
    "char": "cchar", "uint32_t": "cuint32", "int32_t": "cint32", "uint16_t": "cuint16",
    "int16_t": "cint16", "uint8_t": "cuint8", "int8_t": "cint8", "uint64_t": "cuint64",
    "int64_t": "cint64", "QEL_HANDLE": "QEL_HANDLE", "QEL_WCHAR": "QEL_WCHAR",
    "uintptr_t": "PtrUInt", "size_t": "csize_t", "void*": "Pointer",
}
PASCAL_POINTERS = {
    "char": "PAnsiChar", "QEL_WCHAR": "PWideChar", "void": "Pointer", "float": "pcfloat",
    "int": "pcint", "unsigned int": "pcuint", "double": "pcdouble", "uint16_t": "pcuint16",
    "uint32_t": "pcuint32", "int32_t": "pcint32", "QEL_HANDLE": "PQEL_HANDLE",
}


# Every ctypes name pascal_type can give, declared again in the unit's interface.
PASCAL_REEXPORTED = ["cint", "cuint", "cfloat", "cdouble", "cchar", "cint8", "cuint8", "cint16",
                     "cuint16", "cint32", "cuint32", "cint64", "cuint64", "csize_t", "pcint",
                     "pcuint", "pcfloat", "pcdouble", "pcuint16", "pcuint32", "pcint32"]


def pascal_type(ctype, desc):
    base = ctype.replace("const ", "").replace("struct ", "").strip()
    enum_names = {e["name"] for e in desc["enums"]}
    record_names = {r["name"] for r in desc["records"]}
    if base.endswith("*"):
        inner = base[:-1].strip()
        if inner in PASCAL_POINTERS:
            return PASCAL_POINTERS[inner]
        if inner in record_names:
            return "P" + inner
        if inner.endswith("*"):
            return "PPointer"
        raise SystemExit("apigen: no Pascal type for %r" % ctype)
    if base in enum_names or base in {c["name"] for c in desc.get("callbacks", [])}:
        return base
    if base in record_names:
        return base
    if base in PASCAL_SCALARS:
        return PASCAL_SCALARS[base]
    raise SystemExit("apigen: no Pascal type for %r" % ctype)


def pascal_name(name, taken):
    out = "&" + name if name.lower() in PASCAL_RESERVED else name
    while out.lstrip("&").lower() in taken:
        out += "_"
    taken.add(out.lstrip("&").lower())
    return out


def pascal_literal(value):
    if isinstance(value, str):
        return "'" + value.replace("'", "''") + "'"
    return repr(value)


def pascal_unit(desc):
    out = []
    w = out.append
    w("{ Free Pascal unit for Qelbind, written by tools/apigen.py from include/qelbind.h. Do not")
    w("  edit: change the header and run python3 tools/apigen.py.")
    w("")
    w("  Wide strings (captions, GUI text, bitmap-font text) are PWideChar: zero-terminated")
    w("  UTF-16, which is what a UnicodeString holds; pass PWideChar(UnicodeString(s)) or a")
    w("  string literal. File and node names are PAnsiChar (8-bit). Handles are QEL_HANDLE, an")
    w("  unsigned integer as wide as a pointer. The C types (cint, cfloat, ...) are declared here")
    w("  too. Compile with -FU<folder> (fpc -Fubindings/pascal -FUbuild/units ...) so that the")
    w("  compiled unit goes there and nothing is written beside this file. A refused call logs one")
    w("  line and returns its failure value; QelGetLastError tells the calling thread's last. }")
    w("unit qelbind;")
    w("")
    w("{$mode objfpc}{$H+}")
    w("{$packrecords c}")
    w("")
    w("interface")
    w("")
    w("uses ctypes;")
    w("")
    w("const")
    w("  { The library by its platform's name: qelbind.dll on Windows, libqelbind.so on Linux. }")
    w("{$IFDEF WINDOWS}")
    w("  QelLibrary = 'qelbind.dll';")
    w("{$ELSE}")
    w("  QelLibrary = 'qelbind';")
    w("{$ENDIF}")
    w("")
    w("type")
    w("  { The C types the declarations use, so that a program needs no uses ctypes of its own. }")
    for name in PASCAL_REEXPORTED:
        w("  %s = ctypes.%s;" % (name, name))
    w("  QEL_HANDLE = PtrUInt;")
    w("  PQEL_HANDLE = ^QEL_HANDLE;")
    w("  QEL_WCHAR = WideChar;")
    for r in desc["records"]:
        w("  P%s = ^%s;" % (r["name"], r["name"]))
    for e in desc["enums"]:
        w("  %s = cint;" % e["name"])
    for c in desc.get("callbacks", []):
        taken = set()
        params = "; ".join("%s: %s" % (pascal_name(p["name"] or "arg%d" % i, taken),
                                       pascal_type(p["type"], desc))
                           for i, p in enumerate(c["params"]))
        if c["returns"] == "void":
            w("  %s = procedure(%s); cdecl;" % (c["name"], params))
        else:
            w("  %s = function(%s): %s; cdecl;" % (c["name"], params,
                                                   pascal_type(c["returns"], desc)))
    w("")
    for r in desc["records"]:
        w("  %s = record" % r["name"])
        taken = set()
        for f in r["fields"]:
            t = pascal_type(f["type"], desc)
            if f["count"] != 1:
                t = "array[0..%d] of %s" % (f["count"] - 1, t)
            w("    %s: %s;" % (pascal_name(f["name"], taken), t))
        w("  end;")
        w("")
    # The compiler refuses the unit where its layout is not the C compiler's. Records that hold
    # addresses were measured for this machine's pointer width only.
    bits = "CPU%d" % (8 * struct.calcsize("P"))
    for r in desc["records"]:
        check = "{$if sizeof(%s) <> %d}{$error %s is not laid out as in C}{$endif}" % (
            r["name"], r["size"], r["name"])
        if any("*" in f["type"] or f["type"] in ("QEL_HANDLE", "uintptr_t", "size_t")
               for f in r["fields"]):
            check = "{$ifdef %s}%s{$endif}" % (bits, check)
        w(check)
    w("")
    w("const")
    for e in desc["enums"]:
        w("  { %s }" % e["name"])
        for v in e["values"]:
            w("  %s = %d;" % (v["name"], v["value"]))
    if desc["constants"]:
        w("  { constants }")
        for c in desc["constants"]:
            w("  %s = %s;" % (c["name"], pascal_literal(c["value"])))
    w("")
    family = None
    bodies = []
    for fn in desc["functions"]:
        if fn["family"] != family:
            family = fn["family"]
            w("{ %s }" % next((f["title"] for f in desc["families"] if f["id"] == family),
                              family))
        taken = {fn["name"].lower()}
        params = "; ".join("%s: %s" % (pascal_name(p["name"] or "arg%d" % i, taken),
                                       pascal_type(p["type"], desc))
                           for i, p in enumerate(fn["params"]))
        head = "(%s)" % params if params else ""
        if fn["returns"] == "void":
            sig = "procedure %s%s" % (fn["name"], head)
        else:
            sig = "function %s%s: %s" % (fn["name"], head, pascal_type(fn["returns"], desc))
        if fn["comment"]:
            w("{ %s }" % fn["comment"].replace("}", ")"))
        if fn["inline"]:
            w(sig + ";")
            bodies.append(sig + ";\nbegin\n  " + fn.get("body", "") + "\nend;\n")
        else:
            w(sig + "; cdecl; external QelLibrary;")
    w("")
    w("implementation")
    w("")
    w("uses Math;")
    w("")
    out.extend(bodies)
    w("initialization")
    w("  { Mesa's drivers compute with invalid operands and divide by zero on purpose; with FPC's")
    w("    default mask those become exceptions inside QelStart. C programs run masked. }")
    w("  SetExceptionMask([exInvalidOp, exDenormalized, exZeroDivide, exOverflow, exUnderflow,")
    w("    exPrecision]);")
    w("end.")
    return "\n".join(out) + "\n"


# ---------------------------------------------------------------------------------------------



# ---------------------------------------------------------------------------------------------
# Python type stubs


def python_stubs(desc):
    """The package's __init__.pyi: every function with its Python call form, every enumeration
    as an IntEnum, every constant and record, for editors and type checkers."""
    # The package's own rules, so stubs and runtime agree; no bytecode left in the tree.
    sys.path.insert(0, os.path.dirname(PY_STUBS))
    writes, sys.dont_write_bytecode = sys.dont_write_bytecode, True
    try:
        import _pysig
    finally:
        sys.path.pop(0)
        sys.dont_write_bytecode = writes
    enums = {e["name"] for e in desc["enums"]}
    out = []
    w = out.append
    w("# Type stubs of the qelbind package, written by tools/apigen.py from include/qelbind.h.")
    w("# Do not edit: change the header and run python3 tools/apigen.py.")
    w("import ctypes")
    w("import enum")
    w("import os")
    w("from typing import Any, Callable, Dict, Iterator, Optional, Tuple, Union")
    w("")
    w("_Text = Union[str, bytes, \"os.PathLike[str]\", None]")
    w("_Vector = Union[\"QEL_VECTOR\", Tuple[float, float, float]]")
    w("_Numbers = Any  # a list or tuple of numbers, or a buffer of them")
    w("_Records = Any  # a list of records (or of tuples of their fields), or a ctypes array")
    w("_Buffer = Any  # a list, or a buffer of the C element type (array.array, numpy): not copied")
    w("")
    w("__version__: str")
    w("backend: str")
    w("library_path: str")
    w("API: Dict[str, Any]")
    w("functions: Dict[str, Callable[..., Any]]")
    w("lib: ctypes.CDLL")
    w("")
    w("class QelError(RuntimeError):")
    w("    function: str")
    w("    message: str")
    w("    result: Any")
    w("    def __init__(self, function: str, message: str, result: Any = ...) -> None: ...")
    w("")
    w("class QelWarning(RuntimeWarning): ...")
    w("")
    w("def set_errors(mode: str) -> str: ...")
    w("def get_errors() -> str: ...")
    w("")
    w("class Record(ctypes.Structure):")
    w("    def __iter__(self) -> Iterator[Any]: ...")
    w("")
    scalars = {"float": "float", "double": "float"}
    for r in desc["records"]:
        w("class %s(Record):" % r["name"])
        fields = []
        for f in r["fields"]:
            t = f["type"]
            if f["count"] != 1 or t.endswith("*"):
                py = "Any"
            elif t in enums:
                py = "int"
            else:
                py = scalars.get(t, "int")
            fields.append((f["name"], py))
            w("    %s: %s" % (f["name"], py))
        w("    def __init__(self, %s) -> None: ..." % ", ".join(
            "%s: %s = ..." % (n, t) for n, t in fields))
        w("")
    for e in desc["enums"]:
        w("class %s(enum.IntEnum):" % e["name"])
        for v in e["values"]:
            w("    %s = %d" % (v["name"], v["value"]))
        w("")
    for e in desc["enums"]:
        for v in e["values"]:
            w("%s: %s" % (v["name"], e["name"]))
    for c in desc["constants"]:
        w("%s: %s" % (c["name"], type(c["value"]).__name__))
    w("")
    for c in desc.get("callbacks", []):
        w("%s: Any  # ctypes.CFUNCTYPE(...): wrap a Python function in it" % c["name"])
    w("")
    for fn in desc["functions"]:
        doc = _pysig.docstring(fn, enums).replace("\\", "\\\\").replace('"""', "'''")
        params = ", ".join("%s: %s" % (_pysig.python_name(p["name"]),
                                       _pysig.param_type(p["type"], enums, fn))
                           for p in _pysig.inputs(fn))
        w("def %s(%s) -> %s:" % (fn["name"], params, _pysig.return_type(fn, enums)))
        w('    """%s"""' % doc.rstrip())
        w("")
    return "\n".join(out).rstrip() + "\n"


def outputs():
    desc = describe()
    text = json.dumps(desc, indent=1) + "\n"
    return {JSON_OUT: text, PY_COPY: text, PASCAL_OUT: pascal_unit(desc),
            PY_STUBS: python_stubs(desc)}


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--check", action="store_true",
                    help="exit 1 when a written file is stale, writing nothing")
    args = ap.parse_args()
    stale = []
    for path, text in outputs().items():
        old = open(path).read() if os.path.exists(path) else None
        if old == text:
            continue
        stale.append(os.path.relpath(path, ROOT))
        if not args.check:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as f:
                f.write(text)
    if args.check and stale:
        print("apigen: stale, run python3 tools/apigen.py: " + ", ".join(stale), file=sys.stderr)
        return 1
    for path in stale:
        print("apigen: wrote " + path)
    return 0


if __name__ == "__main__":
    sys.exit(main())
