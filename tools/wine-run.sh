#!/usr/bin/env bash
# Runs a Windows program under Wine, as the emulator of a cross build (the toolchain files name
# it CMAKE_CROSSCOMPILING_EMULATOR) and by hand:
#   tools/wine-run.sh PROGRAM.exe [ARGS...]
#   tools/wine-run.sh --session COMMAND [ARGS...]   COMMAND (e.g. ctest) inside one Wine session
# The Wine prefix lives in the build folder (the nearest folder above the program holding
# CMakeCache.txt; WINEPREFIX overrides it), created on first use with the crash dialog off.
#
# Wine's desktop process holds the X display its session started with, so every program of one
# wineserver session must use the same X server: --session starts one Xvfb and a wineserver for
# the whole command, and the programs it runs join them; a program run on its own gets a private
# Xvfb and has the prefix to itself until its session ends (others wait for the lock).
set -euo pipefail
export WINEDEBUG=${WINEDEBUG:--all}
# No installer prompts for Mono and Gecko: nothing here needs them.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
winelib=/usr/lib/wine
wineserver=$winelib/wineserver

build_folder() {
  local dir
  dir=$(cd "$(dirname "$1")" && pwd)
  while [ "$dir" != / ]; do
    [ -f "$dir/CMakeCache.txt" ] && { echo "$dir"; return; }
    dir=$(dirname "$dir")
  done
  echo "$(cd "$(dirname "$1")" && pwd)"
}

# A 64-bit prefix runs both kinds of program (the 32-bit ones through wine32's loader).
ensure_prefix() {
  [ -f "$WINEPREFIX/.qel-ready" ] && return
  mkdir -p "$WINEPREFIX"
  WINEARCH=win64 "$winelib/wine64" wineboot -i >/dev/null 2>&1 || true
  # A crash prints its backtrace and ends the program instead of waiting for a click.
  "$winelib/wine64" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
    >/dev/null 2>&1
  "$wineserver" -w
  touch "$WINEPREFIX/.qel-ready"
}

start_xvfb() {
  local fd
  exec {fd}< <(Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null & echo "pid $!")
  read -r _ xvfb_pid <&"$fd"
  read -r number <&"$fd"
  export DISPLAY=":$number"
}

stop_xvfb() { kill "$xvfb_pid" 2>/dev/null || true; }

# The 32-bit loader for PE32 programs (optional-header magic 0x10b), wine64 for the rest.
loader_for() {
  local header magic
  header=$(od -An -tu4 -j60 -N4 "$1" 2>/dev/null | tr -d ' ') || header=""
  magic=""
  [ -n "$header" ] && magic=$(od -An -tx1 -j$((header + 24)) -N2 "$1" | tr -d ' ')
  if [ "$magic" = 0b01 ]; then echo "$winelib/wine"; else echo "$winelib/wine64"; fi
}

if [ "${1:-}" = --session ]; then
  shift
  : "${WINEPREFIX:?--session needs WINEPREFIX}"
  export WINEPREFIX
  exec 9>"$WINEPREFIX.lock"
  flock 9
  ensure_prefix
  start_xvfb
  trap 'stop_xvfb' EXIT
  "$wineserver" -p
  # The session's own processes (services, the desktop) start with the first program and keep
  # its standard handles: started here on /dev/null, they hold no caller's pipe open.
  "$winelib/wine64" reg query 'HKCU\Software\Wine' </dev/null >/dev/null 2>&1 || true
  export QEL_WINE_SESSION="$WINEPREFIX"
  status=0
  "$@" || status=$?
  "$wineserver" -k 2>/dev/null || true
  "$wineserver" -w
  exit $status
fi

program=$1
shift
if [ -n "${QEL_WINE_SESSION:-}" ]; then
  export WINEPREFIX="$QEL_WINE_SESSION"
  # Beside the program: Irrlicht.dll and qelbind.dll are in the build folder.
  export WINEPATH="$(build_folder "$program")"
  exec "$(loader_for "$program")" "$program" "$@"
fi

build=$(build_folder "$program")
export WINEPREFIX=${WINEPREFIX:-$build/wineprefix}
export WINEPATH="$build"
mkdir -p "$(dirname "$WINEPREFIX")"
exec 9>"$WINEPREFIX.lock"
flock 9
ensure_prefix
start_xvfb
trap 'stop_xvfb' EXIT
status=0
"$(loader_for "$program")" "$program" "$@" || status=$?
"$wineserver" -w
exit $status
