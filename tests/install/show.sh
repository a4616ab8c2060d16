# show.sh FOLDER PROGRAM XSHOT PICTURE DISPLAY_FILE [CAPTION]: PROGRAM runs in FOLDER (relative to
# it, or absolute) under a private X server until XSHOT has its picture and closed its window.
set -e
cd "$1"
rm -f "$5"
# -noreset: the server must outlive the moments when no client is connected.
Xvfb -displayfd 3 -screen 0 800x600x24 -noreset -nolisten tcp 3>"$5" 2>/dev/null & xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for i in $(seq 150); do [ -s "$5" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$5")"
case "$2" in /*) program="$2" ;; *) program="./$2" ;; esac
"$program" & pid=$!
"$3" --wait 1 --close "${6:-}" "$4"
wait $pid
