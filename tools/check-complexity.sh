#!/usr/bin/env bash
# Fails when a function in src/ has a cyclomatic complexity above the limit (Debian's pmccabe,
# traditional count: every case label and every && or || adds one), and lists the worst ones.
#   tools/check-complexity.sh [limit, default 25]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
limit=${1:-25}
cd "$root"
command -v pmccabe >/dev/null || { echo "pmccabe is not installed (apt-get install pmccabe)"; exit 1; }
# pmccabe's parser trips over some macros; what it cannot read it reports on stderr and skips.
report=$(find src -name '*.cpp' -o -name '*.h' | sort | xargs pmccabe 2>/dev/null | sort -k2,2nr)
echo "Most complex functions in src/ (limit $limit):"
# Here-strings, not pipes from echo: head would close the pipe early and pipefail end the script.
head -5 <<<"$report" | awk '{ printf "  %3d  %s %s\n", $2, $6, $7 }'
over=$(awk -v limit="$limit" '$2 > limit' <<<"$report")
if [ -n "$over" ]; then
  echo "Above the limit:"
  awk '{ printf "  %3d  %s %s\n", $2, $6, $7 }' <<<"$over"
  exit 1
fi
