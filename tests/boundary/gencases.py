#!/usr/bin/env python3
"""Writes the boundary test's table from the interface description: one entry per exported
function, calling it with 0 for every handle, NULL for every pointer and a plausible value for
every other argument, and telling the test what the call returned; beside it the per-argument
table (boundary_arguments.inc) and the size-edge table (boundary_edges.inc)."""
import json
import sys

PLAUSIBLE = {  # by parameter name, where 1 would not be a sensible value
    "patchSize": "17",
    "format": "0",
    "polyCount": "8",
    "horizontalRes": "8u",
    "verticalRes": "4u",
    "driverType": "0",
}
BY_TYPE = {
    "int": "1",
    "unsigned int": "1u",
    "float": "1.0f",
    "double": "1.0",
    "QEL_HANDLE": "QEL_HANDLE(0)",
    "QEL_PARTICLE_EMITTER": "QEL_PARTICLE_EMITTER{}",
    "E_LIGHT_TYPE": "ELT_POINT",
    "QEL_LOG_CALLBACK": "nullptr",
}


def argument(param):
    kind = param["type"]
    if kind.endswith("*"):
        return "nullptr"
    if param["name"] in PLAUSIBLE:
        return PLAUSIBLE[param["name"]]
    return BY_TYPE[kind]


def nulls(function):
    """The number of handle and pointer arguments."""
    return sum(1 for p in function["params"]
               if p["type"] == "QEL_HANDLE" or p["type"].endswith("*"))


def accepts_none(function):
    """Whether every handle and pointer argument may be 0 or NULL (the description's marks)."""
    return all(p["need"] == "optional" for p in function["params"]
               if p["type"] == "QEL_HANDLE" or p["type"].endswith("*"))


# The per-argument table: each handle or pointer argument set to 0 or NULL in turn, the others
# valid. A valid handle comes from a small factory in the test, chosen by the parameter's name
# (GUI calls take an element as parent); a valid pointer is a local buffer or a short text.
HANDLE_FACTORY = {
    "node": "makeNode()", "parent": "makeNode()", "mesh": "makeMesh()",
    "texture": "makeTexture()", "element": "makeElement()", "ps": "makePS()",
    "camera": "makeCamera()", "light": "makeLight()", "image": "makeImage()",
    "group": "makeGroup()", "selector": "makeGroup()", "combined": "makeCombined()",
    "child": "makeNode()", "list": "makeWidget(LIST)", "table": "makeWidget(TABLE)",
    "menu": "makeWidget(MENU)", "bar": "makeWidget(SCROLLBAR)", "tree": "makeWidget(TREE)",
    "tabControl": "makeWidget(TABS)", "window": "makeWidget(WINDOW)",
    "toolBar": "makeWidget(TOOLBAR)", "button": "makeWidget(BUTTON)", "dome": "makeDome()",
    "zone": "makeZone()", "tile": "makeTile()", "neighbour": "makeTile()",
    "material": "makeMaterial()", "font": "makeFont()", "emitter": "makeEmitter()",
    "grass": "makeGrass()", "start": "makeElement()", "animator": "makeAnimator()",
    "flare": "makeFlare()", "parentNode": "makeTreeNode()", "heightMap": "makeImage()",
    "colorMap": "makeImage()", "grassMap": "makeImage()",
}
# Affectors by the kind the call's name sets (any kind for the calls every affector takes).
AFFECTORS = {"FadeOut": "makeAffector(FADE)", "Gravity": "makeAffector(GRAVITY)",
             "Attraction": "makeAffector(ATTRACTION)", "Rotation": "makeAffector(ROTATION)",
             "Push": "makeAffector(PUSH)", "ColorMorph": "makeAffector(MORPH)",
             "Spline": "makeAffector(SPLINE)", "OfEffect": "makeAffector(PUSH)"}
for face in ("face0", "face1", "face2", "face3", "face4", "face5", "top", "bottom", "left",
             "right", "front", "back", "pressedTexture", "texture1", "texture2"):
    HANDLE_FACTORY[face] = "makeTexture()"
BOXES = {"CheckBox": "makeWidget(CHECKBOX)", "EditBox": "makeWidget(EDITBOX)",
         "SpinBox": "makeWidget(SPINBOX)", "ComboBox": "makeWidget(COMBOBOX)"}
