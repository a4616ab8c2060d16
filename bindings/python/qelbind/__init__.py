"""Qelbind for Python: every flat function of libqelbind under its C name.

Everything here is built at import from the interface description that ships inside the package
(qelbind.json, written by the project's tools/apigen.py), so nothing is copied by hand:

* each C function as a Python function generated for its own signature, calling the library
  through cffi's ABI mode when cffi is importable and through ctypes otherwise
  (``QELBIND_BACKEND=ctypes`` forces ctypes); ``backend`` says which;
* each enumeration as an ``IntEnum`` named as in C, and each of its values and each constant
  macro at module level under its C name;
* each record as a ``ctypes.Structure`` with the C field names, checked against the size and
  offsets the C compiler gave them.

A call the library refuses (a 0 or ended handle, an index out of range, a file a check refused)
raises ``QelError`` with the library's message; ``set_errors("warn")`` turns that into a
``QelWarning`` and ``set_errors("ignore")`` into the C interface's failure value alone.

Arguments: wide strings (``const QEL_WCHAR*``) take a ``str``; 8-bit strings (file and node
names, shader sources) take ``str``, ``bytes`` or ``os.PathLike``; records by address take a
record or a tuple of its fields; arrays of numbers or records take a list. Results returned
through pointers: leave those arguments out and the call returns them (see the package README
for the rule). Returned strings come back as ``str`` (wide ones decoded from UTF-16), returned
records as copies.

The library is ``$QELBIND_LIBRARY`` when set, else ``libqelbind.so.1`` (Windows:
``qelbind.dll``) next to this file, else whatever the system's loader finds under that name. On
Windows the library's folder is added to the DLL search path, so the engine's ``Irrlicht.dll``
beside it is found. The library's checked handles are on unless ``QEL_CHECK_HANDLES=0`` is in
the environment: a removed or wrong-kind handle then raises instead of ending the interpreter.
"""
import ast as _ast
import ctypes as _ct
import enum as _enum
import inspect as _inspect
import json as _json
import os as _os
import re as _re
import sys as _sys
import textwrap as _textwrap
import warnings as _warnings

from . import _pysig

__all__ = []

_here = _os.path.dirname(_os.path.abspath(__file__))
with open(_os.path.join(_here, "qelbind.json"), encoding="utf-8") as _f:
    API = _json.load(_f)


def _version():
    for c in API["constants"]:
        if c["name"] == "QEL_VERSION_STRING":
            return c["value"]
    return "0"


__version__ = _version()


class QelError(RuntimeError):
    """A call the library refused. ``function`` is the C function's name, ``message`` the
    library's line ("Function: reason"), ``str(error)`` the same line, ``result`` what the C
    function returned (an array call's count of nodes it handled, say)."""

    def __init__(self, function, message, result=None):
        RuntimeError.__init__(self, message)
        self.function = function
        self.message = message
        self.result = result


class QelWarning(RuntimeWarning):
    """A refusal under ``set_errors("warn")``."""


__all__ += ["QelError", "QelWarning", "set_errors", "get_errors"]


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


# The library's checked handles cost a few nanoseconds against the hundreds of any Python call,
# and turn a removed handle into a refusal instead of a crash; QEL_CHECK_HANDLES=0 opts out.
_os.environ.setdefault("QEL_CHECK_HANDLES", "1")
# As the library will see it at QelStart (a change of the variable after the import is not
# followed: it only decides whether the ctypes layer tests a handle's range before the call).
_CHECKED = _os.environ.get("QEL_CHECK_HANDLES") == "1"
library_path = _library_path()
try:
    lib = _load(library_path)
except OSError as _error:
    raise ImportError(
        "qelbind: cannot load the Qelbind library %r (%s). Looked for %s. Set QELBIND_LIBRARY "
        "to the path of libqelbind.so.1 (for a build tree: QELBIND_LIBRARY=$PWD/build/"
        "libqelbind.so.1), or install the library where the system's loader finds it."
        % (library_path, _error, "$QELBIND_LIBRARY" if _os.environ.get("QELBIND_LIBRARY")
           else "%s next to the package, then the system's loader paths"
           % _os.path.join(_here, WINDOWS_LIBRARY if _os.name == "nt" else API["soname"])),
        path=library_path) from None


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
    if base in callbacks:
        return callbacks[base]
    if base == "void":
        return None
    raise TypeError("no ctypes type for " + ctype)


