#!/usr/bin/env bash
# Installs what is missing, builds everything in a fresh build folder and runs the suite.
#   tools/test.sh                  the normal build (build-test/), every test
#   tools/test.sh --quick          incremental: the same folder rebuilt as needed, without the tests
#                                  labelled slow (under half a minute on an unchanged tree)
#   tools/test.sh --sanitize       AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer
#   tools/test.sh ... -DOPTION=ON  further options for CMake (CI adds -DQEL_WERROR=ON)
# QEL_JOBS sets the parallel jobs (default: all cores); QEL_SKIP_DEPS=1 skips the package check.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ "${QEL_SKIP_DEPS:-0}" = 1 ] || "$root/tools/install-deps.sh"
jobs=${QEL_JOBS:-$(nproc)}
build="$root/build-test"
options=()
ctest_options=()
quick=0
for arg in "$@"; do
  case "$arg" in
    --sanitize)
      build="$root/build-sanitize"
      options+=(-DQEL_SANITIZE=ON)
      export ASAN_OPTIONS="detect_leaks=1:verify_asan_link_order=0"
      export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
      # Mesa's own exit-time allocations, matched by library name only.
      export LSAN_OPTIONS="suppressions=$root/tools/lsan-mesa.supp:print_suppressions=0"
      ;;
    --quick) quick=1; ctest_options+=(-LE slow) ;;
    -D*) options+=("$arg") ;;
    *) echo "unknown argument: $arg" >&2; exit 2 ;;
  esac
done
# A full run starts from nothing, so it sees what a clean clone sees; a quick one keeps the folder.
if [ "$quick" = 0 ] || [ ! -f "$build/CMakeCache.txt" ]; then
  rm -rf "$build"
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}"
elif [ ${#options[@]} -gt 0 ]; then
  cmake "$build" "${options[@]}"
fi
cmake --build "$build" -j"$jobs"
cd "$build" && ctest -j"$jobs" --output-on-failure --timeout 300 "${ctest_options[@]}"