POINTER_VALUE = {
    "float*": "floats", "int*": "ints", "const float*": "floats",
    "const QEL_VECTOR*": "&vector", "QEL_VECTOR*": "&vector",
    "const char*": "text", "const QEL_WCHAR*": "wide", "const QEL_VERT*": "vertices",
    "QEL_VERT*": "vertices", "const QEL_HANDLE*": "nodeList()", "const int*": "ints",
    "const uint16_t*": "indices", "uint16_t*": "indices", "const uint32_t*": "words",
    "const SKeyMap*": "keys",
}
# Calls whose other arguments a factory cannot make valid: files that must exist on disk, the
# sound device, calls that end the device or block.
SKIP_PER_ARGUMENT = {
    "QelStop",             # ends the device the other cases need
    "QelSetLogCallback",   # the only parameter; its NULL is the documented default
    "QelAddQuake3PartNodes",  # needs a Quake 3 level, which no factory here makes
    "QelAddQuake3ShaderNodes",  # likewise
}
POINTER_BY_NAME = {"startFolder": '"."'}  # a folder that exists
FILE_NAMES = {"file", "filename", "heightmap", "vertexFile", "pixelFile", "directory", "archive"}


def factory(function, param):
    """The expression that makes a valid value of the parameter, or None."""
    kind, name = param["type"], param["name"]
    if kind == "QEL_HANDLE":
        if name == "parent" and "GUI" in function["name"]:
            return "makeElement()"
        if name == "image" and "GUI" in function["name"]:
            return "makeGUIImage()"  # the GUI's image element, not a picture in memory
        if name.startswith("face") and "VertexColor" in function["name"]:
            return "makeImage()"  # a face's colours come from a picture in memory
        if name == "box":
            return next((v for k, v in BOXES.items() if k in function["name"]), None)
        if name == "affector":
            return next((v for k, v in AFFECTORS.items() if k in function["name"]),
                        "makeAffector(FADE)")
        if name == "terrain":
            return ("makeSphericalTerrain()" if "Spherical" in function["name"]
                    else "makeTerrain()")
        return HANDLE_FACTORY.get(name)
    if kind.endswith("*"):
        if name in POINTER_BY_NAME:
            return POINTER_BY_NAME[name]
        if name in FILE_NAMES:
            return None
        return POINTER_VALUE.get(kind)
    return None


def held(f, call):
    """The call, its collision group held when it makes one (the caller owns its reference)."""
    if f["returns"] == "QEL_HANDLE" and "CollisionGroup" in f["name"]:
        return "heldGroups.hold(%s)" % call
    return call


def per_argument(f):
    """The case lines for one function: one per handle or pointer argument, or none when a
    factory cannot make all of them valid."""
    if f["name"] in SKIP_PER_ARGUMENT or f["family"] in ("sound", "joysticks"):
        return []
    slots = [i for i, p in enumerate(f["params"])
             if p["type"] == "QEL_HANDLE" or p["type"].endswith("*")]
    values = {i: factory(f, f["params"][i]) for i in slots}
    lines = []
    # An argument is tried when every other one can be made valid (so a call with a single
    # handle or pointer is always tried).
    for zero in [z for z in slots if all(values[i] for i in slots if i != z)]:
        made = ["QEL_HANDLE h%d = %s;" % (i, values[i]) for i in slots
                if i != zero and f["params"][i]["type"] == "QEL_HANDLE"]
        args = []
        for i, p in enumerate(f["params"]):
            if i == zero:
                args.append("QEL_HANDLE(0)" if p["type"] == "QEL_HANDLE" else "nullptr")
            elif i in values:
                args.append("h%d" % i if p["type"] == "QEL_HANDLE" else values[i])
            else:
                args.append(argument(p))
        param = f["params"][zero]
        lines.append('QEL_ARG_CASE("%s", "%s", %s, [] { %s return capture([&] { %s; }); })'
                     % (f["name"], param["name"],
                        "true" if param["need"] == "optional" else "false", " ".join(made),
                        held(f, "%s(%s)" % (f["name"], ", ".join(args)))))
    return lines