# Function types a caller passes in: ctypes.CFUNCTYPE(...)(python_function), kept alive by the
# caller for as long as the library may call it.
callbacks = {}
for _c in API.get("callbacks", []):
    callbacks[_c["name"]] = _ct.CFUNCTYPE(ctype_of(_c["returns"]),
                                          *[ctype_of(p["type"]) for p in _c["params"]])
    _export(_c["name"], callbacks[_c["name"]])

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


_kept_callbacks = {}


class _CallbackArg:
    """A function-type argument: a ``CFUNCTYPE`` instance, ``None`` for NULL, or any Python
    callable, wrapped and kept alive by the package until the next call of the same function
    type replaces it."""

    def __init__(self, name):
        self.name = name

    def from_param(self, value):
        if value is None:
            _kept_callbacks.pop(self.name, None)
            return None
        if not isinstance(value, callbacks[self.name]):
            if not callable(value):
                raise TypeError("expected a function or None, got " + type(value).__name__)
            value = callbacks[self.name](value)
        _kept_callbacks[self.name] = value
        return _ct.cast(value, _ct.c_void_p)


def _argtype(ctype):
    base = _bare(ctype)
    if base in callbacks:
        return _CallbackArg(base)
    if base == "char*":
        return Text
    if base == "QEL_WCHAR*":
        return WideText
    if base == "QEL_HANDLE":
        return Handle
    return ctype_of(ctype)


def _decode_text(result, func, args):
    return None if result is None else _os.fsdecode(result)


def _decode_wide(result, func, args):
    return wide_string(result)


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



# --- the general layer: every function on ctypes with boxes for records, arrays and results ----

_legacy = {}
for _fn in API["functions"]:
    if _fn["inline"]:
        continue
    _cfunc = getattr(lib, _fn["name"])
    _cfunc.argtypes = [_argtype(p["type"]) for p in _fn["params"]]
    _cfunc.restype = ctype_of(_fn["returns"])
    _ret = _bare(_fn["returns"])
    if _ret == "char*":
        _cfunc.errcheck = _decode_text
    elif _ret == "QEL_WCHAR*":
        _cfunc.errcheck = _decode_wide  # a GUI string, copied before the next call reuses it
    elif _fn["returns"].startswith("const ") and _ret[:-1].strip() in records:
        _cfunc.errcheck = _copy_record
    _legacy[_fn["name"]] = _wrap(_fn, _cfunc)

# --- refusals -----------------------------------------------------------------------------------

_MODES = ("raise", "warn", "ignore")
_mode = ["raise"]


def set_errors(mode):
    """What a refused call does: ``"raise"`` (the default) raises ``QelError``, ``"warn"`` warns
    with ``QelWarning`` and returns the failure value, ``"ignore"`` only returns it."""
    if mode not in _MODES:
        raise ValueError("set_errors() takes one of %s, not %r" % (", ".join(_MODES), mode))
    previous = _mode[0]
    _mode[0] = mode
    return previous


def get_errors():
    """The mode ``set_errors`` set."""
    return _mode[0]


_ct_last = lib["QelGetLastError"]
_ct_last.argtypes = []
_ct_last.restype = _ct.c_char_p
# The refusal count read in place: one memory read per call instead of a foreign call.
_ct_address = lib["QelGetErrorCountAddress"]
_ct_address.argtypes = []
_ct_address.restype = _ct.c_void_p
_ct_counter = _ct.c_uint.from_address(_ct_address())


def _ct_count():
    return _ct_counter.value


_seen = [_ct_count()]


