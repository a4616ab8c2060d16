"""The Free Pascal unit: records laid out and enumerations valued as the C compiler has them."""
import os
import shutil
import subprocess

import pytest

from apigen import PASCAL_RESERVED
from conftest import BUILD, SOURCE, description

FPC = os.environ.get("QEL_FPC") or shutil.which("fpc")
pytestmark = pytest.mark.skipif(not FPC, reason="fpc is not installed")


def pascal_run(program, tmp_path):
    src = tmp_path / "probe.pas"
    src.write_text(program)
    subprocess.run([FPC, "-v0", "-Fu" + os.path.join(SOURCE, "bindings", "pascal"),
                    "-FU" + str(tmp_path), "-Fl" + BUILD, "-k-rpath=" + BUILD, "-o" + str(
                        tmp_path / "probe"), str(src)], check=True, capture_output=True)
    return subprocess.run([str(tmp_path / "probe")], check=True, capture_output=True,
                          text=True).stdout


def test_records_and_enumerations_match_the_c_compiler(tmp_path, c_layout, c_enumerators):
    lines = ["program probe;", "{$mode objfpc}", "uses qelbind;", "var"]
    records = description()["records"]
    lines += ["  r%d: %s;" % (i, r["name"]) for i, r in enumerate(records)]
    lines.append("begin")
    for i, r in enumerate(records):
        lines.append("  WriteLn('%s ', SizeOf(%s));" % (r["name"], r["name"]))
        for f in r["fields"]:
            name = "&" + f["name"] if f["name"].lower() in PASCAL_RESERVED else f["name"]
            lines.append("  WriteLn('%s.%s ', PtrUInt(@r%d.%s) - PtrUInt(@r%d));"
                         % (r["name"], f["name"], i, name, i))
    for name in c_enumerators:
        lines.append("  WriteLn('=%s ', %s);" % (name, name))
    lines.append("end.")
    out = pascal_run("\n".join(lines) + "\n", tmp_path)
    layout, enums = {}, {}
    for line in out.strip().split("\n"):
        key, value = line.split()
        if key.startswith("="):
            enums[key[1:]] = int(value)
        elif "." in key:
            rec, field = key.split(".")
            layout[rec][1][field] = int(value)
        else:
            layout[key] = (int(value), {})
    assert layout == c_layout
    assert enums == c_enumerators


def test_fp_exceptions_are_masked_and_unicode_strings_accepted(tmp_path):
    # A division by zero would raise EDivByZero under FPC's default mask, as Mesa's would.
    program = """program probe;
{$mode objfpc}{$H+}
uses qelbind;
var zero, r: Double; s: UnicodeString;
begin
  zero := 0; r := 1 / zero;
  WriteLn(r > 1e308);
  s := 'a' + UnicodeString(WideChar($D83D)) + WideChar($DE00);
  if QelStart(QEL_EDT_NULL, 8, 8, 32, 0, 0, 0, 0) <> 1 then Halt(2);
  WriteLn(QelAddStaticText(PWideChar(s), 0, 0, 10, 10, 0, 0) <> 0);
  QelStop;
end.
"""
    out = pascal_run(program, tmp_path).split()
    assert out[0] == "TRUE" and out[-1] == "TRUE"


def test_units_go_where_fu_says_and_nothing_beside_the_unit(tmp_path):
    # The example needs no "uses ctypes" for cfloat and cuint: the unit declares them.
    unit_dir = os.path.join(SOURCE, "bindings", "pascal")
    before = sorted(os.listdir(unit_dir))
    example = os.path.join(unit_dir, "examples", "error_channel.pas")
    units = tmp_path / "units"
    units.mkdir()
    subprocess.run([FPC, "-v0", "-Fu" + unit_dir, "-FU" + str(units), "-Fl" + BUILD,
                    "-k-rpath=" + BUILD, "-o" + str(tmp_path / "error_channel"), example],
                   check=True, capture_output=True)
    assert sorted(os.listdir(unit_dir)) == before
    assert not [f for f in os.listdir(os.path.join(unit_dir, "examples"))
                if f.endswith((".o", ".ppu"))]
    assert any(f.startswith("qelbind.") for f in os.listdir(str(units)))
    out = subprocess.run([str(tmp_path / "error_channel")], check=True, capture_output=True,
                         text=True).stdout
    assert ("refused: QelSetNodeMaterialFlag: material flag (QEL_MATERIAL_FLAGS) 99 is out of "
            "range (0 to 11)") in out
    assert "callback lines: 1" in out
