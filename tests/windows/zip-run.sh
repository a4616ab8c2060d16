#!/usr/bin/env bash
# Unpacks a Windows zip into a scratch folder and, in a Wine prefix of its own, runs from it the
# README's C example compiled against it with MinGW, the demos and three lessons (the DLLs
# beside them, nothing from the build tree): each must show a picture and end with 0 when
# closed. The sound demo's mix is recorded through OpenAL Soft's wave output (Wine has no
# audio device) and must hold its sound.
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
            demo_skybox demo_sound_3d; do
  runs+=("share/qelbind $demo.exe")
done
for lesson in 01_hello_world 09_terrain 23_billboard_forest; do
  runs+=("share/qelbind/examples/bin $lesson.exe")
done
sound_conf="$work/alsoft.conf" sound_wav="$work/demo_sound_3d.wav"
printf '[general]\ndrivers = wave\nchannels = stereo\nhrtf = false\nfrequency = 44100\n' \
  >"$sound_conf"
printf '[wave]\nfile = %s\n' "$sound_wav" >>"$sound_conf"
for run in "${runs[@]}"; do
  set -- $run
  folder=$(cd "$top/$1" && pwd)
  conf=""
  [ "$2" = demo_sound_3d.exe ] && conf=$sound_conf
  ALSOFT_CONF="$conf" "$root/tools/wine-run.sh" "$work/qel_runfromzip.exe" \
    "Z:${folder//\//\\}" "$2" "Z:${build//\//\\}\\zip-$2.png" || status=1
done

# The hum and the music play from the start: a second or more of the mix, clearly not silent.
seconds=0 level=0
if [ -s "$sound_wav" ]; then
  read -r seconds level < <(sox "$sound_wav" -n stat 2>&1 |
    awk '/^Length/ {s = $3} /^RMS +amplitude/ {r = $3} END {print s + 0, r + 0}')
fi
echo "demo_sound_3d.exe: recorded ${seconds} s at RMS ${level}"
if ! awk -v s="$seconds" -v r="$level" 'BEGIN {exit !(s >= 1 && r > 0.005)}'; then
  echo "demo_sound_3d.exe: its recording is missing or silent" >&2
  status=1
fi
exit $status