def _refused(name, result=None, form=None, values=()):
    """After a call whose count of refusals moved: raise, warn or let it pass. With form and
    values (handles the library checked in place of the package) a handle outside the pointer's
    range raises OverflowError, whatever the mode, as it would had it been tested first."""
    _seen[0] = _count()
    _scope["_set_seen"](_seen[0])
    if form is not None:
        for (pname, kind, lo, hi), value in zip(form[1], values):
            if kind == "handle":
                _check(form[0], pname, kind, lo, hi, value)
    mode = _mode[0]
    if mode == "ignore":
        return
    message = (_ct_last() or b"").decode("utf-8", "replace")
    if not message.startswith(name + ":"):
        # A refusal inside a nested call (a log callback that called the library) or another
        # thread's: the line still says which function refused.
        message = message or name + ": refused"
    if mode == "raise":
        raise QelError(name, message, result)
    _warnings.warn(QelWarning(message), stacklevel=3)


# --- argument diagnosis: only after the foreign layer refused a value -------------------------

_HANDLE_MAX = (1 << (8 * _ct.sizeof(_ct.c_void_p))) - 1
_KIND_NAMES = {"int": "int", "float": "float", "handle": "int (a handle) or None",
               "text": "str, bytes, os.PathLike or None", "wide": "str or None"}


def _what(value):
    return type(value).__name__


def _check(name, pname, kind, lo, hi, value):
    """Raises the TypeError or OverflowError the value deserves, else returns."""
    if kind == "int":
        if isinstance(value, bool) or not hasattr(value, "__index__"):
            if not isinstance(value, bool):
                raise TypeError("%s() argument '%s' must be int, not %s"
                                % (name, pname, _what(value)))
        v = value.__index__()
        if not lo <= v <= hi:
            raise OverflowError("%s() argument '%s' = %d does not fit its C type (%d to %d)"
                                % (name, pname, v, lo, hi))
    elif kind == "float":
        if isinstance(value, (str, bytes)) or not hasattr(value, "__float__"):
            raise TypeError("%s() argument '%s' must be float, not %s"
                            % (name, pname, _what(value)))
    elif kind == "handle":
        if value is None:
            return
        if isinstance(value, bool) or not isinstance(value, int):
            raise TypeError("%s() argument '%s' must be int (a handle) or None, not %s"
                            % (name, pname, _what(value)))
        if not 0 <= value <= _HANDLE_MAX:
            raise OverflowError("%s() argument '%s' = %d is not a handle (0 to %d)"
                                % (name, pname, value, _HANDLE_MAX))
    elif kind == "text":
        if value is not None and not isinstance(value, (str, bytes, _os.PathLike)):
            raise TypeError("%s() argument '%s' must be str, bytes, os.PathLike or None, not %s"
                            % (name, pname, _what(value)))
    elif kind == "wide":
        if value is not None and not isinstance(value, str):
            raise TypeError("%s() argument '%s' must be str or None, not %s"
                            % (name, pname, _what(value)))


def _diagnose(form, values):
    name, params = form
    for (pname, kind, lo, hi), value in zip(params, values):
        _check(name, pname, kind, lo, hi, value)


def _handle(form, index, value):
    if value is None:
        return 0
    pname, kind, lo, hi = form[1][index]
    _check(form[0], pname, kind, lo, hi, value)
    return int(value)


def _text(form, index, value):
    if value is None or isinstance(value, bytes):
        return value
    if isinstance(value, str):
        return value.encode("utf-8")
    if isinstance(value, _os.PathLike):
        return _os.fsencode(value)
    pname, kind, lo, hi = form[1][index]
    _check(form[0], pname, kind, lo, hi, value)


def _wide(form, index, value):
    if value is None:
        return None
    if isinstance(value, str):
        return value.encode("utf-16-le", "surrogatepass") + b"\0\0"
    pname, kind, lo, hi = form[1][index]
    _check(form[0], pname, kind, lo, hi, value)


