"""Qelbind for Python: every flat function of libqelbind under its C name, on ctypes.

Everything here is built at import from the interface description that ships inside the package
(qelbind.json, written by the project's tools/apigen.py), so nothing is copied by hand:

* each C function with its argument and result types (handles as wide as a pointer, ``None``
  taken for 0);
* each enumeration as an ``IntEnum`` named as in C, and each of its values and each constant
  macro at module level under its C name;
* each record as a ``ctypes.Structure`` with the C field names, checked against the size and
  offsets the C compiler gave them.

Arguments: wide strings (``const QEL_WCHAR*``) take a ``str``; 8-bit strings (file and node
names, shader sources) take ``str``, ``bytes`` or ``os.PathLike``; records by address take a
record or a tuple of its fields; arrays of numbers or records take a list. Results returned
through pointers: leave those arguments out and the call returns them (see the package README
for the rule).

The library is ``$QELBIND_LIBRARY`` when set, else ``libqelbind.so.1`` (Windows:
``qelbind.dll``) next to this file, else whatever the system's loader finds under that name. On
Windows the library's folder is added to the DLL search path, so the engine's ``Irrlicht.dll``
beside it is found. ``QEL_CHECK_HANDLES=1`` in the environment
(the default under ``python -X dev``) turns on the library's checked handles.
"""
import ast as _ast
import ctypes as _ct
import enum as _enum
import json as _json
import os as _os
import re as _re
import sys as _sys

__all__ = []

_here = _os.path.dirname(_os.path.abspath(__file__))
with open(_os.path.join(_here, "qelbind.json"), encoding="utf-8") as _f:
    API = _json.load(_f)


# Windows binds a DLL by its name alone (no version in it).
WINDOWS_LIBRARY = "qelbind.dll"


def _library_path():
    explicit = _os.environ.get("QELBIND_LIBRARY")
    if explicit:
        return explicit
    name = WINDOWS_LIBRARY if _os.name == "nt" else API["soname"]
    beside = _os.path.join(_here, name)
    return beside if _os.path.exists(beside) else name


_dll_directories = []


def _load(path):
    # Windows looks for a DLL's own dependencies in the program's folder and the system's, not
    # beside the DLL: the engine's Irrlicht.dll next to qelbind.dll needs its folder added.
    if _os.name == "nt" and _os.path.dirname(path) and hasattr(_os, "add_dll_directory"):
        _dll_directories.append(_os.add_dll_directory(_os.path.dirname(_os.path.abspath(path))))
    return _ct.CDLL(path)


# Python's development mode (python -X dev) also asks for the library's checked handles, which
# refuse stale or wrong handles with a log line instead of crashing.
if _sys.flags.dev_mode:
    _os.environ.setdefault("QEL_CHECK_HANDLES", "1")
library_path = _library_path()
lib = _load(library_path)


def _export(name, value):
    globals()[name] = value
    __all__.append(name)


# --- strings ------------------------------------------------------------------------------------


class Text:
    """A ``const char*`` argument: ``str`` (UTF-8), ``bytes``, ``os.PathLike`` or ``None``."""

    @classmethod
    def from_param(cls, value):
        if value is None or isinstance(value, bytes):
            return value
        if isinstance(value, str):
            return value.encode("utf-8")
        if isinstance(value, _os.PathLike):
            return _os.fsencode(value)
        raise TypeError("expected str, bytes or os.PathLike, got " + type(value).__name__)


