#!/usr/bin/env bash
# Unpacks a Windows zip into a scratch folder and, in a Wine prefix of its own, runs from it the
# README's C example compiled against it with MinGW, the demos and three lessons (the DLLs
# beside them, nothing from the build tree): each must show a picture and end with 0 when
# closed.
#   tests/windows/zip-run.sh BUILD ZIP TRIPLET
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$1 zip=$2 triplet=$3
work=$(mktemp -d /tmp/qelbind-zip.XXXXXX)
trap 'rm -rf "$work"' EXIT
unzip -q "$zip" -d "$work"
top=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qelbind-*')

# The README's example, exactly as a reader copies it.
awk '/^## Example/{f=1} f&&/^```c$/{c=1;next} c&&/^```$/{exit} c' "$root/README.md" >"$work/hello.c"
"$triplet-gcc-posix" -std=c11 "$work/hello.c" -I"$top/include" -L"$top/lib" -lqelbind \
  -o "$top/bin/hello.exe"
cp "$build/qel_runfromzip.exe" "$work/"

export WINEPREFIX="$work/prefix"
status=0
runs=("bin hello.exe")
for demo in demo_bitmap_fonts demo_hello_gui demo_images_2d demo_meshes_nodes demo_push_affector \
            demo_skybox; do
  runs+=("share/qelbind $demo.exe")
done
for lesson in 01_hello_world 09_terrain 23_billboard_forest; do
  runs+=("share/qelbind/examples/bin $lesson.exe")
done
for run in "${runs[@]}"; do
  set -- $run
  folder=$(cd "$top/$1" && pwd)
  "$root/tools/wine-run.sh" "$work/qel_runfromzip.exe" "Z:${folder//\//\\}" "$2" \
    "Z:${build//\//\\}\\zip-$2.png" || status=1
done
exit $status
