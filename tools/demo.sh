#!/usr/bin/env bash
# Installs what is missing, builds the library and a demo, runs the demo for a few seconds in a
# private X server (no display needed), saves a screenshot of its window and closes it.
#   tools/demo.sh [demo_name] [seconds]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
demo=${1:-demo_hello_gui}
seconds=${2:-3}
"$root/tools/install-deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja >/dev/null
cmake --build "$root/build" --target "$demo" qel_xshot qel_media
cd "$root/build"
shot="$root/build/$demo.png"
xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash -c '
  "./$1" & pid=$!
  ./tools/qel_xshot --wait "$2" --close "" "$3"
  wait $pid' _ "$demo" "$seconds" "$shot"
echo "$demo ran and exited; its window is saved in $shot"
