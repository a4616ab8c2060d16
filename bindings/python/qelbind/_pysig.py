"""How each C parameter and result of the interface description looks from Python: shared by the
package (which generates its functions from it at import) and by tools/apigen.py (which writes
the type stubs from it), so the two never disagree."""

INT_RANGES = {
    "int": (-2**31, 2**31 - 1), "unsigned int": (0, 2**32 - 1), "int32_t": (-2**31, 2**31 - 1),
    "uint32_t": (0, 2**32 - 1), "int16_t": (-2**15, 2**15 - 1), "uint16_t": (0, 2**16 - 1),
    "int8_t": (-128, 127), "uint8_t": (0, 255), "int64_t": (-2**63, 2**63 - 1),
    "uint64_t": (0, 2**64 - 1),
}
FLOATS = {"float", "double"}
# Pointer parameters to these that are not const carry a result back.
RESULT_TYPES = {"float", "double", "int", "unsigned int", "QEL_VECTOR"}


def bare(ctype):
    return ctype.replace("const ", "").replace("struct ", "").strip()


def kind(ctype, enums=()):
    """One of int, float, handle, text, wide, result, other."""
    base = bare(ctype)
    if base in INT_RANGES or base in enums:
        return "int"
    if base in FLOATS:
        return "float"
    if base == "QEL_HANDLE":
        return "handle"
    if ctype == "const char*":
        return "text"
    if ctype == "const QEL_WCHAR*":
        return "wide"
    if base.endswith("*") and not ctype.startswith("const ") and \
            base[:-1].strip() in RESULT_TYPES:
        return "result"
    return "other"


def param_kind(fn, p, enums=()):
    """kind() of one parameter of the function: the array calls' pointers are buffers."""
    if fn.get("family") == "arrays" and p["type"].endswith("*"):
        return "buffer"
    return kind(p["type"], enums)


#: Elements per node of an array call's value arrays, by parameter name (xyz: three floats).
ARRAY_WIDTH = {"xyz": 3}


def int_range(ctype, enums=()):
    base = bare(ctype)
    return INT_RANGES.get(base, INT_RANGES["int"])


def inputs(fn):
    """The parameters a Python caller passes: every one but the results."""
    return [p for p in fn["params"] if param_kind(fn, p) != "result"]


def results(fn):
    return [p for p in fn["params"] if param_kind(fn, p) == "result"]


SIMPLE_RETURNS = {"void", "QEL_HANDLE", "int", "unsigned int", "float", "double", "const char*"}


def is_simple(fn, enums=()):
    """Whether every parameter and the result convert without a record, array or callback."""
    return fn["returns"] in SIMPLE_RETURNS and all(
        param_kind(fn, p, enums) != "other" for p in fn["params"])


PARAM_TYPES = {
    "int": "int", "float": "float", "handle": "Optional[int]", "text": "_Text",
    "wide": "Optional[str]", "buffer": "_Buffer",
}
OTHER_PARAM_TYPES = {
    "const QEL_VECTOR*": "_Vector", "QEL_VECTOR*": "_Vector", "const float*": "_Numbers",
    "const int*": "_Numbers", "const uint16_t*": "_Numbers", "const uint32_t*": "_Numbers",
    "uint16_t*": "Any", "QEL_VERT*": "Any", "const QEL_VERT*": "_Records",
    "QEL_PARTICLE_EMITTER": "Union[QEL_PARTICLE_EMITTER, Tuple[Any, ...]]",
    "const SKeyMap*": "_Records", "QEL_SHADER*": "Any", "void*": "Any",
    "QEL_LOG_CALLBACK": "Any",
}
RETURN_TYPES = {
    "void": "None", "QEL_HANDLE": "int", "int": "int", "unsigned int": "int", "float": "float",
    "double": "float", "const char*": "Optional[str]", "void*": "Optional[int]",
    "QEL_SHADER*": "Any", "const QEL_KEY_EVENT*": "QEL_KEY_EVENT",
    "const QEL_MOUSE_EVENT*": "QEL_MOUSE_EVENT",
}


def param_type(ctype, enums=(), fn=None):
    k = param_kind(fn, {"type": ctype}, enums) if fn else kind(ctype, enums)
    if k in PARAM_TYPES:
        return PARAM_TYPES[k]
    return OTHER_PARAM_TYPES.get(ctype, "Any")


def result_type(ctype):
    inner = bare(ctype)[:-1].strip()
    return {"float": "float", "double": "float", "int": "int", "unsigned int": "int",
            "QEL_VECTOR": "QEL_VECTOR"}[inner]


def return_type(fn, enums=()):
    """The Python result: the C result, the results through pointers, or a tuple of them."""
    outs = [result_type(p["type"]) for p in results(fn)]
    own = [] if fn["returns"] == "void" else [RETURN_TYPES.get(fn["returns"], "Any")]
    every = own + outs
    if not every:
        return "None"
    if len(every) == 1:
        return every[0]
    return "Tuple[%s]" % ", ".join(every)


def python_name(name):
    # Parameters named as a Python keyword would make the generated code invalid.
    import keyword
    return name + "_" if keyword.iskeyword(name) else name


def call_form(fn, enums=()):
    """The Python call line: QelGetNodePosition(node: Optional[int]) -> Tuple[float, ...]."""
    params = ", ".join("%s: %s" % (python_name(p["name"]), param_type(p["type"], enums, fn))
                       for p in inputs(fn))
    return "%s(%s) -> %s" % (fn["name"], params, return_type(fn, enums))


def c_line(fn):
    params = ", ".join("%s %s" % (p["type"], p["name"]) for p in fn["params"]) or "void"
    return "%s %s(%s)" % (fn["returns"], fn["name"], params)


def docstring(fn, enums=()):
    return "%s\n\nC: %s\n\n%s" % (call_form(fn, enums), c_line(fn), fn.get("comment", ""))