def _arity(fn, given):
    names = [_pysig.python_name(p["name"]) for p in _pysig.inputs(fn)]
    extra = ""
    if _pysig.results(fn):
        extra = " (or %d with the result pointers, in C order)" % len(fn["params"])
    return TypeError("%s() takes %d argument%s (%s)%s, %d given" % (
        fn["name"], len(names), "" if len(names) == 1 else "s", ", ".join(names) or "none",
        extra, given))


def _signature_of(fn, enums):
    params = [_inspect.Parameter(_pysig.python_name(p["name"]),
                                 _inspect.Parameter.POSITIONAL_OR_KEYWORD,
                                 annotation=_pysig.param_type(p["type"], enums, fn))
              for p in _pysig.inputs(fn)]
    return _inspect.Signature(params, return_annotation=_pysig.return_type(fn, enums))


# --- the foreign layer for the generated functions ---------------------------------------------

backend = "ctypes"
_wanted = _os.environ.get("QELBIND_BACKEND", "")
if _wanted not in ("", "cffi", "ctypes"):
    raise ImportError("qelbind: QELBIND_BACKEND is cffi or ctypes, not %r" % _wanted)
_ffi = None
if _wanted != "ctypes":
    try:
        import cffi as _cffi
    except ImportError:
        if _wanted == "cffi":
            raise
    else:
        _ffi = _cffi.FFI()
        backend = "cffi"

_enum_set = frozenset(_enum_names)
_simple = [f for f in API["functions"] if not f["inline"] and _pysig.is_simple(f, _enum_set)]

_CFFI_TYPES = {"int": None, "float": None, "handle": "uintptr_t", "text": "const char*",
               "wide": "const char*"}


def _cffi_type(ctype, fn=None):
    if fn is not None and _pysig.param_kind(fn, {"type": ctype}) == "buffer":
        return ctype.replace("QEL_HANDLE", "uintptr_t")
    k = _pysig.kind(ctype, _enum_set)
    if k == "int":
        base = _pysig.bare(ctype)
        return "int" if base in _enum_set else base
    if k == "float":
        return _pysig.bare(ctype)
    if k == "result":
        return _pysig.bare(ctype)
    if ctype == "QEL_HANDLE":
        return "uintptr_t"
    return _CFFI_TYPES.get(k) or ctype


_CT_SCALAR = dict(_SCALARS)


def _ctypes_type(ctype, fn=None):
    if fn is not None and _pysig.param_kind(fn, {"type": ctype}) == "buffer":
        return _ct.POINTER(_buffer_element(ctype)[0])
    k = _pysig.kind(ctype, _enum_set)
    if k == "int":
        base = _pysig.bare(ctype)
        return _ct.c_int if base in _enum_set else _CT_SCALAR[base]
    if k == "float":
        return _CT_SCALAR[_pysig.bare(ctype)]
    if k == "handle":
        return _ct.c_size_t
    if k in ("text", "wide"):
        return _ct.c_char_p
    if k == "result":
        inner = _pysig.bare(ctype)[:-1].strip()
        return _ct.POINTER(records[inner] if inner in records else _CT_SCALAR[inner])
    raise TypeError(ctype)


if _ffi is not None:
    _decls = ["typedef struct { float x, y, z; } QEL_VECTOR;"]
    for _fn in _simple:
        _ret = _fn["returns"]
        _decls.append("%s %s(%s);" % ("uintptr_t" if _ret == "QEL_HANDLE" else _ret, _fn["name"],
                                       ", ".join(_cffi_type(p["type"], _fn)
                                                 for p in _fn["params"])
                                       or "void"))
    _ffi.cdef("\n".join(_decls))
    _clib = _ffi.dlopen(library_path)
    _counter = _ffi.cast("unsigned int*", _ct_address())
    _COUNT = "_counter[0]"

    def _count():
        return _counter[0]

    _NULL = _ffi.NULL
    _string = _ffi.string
    _new = _ffi.new
    _CALL_ERRORS = (TypeError, OverflowError)
else:
    _held = _ct.PyDLL(library_path)
    _count = _ct_count
    _counter = _ct_counter
    _COUNT = "_counter.value"
    _CALL_ERRORS = (TypeError, OverflowError, _ct.ArgumentError)


