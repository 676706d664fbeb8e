#!/usr/bin/env bash
# FIND ALL and EXCLUDE ALL of find_bench beside grep -c of the same strings on the same file, in one
# run; prints each time, grep's time and the ratio (target: at most 3).
#
#   bench/find_bench.sh [build folder] [records]
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$src/build-x86_64}
records=${2:-1000000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export WINEPREFIX=${WINEPREFIX:-$build/wineprefix}
out=$("$src/tools/wine-run" "$build/install/Bin/find_bench.exe" "$(winepath -w "$work" 2>/dev/null)" "$records")
echo "$out" | grep -v '^file '
file="$work/find_bench.dat"
declare -A grep_s
for str in NEEDLE QQZZQQ; do
  # The best of five runs, timed around the process as a user would see it.
  grep_s[$str]=$(python3 -c '
import subprocess, sys, time
best = 1e9
for _ in range(5):
    t = time.perf_counter()
    subprocess.run(["grep", "-c", sys.argv[1], sys.argv[2]], capture_output=True)
    best = min(best, time.perf_counter() - t)
print("%.4f" % best)' "$str" "$file")
  printf 'grep -c %s: %s s, %s lines\n' "$str" "${grep_s[$str]}" "$(grep -c "$str" "$file" || true)"
done
echo "$out" | while read -r cmd str secs hits lines; do
  [[ $cmd == FIND_ALL || $cmd == EXCLUDE_ALL ]] || continue
  printf '%-12s %-7s %8.4f s  grep %8.4f s  ratio %5.2f  (%s hits, %s lines)\n' "$cmd" "$str" "$secs" \
    "${grep_s[$str]}" "$(echo "$secs / ${grep_s[$str]}" | bc -l)" "$hits" "$lines"
done
