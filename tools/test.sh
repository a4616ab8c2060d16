#!/usr/bin/env bash
# Installs what is missing, builds everything in a fresh build folder and runs the whole suite.
#   tools/test.sh              the normal build (build-test/)
#   tools/test.sh --sanitize   AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh"
build="$root/build-test"
options=()
if [ "${1:-}" = "--sanitize" ]; then
  build="$root/build-sanitize"
  options+=(-DQEL_SANITIZE=ON)
  export ASAN_OPTIONS="detect_leaks=1:verify_asan_link_order=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  # Mesa's own exit-time allocations, matched by library name only.
  export LSAN_OPTIONS="suppressions=$root/tools/lsan-mesa.supp:print_suppressions=0"
fi
rm -rf "$build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}"
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" -j"$(nproc)" --output-on-failure --timeout 300
