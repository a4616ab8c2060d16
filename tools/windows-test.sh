#!/usr/bin/env bash
# Runs the Windows builds' suites under Wine (after tools/windows-build.sh):
#   tools/windows-test.sh [win64] [win32] [-- CTEST-OPTIONS...]      default: both
# Each build runs in one Wine session of its own (tools/wine-run.sh --session: one Xvfb, one
# wineserver, the prefix in the build folder); then its zip is unpacked into a clean prefix and
# a demo and the README's example run from it (tests/windows/zip-run.sh). QEL_WINDOWS_BUILD sets the build folder, QEL_JOBS
# the parallel cases.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QEL_WINDOWS_BUILD:-$root/build-windows}
jobs=${QEL_JOBS:-$(nproc)}
variants=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
  variants+=("$1")
  shift
done
[ "${1:-}" = -- ] && shift
[ ${#variants[@]} -gt 0 ] || variants=(win64 win32)

status=0
for variant in "${variants[@]}"; do
  out="$build/$variant"
  [ -f "$out/CTestTestfile.cmake" ] || { echo "no build in $out: run tools/windows-build.sh" >&2; exit 2; }
  echo "windows-test: $variant" >&2
  WINEPREFIX="$out/wineprefix" "$root/tools/wine-run.sh" --session \
    ctest --test-dir "$out" -L windows -j"$jobs" --timeout 300 --output-on-failure "$@" ||
    status=1
  # The zip, unpacked into a clean prefix: a demo and the README's example run from it.
  case $variant in
    win64) triplet=x86_64-w64-mingw32 ;;
    win32) triplet=i686-w64-mingw32 ;;
  esac
  zip=$(ls "$out"/qelbind-*-"$variant".zip 2>/dev/null | head -n 1)
  if [ -n "$zip" ]; then
    "$root/tests/windows/zip-run.sh" "$out" "$zip" "$triplet" || status=1
  else
    echo "windows-test: no zip in $out (tools/windows-build.sh makes it)" >&2
    status=1
  fi
done
exit $status
