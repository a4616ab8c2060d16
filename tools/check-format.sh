#!/usr/bin/env bash
# Checks that every C and C++ file in the repository is formatted with .clang-format (Debian 12's
# clang-format 14; other versions format a few constructs differently).
#   tools/check-format.sh        report the files that differ, fail if any
#   tools/check-format.sh --fix  format them in place
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.c' '*.h' '*.cpp' '*.hpp')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
if ! clang-format --dry-run --Werror "${files[@]}"; then
  echo "Formatting differs: run tools/check-format.sh --fix" >&2
  exit 1
fi
echo "${#files[@]} files formatted"
