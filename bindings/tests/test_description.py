"""The interface description: current, complete against the library, and read alike from either
of the header's comment forms."""
import os
import re
import subprocess
import sys

import apigen
from conftest import HEADER, LIBRARY, SOURCE, description


def test_committed_files_are_what_the_header_gives():
    result = subprocess.run([sys.executable, os.path.join(SOURCE, "tools", "apigen.py"), "--check"],
                            capture_output=True, text=True)
    assert result.returncode == 0, result.stderr


def test_functions_are_exactly_the_library_exports():
    nm = subprocess.run(["nm", "-D", "--defined-only", LIBRARY], check=True, capture_output=True,
                        text=True).stdout
    # C++ symbols of the library's own classes are exported too; the description covers the
    # flat functions, whose names are not mangled.
    exported = {line.split()[2] for line in nm.split("\n")
                if len(line.split()) == 3 and line.split()[1] == "T"
                and not line.split()[2].startswith("_Z")}
    described = {f["name"] for f in description()["functions"] if not f["inline"]}
    assert described - exported == set(), "described but not exported"
    assert exported - described == set(), "exported but not described"
    assert "rotateVectorAroundAxis" in described


def test_every_function_has_a_family_and_a_description():
    desc = description()
    families = {f["id"] for f in desc["families"]}
    for fn in desc["functions"]:
        assert fn["family"] in families, fn["name"]
        assert fn["comment"], fn["name"]
        assert all(p["name"] and p["type"] for p in fn["params"]), fn["name"]


def test_header_side_functions_are_marked_inline_with_their_body():
    inline = {f["name"]: f for f in description()["functions"] if f["inline"]}
    assert set(inline) >= {"QelHideMouse", "QelShowMouse"}
    assert inline["QelHideMouse"]["body"] == "QelDisplayMouse(0);"


def test_types_are_spelled_as_in_the_header():
    fns = {f["name"]: f for f in description()["functions"]}
    params = lambda name: [p["type"] for p in fns[name]["params"]]  # noqa: E731
    assert fns["QelAddStaticText"]["returns"] == "QEL_HANDLE"
    assert params("QelAddStaticText")[0] == "const QEL_WCHAR*"
    assert params("QelGetTexture") == ["const char*"]
    assert params("QelGetNodePosition") == ["QEL_HANDLE", "float*", "float*", "float*"]
    assert params("QelAddParticleEmitter") == ["QEL_HANDLE", "QEL_PARTICLE_EMITTER"]
    assert fns["QelReadKeyEvent"]["returns"] == "const QEL_KEY_EVENT*"
    assert params("QelSetLightType")[1] == "E_LIGHT_TYPE"


def banner_form(text):
    """The header rewritten in its earlier layout: banners with section markers instead of
    groups (none on the first), descriptions on the lines before wrapped declarations."""
    first = [True]

    def banner(m):
        rule = "/* " + "=" * 70 + "\n * %s\n * " + "=" * 68 + " */\n"
        marker = "" if first[0] else "/* @section %s */\n" % m.group(1)
        first[0] = False
        return rule % m.group(2).strip() + marker

    text = re.sub(r"/\*\* \\defgroup (\w+) ([^\n]*?)\s*(?:\n[^{]*?)?\\\{ \*/\n", banner, text)
    text = re.sub(r"^/\*\* \\\} \*/\n|^/\* clang-format (?:on|off) \*/\n", "", text, flags=re.M)

    def before(m):
        decl = m.group(1).replace(", ", ",\n    ", 2)
        return "/* %s */\n%s" % (m.group(2).strip(), decl)

    return re.sub(r"^((?:QEL_API|QEL_INLINE) [^\n]*?;|QEL_INLINE [^\n]*?\}) /\*\*<(.*?)\*/$",
                  before, text, flags=re.M)


def test_both_comment_forms_give_the_same_description(tmp_path):
    with open(HEADER, encoding="utf-8") as f:
        original = f.read()
    assert "\\defgroup" in original, "the header is expected in its Doxygen-group form"
    rewritten = banner_form(original)
    assert "\\defgroup" not in rewritten and "@section keyboardmouse" in rewritten
    assert not [line for line in rewritten.split("\n")
                if line.startswith(("QEL_API", "QEL_INLINE")) and "/**<" in line]
    copy = tmp_path / "qelbind.h"
    copy.write_text(rewritten)
    before, after = apigen.describe(HEADER), apigen.describe(str(copy))
    assert after["families"] == before["families"]
    assert after["functions"] == before["functions"]
    assert after["records"] == before["records"] and after["enums"] == before["enums"]


def test_constant_macros_and_a_group_under_a_banner_are_read(tmp_path):
    with open(HEADER, encoding="utf-8") as f:
        text = f.read()
    group = "\n".join([
        "/* " + "=" * 70, " * Version", " * " + "=" * 68 + " */",
        "/** \\defgroup testversion Test version", " * What release this is.", " * \\{ */",
        "#define QEL_TEST_MAJOR 7 /**< Grows on breaking releases. */",
        '#define QEL_TEST_STRING "7.1.0"', "#define QEL_TEST_HEX (0x10u)",
        "#define QEL_TEST_SUM (QEL_TEST_MAJOR * 100 + QEL_TEST_HEX)",
        "QEL_API int QEL_CALL QelTestVersion(void); /**< The library's version. */",
        "/** \\} */", ""])
    text = text.replace("#ifdef __cplusplus\n}", group + "#ifdef __cplusplus\n}", 1)
    copy = tmp_path / "qelbind.h"
    copy.write_text(text)
    desc = apigen.describe(str(copy))
    constants = {c["name"]: c for c in desc["constants"]}
    assert {k: c["value"] for k, c in constants.items() if k.startswith("QEL_TEST_")} == {
        "QEL_TEST_MAJOR": 7, "QEL_TEST_STRING": "7.1.0", "QEL_TEST_HEX": 16, "QEL_TEST_SUM": 716}
    assert constants["QEL_TEST_MAJOR"]["comment"] == "Grows on breaking releases."
    ids = [f["id"] for f in desc["families"]]
    assert len(ids) == len(set(ids)) and desc["families"][-1] == {"id": "testversion",
                                                                   "title": "Test version"}
    version = [f for f in desc["functions"] if f["name"] == "QelTestVersion"]
    assert version[0]["family"] == "testversion"
    assert version[0]["comment"] == "The library's version."


def test_readme_counts_the_exported_functions_and_families():
    with open(os.path.join(SOURCE, "README.md"), encoding="utf-8") as f:
        readme = f.read()
    match = re.search(r"(\d+) exported functions in (\d+) families", readme)
    assert match, "the README no longer says how many functions there are"
    desc = description()
    exported = [f for f in desc["functions"] if not f["inline"]]
    assert (int(match.group(1)), int(match.group(2))) == (len(exported), len(desc["families"]))