def _cstring(value):
    if value == _NULL:
        return None
    return _os.fsdecode(_string(value))


def _bytes_text(value):
    return None if value is None else _os.fsdecode(value)


_INTEGER_FORMATS = "bBhHiIlLqQnNP"


def _buffer_element(ctype):
    """(ctypes element type, cffi element name, item size, accepted buffer formats)."""
    inner = _pysig.bare(ctype)[:-1].strip()
    if inner == "QEL_HANDLE":
        ct, name = _ct.c_size_t, "uintptr_t"
    else:
        ct, name = _CT_SCALAR[inner], inner
    size = _ct.sizeof(ct)
    if inner in ("float", "double"):
        formats = {"f"} if size == 4 else {"d"}
    else:
        formats = {f for f in _INTEGER_FORMATS if _ct.sizeof(getattr(
            _ct, {"b": "c_byte", "B": "c_ubyte", "h": "c_short", "H": "c_ushort", "i": "c_int",
                  "I": "c_uint", "l": "c_long", "L": "c_ulong", "q": "c_longlong",
                  "Q": "c_ulonglong", "n": "c_ssize_t", "N": "c_size_t",
                  "P": "c_void_p"}[f])) == size}
    return ct, name, size, formats


def _array(form, index, value, count, element, width, writable):
    """A list or buffer argument of an array call as the foreign layer takes it: a buffer of the
    element type is passed as it is (no copy), a list or tuple is copied into a new array. The
    length is checked against count, so the library never reads past what was given."""
    name, params = form
    pname = params[index][0]
    ct, cname, size, formats = element
    needed = count * width if isinstance(count, int) and count > 0 else 0
    if value is None:
        return None
    if isinstance(value, (list, tuple)):
        if len(value) < needed:
            raise ValueError("%s() argument '%s' holds %d items, %d needed for count %d"
                             % (name, pname, len(value), needed, count))
        items = value if not writable else list(value) + [0] * (needed - len(value))
        try:
            if _ffi is not None:
                return _ffi.new(cname + "[]", items)
            return (ct * len(items))(*items)
        except (TypeError, OverflowError) as error:
            raise type(error)("%s() argument '%s': %s" % (name, pname, error)) from None
    try:
        view = memoryview(value)
    except TypeError:
        raise TypeError("%s() argument '%s' must be a list or a buffer of %s, not %s"
                        % (name, pname, cname, _what(value))) from None
    fmt = view.format.lstrip("@=<")
    if view.itemsize != size or fmt not in formats:
        raise TypeError("%s() argument '%s' holds items of format %r (%d bytes); it needs %s "
                        "(format %s)" % (name, pname, view.format, view.itemsize, cname,
                                         " or ".join(sorted(formats))))
    if not view.c_contiguous:
        raise ValueError("%s() argument '%s' is not contiguous" % (name, pname))
    if view.nbytes // size < needed:
        raise ValueError("%s() argument '%s' holds %d items, %d needed for count %d"
                         % (name, pname, view.nbytes // size, needed, count))
    if writable and view.readonly:
        raise TypeError("%s() argument '%s' is read-only; the call writes into it"
                        % (name, pname))
    if _ffi is not None:
        return _ffi.from_buffer(cname + "[]", value, require_writable=writable)
    if view.readonly:
        return (ct * (view.nbytes // size)).from_buffer_copy(view)
    return (ct * (view.nbytes // size)).from_buffer(view)


def _fill(target, source, count, width):
    """A list given for an array the call wrote: it receives what was written."""
    if target.__class__ is list:
        target[:count * width] = list(source[0:count * width])


def _legacy_call(name, args):
    """The general layer, for calls the generated function does not take (the C form with the
    result pointers given), with the same refusal check."""
    result = _legacy[name](*args)
    if _count() != _seen[0]:
        _refused(name, result)
    return result


_TEMPLATE = """
def {name}({params}*_extra):
    if _extra:
        if _full_{i} and len(_extra) == _full_{i}:
            return _legacy_call({name!r}, ({args}) + _extra)
        raise _arity(_fn_{i}, {n} + len(_extra))
    try:
{checks}        _r = _c_{i}({call})
    except _CALL_ERRORS:
        _diagnose(_form_{i}, ({args}))
{retry}
{fills}    if {count} != _seen:
        _refused({name!r}, _r{refusal})
    return {result}
"""


# Families whose calls change or read the scene graph in memory and return at once: never a
# frame, a file, a device or the sound thread's lock. Through ctypes their calls of numbers and
# handles keep the interpreter's lock (as a C extension's short call does) instead of releasing
# and taking it again around each one (some 15 ns of a 250 ns call). Everything else,
# and every family added later, releases it, so other Python threads run meanwhile.
_QUICK_FAMILIES = frozenset({"node", "scene", "camera", "lighting", "animation", "billboards",
                             "particles", "textnodes", "errors"})


def _holds_lock(fn):
    return fn.get("family") in _QUICK_FAMILIES and all(
        _pysig.param_kind(fn, p, _enum_set) in ("int", "float", "handle", "result")
        for p in fn["params"])


def _generate(fn, i, scope):
    """One Python function specialised for the C signature: arguments passed straight to the
    foreign layer, only the conversions its types need, and one refusal check."""
    name = fn["name"]
    ins = _pysig.inputs(fn)
    pnames = [_pysig.python_name(p["name"]) for p in ins]
    form = []
    for p in ins:
        k = _pysig.param_kind(fn, p, _enum_set)
        lo, hi = _pysig.int_range(p["type"], _enum_set) if k == "int" else (0, 0)
        form.append((_pysig.python_name(p["name"]), k, lo, hi))
    scope["_form_%d" % i] = (name, form)
    scope["_fn_%d" % i] = fn
    scope["_full_%d" % i] = len(fn["params"]) - len(ins) if _pysig.results(fn) else 0
    checks = []
    call = []
    outs = []
    index = {id(p): j for j, p in enumerate(ins)}
    fills = []
    handles = []
    count_name = next((_pysig.python_name(p["name"]) for p in ins if p["name"] == "count"), "0")
    for p in fn["params"]:
        k = _pysig.param_kind(fn, p, _enum_set)
        if k == "buffer":
            j = index[id(p)]
            v = pnames[j]
            width = _pysig.ARRAY_WIDTH.get(p["name"], 1)
            writable = not p["type"].startswith("const ")
            scope["_el_%d_%d" % (i, j)] = _buffer_element(p["type"])
            if writable:
                checks.append("_in_%d = %s" % (j, v))
                fills.append("_fill(_in_%d, %s, %s, %d)" % (j, v, count_name, width))
            checks.append("%s = _array(_form_%d, %d, %s, %s, _el_%d_%d, %d, %s)"
                          % (v, i, j, v, count_name, i, j, width, writable))
            call.append(v)
            continue
        if k == "result":
            inner = _pysig.bare(p["type"])[:-1].strip()
            o = "_o_%d_%d" % (i, len(outs))
            if inner == "QEL_VECTOR":
                if _ffi is not None:
                    checks.append("%s = _new('QEL_VECTOR*')" % o)
                    outs.append("_VEC(%s.x, %s.y, %s.z)" % (o, o, o))
                    call.append(o)
                else:
                    checks.append("%s = _VEC()" % o)
                    outs.append(o)
                    call.append("_byref(%s)" % o)
            elif _ffi is not None:
                scope[o] = _ffi.new("%s[1]" % inner)
                outs.append("%s[0]" % o)
                call.append(o)
            else:
                box = _CT_SCALAR[inner]()
                scope[o] = box
                scope[o + "_p"] = _ct.byref(box)
                outs.append("%s.value" % o)
                call.append(o + "_p")
            continue
        j = index[id(p)]
        v = pnames[j]
        call.append(v)
        if k == "handle":
            if _ffi is None and _CHECKED:
                # ctypes refuses None and every non-number before the library is reached: the
                # except path turns None into 0 and calls again, so the common case pays one
                # comparison for a number past the pointer's width (which ctypes would wrap).
                # A negative number or a bool (both wrap to what was never issued) the library
                # refuses, and that refusal is raised as the OverflowError or TypeError a test
                # in front would have raised.
                handles.append(v)
                checks.append("if %s > %d: %s = _handle(_form_%d, %d, %s)"
                              % (v, _HANDLE_MAX, v, i, j, v))
            elif _ffi is None:
                # Unchecked, the wrapped number would reach the library: test it first (a shift
                # is one step for a negative and a too-wide number alike).
                checks.append("if %s.__class__ is not int or %s >> %d: "
                              "%s = _handle(_form_%d, %d, %s)"
                              % (v, v, 8 * _ct.sizeof(_ct.c_void_p), v, i, j, v))
            else:
                checks.append("if %s.__class__ is not int: %s = _handle(_form_%d, %d, %s)"
                              % (v, v, i, j, v))
        elif k == "text":
            checks.append("if %s.__class__ is not bytes: %s = _text(_form_%d, %d, %s)"
                          % (v, v, i, j, v))
        elif k == "wide":
            checks.append("%s = _wide(_form_%d, %d, %s)" % (v, i, j, v))
        elif k == "int" and _ffi is None:
            lo, hi = form[j][2], form[j][3]
            checks.append("if not %d <= %s <= %d: _diagnose(_form_%d, (%s))"
                          % (lo, v, hi, i, ", ".join(pnames) + ","))
    own = []
    if fn["returns"] == "const char*":
        own = ["_cstring(_r)" if _ffi is not None else "_bytes_text(_r)"]
    elif fn["returns"] != "void":
        own = ["_r"]
    every = own + outs
    result = "None" if not every else every[0] if len(every) == 1 else \
        "(%s)" % ", ".join(every)
    source = _TEMPLATE.format(
        name=name, i=i, n=len(ins), params="".join(v + ", " for v in pnames),
        args="".join(v + ", " for v in pnames).rstrip(", ") + ("," if pnames else ""),
        checks="".join("        %s\n" % c for c in checks), call=", ".join(call), result=result,
        count=_COUNT, fills="".join("    %s\n" % f for f in fills),
        retry="".join("        if %s is None: %s = 0\n" % (v, v) for v in handles) +
        "        _r = _c_%d(%s)" % (i, ", ".join(call)) if handles else "        raise",
        refusal=", _form_%d, (%s)" % (i, "".join(v + ", " for v in pnames).rstrip(" "))
        if handles else "")
    if not pnames:
        source = source.replace("_diagnose(_form_%d, ())" % i, "pass")
    if _ffi is not None:
        scope["_c_%d" % i] = getattr(_clib, name)
    else:
        cfunc = (_held if _holds_lock(fn) else lib)[name]
        cfunc.argtypes = [_ctypes_type(p["type"], fn) for p in fn["params"]]
        r = fn["returns"]
        cfunc.restype = None if r == "void" else _ct.c_char_p if r == "const char*" else \
            _ct.c_size_t if r == "QEL_HANDLE" else _CT_SCALAR[r]
        scope["_c_%d" % i] = cfunc
    return source


def _generic(fn):
    """Functions with records, arrays or callbacks: the general layer, with named errors."""
    name = fn["name"]
    call = _legacy[name]
    params = [p["name"] for p in fn["params"]]
    ins = [p["name"] for p in _pysig.inputs(fn)]
    counts = {len(params), len(ins)}

    def generic(*args):
        if len(args) not in counts:
            raise _arity(fn, len(args))
        try:
            result = call(*args)
        except _ct.ArgumentError as error:
            m = _re.match(r"argument (\d+): (\w+): (.*)", str(error))
            if not m:
                raise TypeError("%s(): %s" % (name, error)) from None
            p = fn["params"][int(m.group(1)) - 1]
            raise TypeError("%s() argument '%s' must be %s (C %s): %s" % (
                name, p["name"], _pysig.param_type(p["type"], _enum_set), p["type"],
                m.group(3))) from None
        if _count() != _seen[0]:
            _refused(name, result)
        return result

    generic.__name__ = generic.__qualname__ = name
    return generic


functions = {}
_scope = {"_count": _count, "_counter": _counter, "_seen": _seen[0], "_refused": _refused,
          "_diagnose": _diagnose,
          "_handle": _handle, "_text": _text, "_wide": _wide, "_arity": _arity,
          "_legacy_call": _legacy_call, "_CALL_ERRORS": _CALL_ERRORS, "_cstring": _cstring,
          "_bytes_text": _bytes_text, "_array": _array, "_fill": _fill,
          "_VEC": records["QEL_VECTOR"], "_byref": _ct.byref}
if _ffi is not None:
    _scope["_new"] = _ffi.new
_sources = []
_simple_names = {f["name"] for f in _simple}
for _i, _fn in enumerate(API["functions"]):
    if _fn["name"] in _simple_names:
        _sources.append(_generate(_fn, _i, _scope))
# The generated functions are made inside one function, so what each call needs (its foreign
# function, its result boxes, the refusal counter and the count last seen) is a closure cell,
# read in one step, instead of a global looked up in a dictionary.
_HOT = _re.compile(r"_[co]_\d+(_\d+(_p)?)?$|_counter$|_VEC$|_byref$|_new$")
_hot = sorted(k for k in _scope if _HOT.match(k))
_factory = "def _make(_S):\n%s    _seen = _S['_seen']\n%s" \
    "    def _set_seen(value):\n        nonlocal _seen\n        _seen = value\n" \
    "    return locals()\n" % ("".join("    %s = _S[%r]\n" % (k, k) for k in _hot),
                               _textwrap.indent("".join(_sources), "    "))
exec(compile(_factory, "<qelbind generated>", "exec"), _scope)
_scope.update(_scope.pop("_make")(_scope))

def _direct(fn):
    """A function that never refuses and takes and gives plain numbers only (QelGetVersion):
    the foreign function itself, as fast as a hand-written one."""
    if "never fails" not in fn.get("comment", "") or fn["name"] not in _simple_names:
        return None
    kinds = {_pysig.kind(p["type"], _enum_set) for p in fn["params"]}
    if not kinds <= {"int", "float"} or fn["returns"] not in ("void", "int", "unsigned int",
                                                               "float", "double"):
        return None
    cfunc = lib[fn["name"]]
    cfunc.argtypes = [_ctypes_type(p["type"]) for p in fn["params"]]
    cfunc.restype = None if fn["returns"] == "void" else _CT_SCALAR[fn["returns"]]
    return cfunc


for _fn in API["functions"]:
    if _fn["inline"]:
        continue
    _f = _direct(_fn)
    if _f is None:
        _f = _scope[_fn["name"]] if _fn["name"] in _simple_names else _generic(_fn)
    _f.__doc__ = _pysig.docstring(_fn, _enum_set)
    _f.__signature__ = _signature_of(_fn, _enum_set)
    if not isinstance(_f, _ct._CFuncPtr):
        _f.__module__ = __name__
    _f.raw = _legacy[_fn["name"]]
    functions[_fn["name"]] = _f
    _export(_fn["name"], _f)

# Header-side conveniences: one forwarding call with literal arguments.
for _fn in API["functions"]:
    _m = _re.fullmatch(r"(\w+)\((.*)\);", _fn.get("body", "")) if _fn["inline"] else None
    if not _m or _m.group(1) not in functions:
        continue

    def _inline(_target=functions[_m.group(1)], _args=_ast.literal_eval("(%s,)" % _m.group(2))
                if _m.group(2).strip() else ()):
        return _target(*_args)

    _inline.__name__ = _inline.__qualname__ = _fn["name"]
    _inline.__doc__ = _pysig.docstring(_fn, _enum_set)
    _inline.__signature__ = _inspect.Signature([])
    functions[_fn["name"]] = _inline
    _export(_fn["name"], _inline)

del _f, _fn, _i, _sources, _factory, _hot
