#!/usr/bin/env bash
# Builds the benchmarks (Release) in build-bench/, runs every bench/*_bench with repetitions in
# randomly interleaved order, and prints one table: each pair's ratio beside its goal
# (bench/goals.tsv).
#   tools/bench.sh                     15 repetitions of everything
#   tools/bench.sh -r 5 -f 'Clouds'    5 repetitions of the benchmarks matching a regex
#   tools/bench.sh -n                  no build: table from the binaries already built
# Other options: -j JOBS (build jobs, default 6), -t SECONDS (minimum time per repetition).
# The JSON of each run stays in build-bench/bench-results/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
repetitions=15
filter="."
jobs=6
minTime=0.05
compile=1
while getopts "r:f:j:t:n" option; do
  case $option in
    r) repetitions=$OPTARG ;;
    f) filter=$OPTARG ;;
    j) jobs=$OPTARG ;;
    t) minTime=$OPTARG ;;
    n) compile=0 ;;
    *) sed -n '2,10p' "$0"; exit 2 ;;
  esac
done

if [ "$compile" = 1 ]; then
  "$root/tools/install-deps.sh"
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQEL_BUILD_TESTS=OFF \
        -DQEL_BUILD_DEMOS=OFF -DQEL_BUILD_BENCHMARKS=ON >/dev/null
  cmake --build "$build" -j"$jobs" >"$build/bench-build.log" 2>&1 || {
    cat "$build/bench-build.log"; exit 1; }
fi

results="$build/bench-results"
rm -rf "$results"
mkdir -p "$results"
for program in "$build"/bench/*_bench; do
  name=$(basename "$program")
  echo "running $name" >&2
  "$program" --benchmark_filter="$filter" --benchmark_repetitions="$repetitions" \
             --benchmark_enable_random_interleaving=true --benchmark_min_time="$minTime" \
             --benchmark_report_aggregates_only=true \
             --benchmark_out="$results/$name.json" --benchmark_out_format=json \
             >"$results/$name.log" 2>&1 || echo "$name failed: see $results/$name.log" >&2
done

python3 - "$root/bench/goals.tsv" "$repetitions" "$results"/*.json <<'PYTHON'
import json, os, re, sys, time

goals_path, repetitions, files = sys.argv[1], sys.argv[2], sys.argv[3:]
scale = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}
medians, spread = {}, {}
for path in files:
    try:
        with open(path) as f:
            data = json.load(f)
    except (OSError, ValueError):
        continue
    for run in data.get("benchmarks", []):
        if run.get("run_type") != "aggregate":
            continue
        name, kind = run["run_name"], run.get("aggregate_name")
        if kind == "median":
            if run.get("items_per_second"):
                medians[name] = 1e9 / run["items_per_second"]
            else:
                medians[name] = run["cpu_time"] * scale[run.get("time_unit", "ns")]
        elif kind == "cv":
            spread[name] = run["cpu_time"] * 100.0

rules = []
with open(goals_path) as f:
    for line in f:
        if not line.strip() or line.startswith("#"):
            continue
        numerator, denominator, goal, label = line.rstrip("\n").split("\t")
        rules.append((re.compile(numerator), denominator, goal, label))

def value(term):
    """A benchmark's median, or the difference 'A - B' of two (the library's share of a time
    that the engine's own part of it shares); None where one is missing."""
    parts = [medians.get(part.strip()) for part in term.split(" - ")]
    if None in parts:
        return None
    return parts[0] - sum(parts[1:])

rows, covered = [], set()
for pattern, denominator, goal, label in rules:
    first, _, rest = pattern.pattern.partition(" - ")
    for name in sorted(medians):
        match = re.fullmatch(first, name)
        if match:
            covered.add(name)
            numerator = name + (" - " + match.expand(rest) if rest else "")
            rows.append((match.expand(label), numerator, match.expand(denominator), goal))
for name in sorted(medians):
    match = re.fullmatch(r"BM_(.+)_Qel(/.*)?", name)
    engine = match and "BM_%s_Engine%s" % (match.group(1), match.group(2) or "")
    if match and name not in covered and engine in medians:
        rows.append((name, name, engine, "-"))

print("%s, %d cores, %s repetitions interleaved, CPU time per item, medians"
      % (time.strftime("%Y-%m-%d %H:%M"), os.cpu_count(), repetitions))
print()
print("| work | ns | reference ns | ratio | goal | met | cv % |")
print("|---|---:|---:|---:|---:|---|---:|")
missed = 0
for label, numerator, denominator, goal in rows:
    top, bottom = value(numerator), value(denominator)
    if top is None or bottom is None:
        print("| %s | | | | %s | no reference %s | |" % (label, goal, denominator))
        continue
    ratio = top / bottom
    met = "-" if goal == "-" else ("yes" if ratio <= float(goal) else "NO")
    missed += met == "NO"
    terms = [t.strip() for t in (numerator + " - " + denominator).split(" - ")]
    cv = max(spread.get(t, 0.0) for t in terms)
    print("| %s | %.1f | %.1f | %.2f | %s | %s | %.0f |"
          % (label, top, bottom, ratio, goal, met, cv))
print()
print("%d goal(s) missed" % missed)
PYTHON