# The size and count parameters tried at the edges of their 32 bits, the other arguments valid:
# each call must refuse or bound the value, never crash, hang or allocate without limit.
SIZE_NAMES = {
    "count", "vertexCount", "indexCount", "keyMapSize", "size", "tileSize", "patchSize",
    "polyCount", "horizontalRes", "verticalRes", "coneSegments", "cylinderSegments", "gridX",
    "gridZ", "density", "maxDensity", "rate", "smoothing", "maxLOD", "length", "width",
    "height", "tileCountX", "tileCountY", "lightsPerNode", "max_depth", "levelOfDetail",
}
EDGES = {"int": ("2147483647", "-1"), "unsigned int": ("2147483647u", "4294967295u")}
SKIP_NEAR_LIMIT = {
    "QelStart",  # a window of 2^31 pixels is the display server's to refuse
    # count is the length of the caller's arrays, which the library cannot see: a count past
    # them is the caller reading or writing past its own memory.
    "QelSetNodePositions", "QelSetNodeRotations", "QelSetNodeScales", "QelGetNodePositions",
    "QelGetNodeRotations", "QelGetNodeScales", "QelSetNodeVisibilities",
    # the same for the caller's index array and spline points
    "QelCreateMesh", "QelAddSplineAnimator", "QelAddSplineAffector",
    # and for the caller's key map and colour and time arrays
    "QelAddFPSCamera", "QelAddColorMorphAffector",
}


def near_limit(f):
    """The case lines trying each size parameter at its edges, when every handle and pointer
    can be made valid."""
    if f["name"] in SKIP_NEAR_LIMIT or f["family"] in ("sound", "joysticks"):
        return []
    values = {}
    for i, p in enumerate(f["params"]):
        if p["type"] == "QEL_HANDLE" or p["type"].endswith("*"):
            values[i] = factory(f, p)
            if values[i] is None:
                return []
    lines = []
    for edge_at, p in enumerate(f["params"]):
        if p["name"] not in SIZE_NAMES or p["type"] not in EDGES:
            continue
        for edge in EDGES[p["type"]]:
            made = ["QEL_HANDLE h%d = %s;" % (i, v) for i, v in values.items()
                    if f["params"][i]["type"] == "QEL_HANDLE"]
            args = []
            for i, q in enumerate(f["params"]):
                if i == edge_at:
                    args.append(edge)
                elif i in values:
                    args.append("h%d" % i if q["type"] == "QEL_HANDLE" else values[i])
                else:
                    args.append(argument(q))
            lines.append('QEL_EDGE_CASE("%s", "%s", "%s", [] { %s %s; })'
                         % (f["name"], p["name"], edge.rstrip("u"), " ".join(made),
                            held(f, "%s(%s)" % (f["name"], ", ".join(args)))))
    return lines


def main(description, output):
    functions = [f for f in json.load(open(description))["functions"]
                 if not f.get("inline") and f["name"] != "QelStart"]
    lines = ["// Generated by tests/boundary/gencases.py from the interface description.",
             "// name, family, handle and pointer arguments, whether all of them may be 0,",
             "// the call (its result as an Outcome)."]
    for f in functions:
        call = "%s(%s)" % (f["name"], ", ".join(argument(p) for p in f["params"]))
        if f["returns"] == "void":
            body = "%s; return Outcome::none();" % call
        elif f["returns"].endswith("*"):
            body = "return Outcome::pointer(%s);" % call
        elif f["returns"] in ("float", "double"):
            body = "return Outcome::real(%s);" % call
        else:
            body = "return Outcome::integer(static_cast<long long>(%s));" % call
        lines.append('QEL_CASE("%s", "%s", %d, %s, [] { %s })'
                     % (f["name"], f["family"], nulls(f), "true" if accepts_none(f) else "false",
                        body))
    open(output, "w").write("\n".join(lines) + "\n")
    arguments = ["// Generated by tests/boundary/gencases.py: function, the argument set to 0,",
                 "// whether it is optional, the call with the others valid (what it printed)."]
    for f in functions:
        arguments += per_argument(f)
    open(output.replace("cases.inc", "arguments.inc"), "w").write("\n".join(arguments) + "\n")
    edges = ["// Generated by tests/boundary/gencases.py: function, parameter, value, the call."]
    for f in functions:
        edges += near_limit(f)
    open(output.replace("cases.inc", "edges.inc"), "w").write("\n".join(edges) + "\n")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
