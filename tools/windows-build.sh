#!/usr/bin/env bash
# Builds everything for Windows from a clean checkout and packs it:
#   tools/windows-build.sh [win64] [win32]      default: both
# The engine, its image libraries and the sound libraries from Debian's sources
# (tools/windows-deps.sh, skipped when built already), then qelbind.dll, the tests, demos and
# lessons with MinGW-w64 in build-windows/win64/ and build-windows/win32/ (sound required: a
# missing sound library fails the configuration instead of leaving the family's stand-in), and
# the packages build-windows/qelbind-VERSION-win64.zip and -win32.zip. tools/windows-test.sh then
# runs the suite under Wine.
# QEL_WINDOWS_BUILD sets the build folder, QEL_JOBS the parallel jobs, QEL_SKIP_DEPS=1 skips the
# package check; QEL_LINUX_LIBRARY names the Linux libqelbind.so whose exports the DLL's must
# match (default: build-test/ or build/ of the checkout, where one is built); QEL_LINUX_PICTURES
# the folder with that build's pictures of the lessons, which the Windows lessons must match
# (default: the test-output/ beside that library).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QEL_WINDOWS_BUILD:-$root/build-windows}
jobs=${QEL_JOBS:-$(nproc)}
variants=("$@")
[ ${#variants[@]} -gt 0 ] || variants=(win64 win32)
[ "${QEL_SKIP_DEPS:-0}" = 1 ] || "$root/tools/install-deps.sh"

triplets=()
for variant in "${variants[@]}"; do
  case $variant in
    win64) triplets+=(x86_64-w64-mingw32) ;;
    win32) triplets+=(i686-w64-mingw32) ;;
    *) echo "unknown variant: $variant (win64 or win32)" >&2; exit 2 ;;
  esac
done
QEL_WINDOWS_BUILD="$build" QEL_JOBS="$jobs" "$root/tools/windows-deps.sh" "${triplets[@]}"

linux=${QEL_LINUX_LIBRARY:-}
if [ -z "$linux" ]; then
  for candidate in "$root/build-test/libqelbind.so" "$root/build/libqelbind.so"; do
    [ -e "$candidate" ] && { linux=$candidate; break; }
  done
fi

pictures=${QEL_LINUX_PICTURES:-}
if [ -z "$pictures" ] && [ -n "$linux" ] && [ -d "$(dirname "$linux")/test-output" ]; then
  pictures=$(dirname "$linux")/test-output
fi

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache
                                          -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
for variant in "${variants[@]}"; do
  case $variant in
    win64) triplet=x86_64-w64-mingw32 toolchain=toolchain-mingw64.cmake ;;
    win32) triplet=i686-w64-mingw32 toolchain=toolchain-mingw32.cmake ;;
  esac
  out="$build/$variant"
  echo "windows-build: $variant in $out" >&2
  cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/$toolchain" -DQEL_WINDOWS_PREFIX="$build/deps/$triplet" \
    -DQEL_BUILD_BENCHMARKS=OFF -DQEL_WERROR=ON -DQEL_SOUND=ON -DQEL_LINUX_LIBRARY="$linux" \
    -DQEL_LINUX_PICTURES="$pictures" "${launcher[@]}" >/dev/null
  cmake --build "$out" -j"$jobs"
  (cd "$out" && cpack -G ZIP >/dev/null)
  cp "$out"/qelbind-*-"$variant".zip "$build/"
done
ls -l "$build"/qelbind-*.zip
