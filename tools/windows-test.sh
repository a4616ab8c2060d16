#!/usr/bin/env bash
# Runs the Windows builds' suites under Wine (after tools/windows-build.sh):
#   tools/windows-test.sh [win64] [win32] [-- CTEST-OPTIONS...]      default: both
# Each build runs in one Wine session of its own (tools/wine-run.sh --session: one Xvfb, one
# wineserver, the prefix in the build folder). QEL_WINDOWS_BUILD sets the build folder, QEL_JOBS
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
done
exit $status