class WideText:
    """A ``const QEL_WCHAR*`` argument: a ``str``, sent as zero-terminated UTF-16 (characters
    outside the Basic Multilingual Plane as surrogate pairs), or ``None``."""

    @classmethod
    def from_param(cls, value):
        if value is None:
            return None
        if isinstance(value, str):
            data = value.encode("utf-16-le", "surrogatepass") + b"\0\0"
            return (_ct.c_uint16 * (len(data) // 2)).from_buffer_copy(data)
        if isinstance(value, _ct.Array) and value._type_ is _ct.c_uint16:
            return value
        raise TypeError("expected str, got " + type(value).__name__)


class Handle:
    """A ``QEL_HANDLE`` argument: an ``int`` from 0 to the largest address, or ``None`` for 0."""

    _limit = 1 << (8 * _ct.sizeof(_ct.c_void_p))

    @classmethod
    def from_param(cls, value):
        if value is None:
            return _ct.c_size_t(0)
        if isinstance(value, int) and not isinstance(value, bool) and 0 <= value < cls._limit:
            return _ct.c_size_t(value)
        if isinstance(value, _ct.c_size_t):
            return value
        raise TypeError("expected a handle (int from 0 to 2**%d - 1 or None), got %r"
                        % (8 * _ct.sizeof(_ct.c_void_p), value))


def wide_string(address):
    """The ``str`` of a zero-terminated UTF-16 string at an address (a ``const QEL_WCHAR*``)."""
    if not address:
        return None
    units = _ct.cast(address, _ct.POINTER(_ct.c_uint16))
    n = 0
    while units[n]:
        n += 1
    return _ct.string_at(units, 2 * n).decode("utf-16-le", "replace")


# --- records ------------------------------------------------------------------------------------


class Record(_ct.Structure):
    """Base of the records: iterable over its fields (``x, y, z = vector``), compared by value."""

    def __iter__(self):
        return (getattr(self, f[0]) for f in self._fields_)

    def __eq__(self, other):
        if isinstance(other, Record):
            return type(self) is type(other) and tuple(self) == tuple(other)
        return NotImplemented

    def __repr__(self):
        return "%s(%s)" % (type(self).__name__,
                           ", ".join("%s=%r" % (f[0], getattr(self, f[0])) for f in self._fields_))


_SCALARS = {
    "int": _ct.c_int, "unsigned int": _ct.c_uint, "float": _ct.c_float, "double": _ct.c_double,
    "char": _ct.c_char, "int8_t": _ct.c_int8, "uint8_t": _ct.c_uint8, "int16_t": _ct.c_int16,
    "uint16_t": _ct.c_uint16, "int32_t": _ct.c_int32, "uint32_t": _ct.c_uint32,
    "int64_t": _ct.c_int64, "uint64_t": _ct.c_uint64, "size_t": _ct.c_size_t,
    "uintptr_t": _ct.c_size_t, "QEL_HANDLE": _ct.c_size_t, "QEL_WCHAR": _ct.c_uint16,
}
# Pointer parameters to these that are not const carry a result back.
_RESULT_TYPES = {"float", "double", "int", "unsigned int", "QEL_VECTOR"}

_enum_names = {e["name"] for e in API["enums"]}
records = {r["name"]: type(r["name"], (Record,), {}) for r in API["records"]}


def _bare(ctype):
    return ctype.replace("const ", "").replace("struct ", "").strip()


def ctype_of(ctype):
    """The ctypes type for a C type as the description spells it."""
    base = _bare(ctype)
    if base.endswith("*"):
        inner = base[:-1].strip()
        if inner == "char":
            return _ct.c_char_p
        if inner == "void":
            return _ct.c_void_p
        return _ct.POINTER(ctype_of(inner))
    if base in _SCALARS:
        return _SCALARS[base]
    if base in _enum_names:
        return _ct.c_int
    if base in records:
        return records[base]
    if base == "void":
        return None
    raise TypeError("no ctypes type for " + ctype)


for _r in API["records"]:
    _cls = records[_r["name"]]
    _cls._fields_ = [(f["name"], ctype_of(f["type"]) if f["count"] == 1
                      else ctype_of(f["type"]) * f["count"]) for f in _r["fields"]]
    # Records holding addresses were measured for the description's pointer width only.
    _measured = API.get("pointer_size") == _ct.sizeof(_ct.c_void_p) or not any(
        "*" in f["type"] or f["type"] == "QEL_HANDLE" for f in _r["fields"])
    if _measured and (_ct.sizeof(_cls) != _r["size"] or any(
            getattr(_cls, f["name"]).offset != f["offset"] for f in _r["fields"])):
        raise ImportError("qelbind: %s is laid out differently from the description"
                          % _r["name"])
    _export(_r["name"], _cls)

# --- enumerations and constants -----------------------------------------------------------------

for _e in API["enums"]:
    _cls = _enum.IntEnum(_e["name"], [(v["name"], v["value"]) for v in _e["values"]],
                         module=__name__)
    _export(_e["name"], _cls)
    for _v in _e["values"]:
        _export(_v["name"], _cls[_v["name"]])
for _c in API["constants"]:
    _export(_c["name"], _c["value"])

# --- functions ----------------------------------------------------------------------------------


def _argtype(ctype):
    base = _bare(ctype)
    if base == "char*":
        return Text
    if base == "QEL_WCHAR*":
        return WideText
    if base == "QEL_HANDLE":
        return Handle
    return ctype_of(ctype)


def _decode_text(result, func, args):
    return None if result is None else _os.fsdecode(result)


def _copy_record(result, func, args):
    return type(result.contents).from_buffer_copy(result.contents) if result else None


def _signature(fn):
    return "%s(%s) -> %s" % (fn["name"], ", ".join("%s %s" % (p["type"], p["name"])
                                                   for p in fn["params"]), fn["returns"])


def _box(ctype, value):
    """A plain value in place of a pointer argument: a box holding it (a list, or a tuple of
    numbers, becomes an array), else None when the value is for ctypes to take as it is."""
    elem = ctype._type_
    if isinstance(value, list) or (isinstance(value, tuple) and not issubclass(elem, Record)):
        items = [elem(*v) if issubclass(elem, Record) and isinstance(v, (tuple, list)) else v
                 for v in value]
        return (elem * len(items))(*items)
    if issubclass(elem, Record):
        if isinstance(value, tuple):
            return elem(*value)
    elif isinstance(value, (int, float)) and not isinstance(value, bool):
        return elem(value)
    return None


def _unbox(box):
    return box if isinstance(box, Record) else box.value


def _wrap(fn, cfunc):
    params = fn["params"]
    # Pointers to numbers and records take plain Python values too; the results among them
    # may be left out.
    pointer = [i for i, p in enumerate(params)
               if _bare(p["type"]).endswith("*") and hasattr(cfunc.argtypes[i], "_type_")
               and not isinstance(cfunc.argtypes[i]._type_, str)]
    results = [i for i in pointer if not params[i]["type"].startswith("const ")
               and _bare(params[i]["type"])[:-1].strip() in _RESULT_TYPES]
    if not pointer:
        return cfunc
    inputs = [i for i in range(len(params)) if i not in results]
    argtypes = cfunc.argtypes
    returns_void = fn["returns"] == "void"

    def call(*args):
        if len(args) == len(params):
            full = list(args)
            boxes = []
            for i in pointer:
                box = _box(argtypes[i], full[i])
                if box is not None:
                    full[i] = box if isinstance(box, _ct.Array) else _ct.byref(box)
                    if i in results and not isinstance(box, _ct.Array):
                        boxes.append(box)
            if not boxes:
                return cfunc(*full)
        elif results and len(args) == len(inputs):
            full = [None] * len(params)
            for i, a in zip(inputs, args):
                full[i] = a
            for i in pointer:
                if i not in results:
                    box = _box(argtypes[i], full[i])
                    if box is not None:
                        full[i] = box if isinstance(box, _ct.Array) else _ct.byref(box)
            boxes = [argtypes[i]._type_() for i in results]
            for i, box in zip(results, boxes):
                full[i] = _ct.byref(box)
        else:
            counts = "%d or %d" % (len(inputs), len(params)) if results else str(len(params))
            raise TypeError("%s() takes %s arguments (%d given)" % (fn["name"], counts, len(args)))
        value = cfunc(*full)
        out = [_unbox(b) for b in boxes]
        if returns_void:
            return out[0] if len(out) == 1 else tuple(out)
        return (value, *out)

    call.__name__ = call.__qualname__ = fn["name"]
    call.raw = cfunc
    return call


functions = {}
for _fn in API["functions"]:
    if _fn["inline"]:
        continue
    _cfunc = getattr(lib, _fn["name"])
    _cfunc.argtypes = [_argtype(p["type"]) for p in _fn["params"]]
    _cfunc.restype = ctype_of(_fn["returns"])
    _ret = _bare(_fn["returns"])
    if _ret == "char*":
        _cfunc.errcheck = _decode_text
    elif _fn["returns"].startswith("const ") and _ret[:-1].strip() in records:
        _cfunc.errcheck = _copy_record
    _callable = _wrap(_fn, _cfunc)
    try:
        _callable.__doc__ = _signature(_fn) + "\n\n" + _fn["comment"]
    except AttributeError:  # ctypes function objects keep their own doc
        pass
    functions[_fn["name"]] = _callable
    _export(_fn["name"], _callable)

# Header-side conveniences: one forwarding call with literal arguments.
for _fn in API["functions"]:
    _m = _re.fullmatch(r"(\w+)\((.*)\);", _fn.get("body", "")) if _fn["inline"] else None
    if not _m or _m.group(1) not in functions:
        continue

    def _inline(_target=functions[_m.group(1)], _args=_ast.literal_eval("(%s,)" % _m.group(2))
                if _m.group(2).strip() else ()):
        return _target(*_args)

    _inline.__name__ = _inline.__qualname__ = _fn["name"]
    _inline.__doc__ = _signature(_fn) + "\n\n" + _fn["comment"]
    functions[_fn["name"]] = _inline
    _export(_fn["name"], _inline)
