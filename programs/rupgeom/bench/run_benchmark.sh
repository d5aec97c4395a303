#!/usr/bin/env bash
# Times the rupgeom binary on generated control files: a 10-segment fault in
# geographic mode and N stations, the console to /dev/null. Prints stations per
# second and the peak resident memory for each station count, so that a memory
# figure that grows with the count shows at once.
#
#   run_benchmark.sh [--baseline OLDER_BINARY] [--runs R] RUPGEOM_BINARY [STATION_COUNT ...]
#
# Station counts default to 10000 100000. With --baseline, both binaries run on
# the same generated file, alternating, R times each (default 5); the lines give
# the median seconds of each, the ratio of the medians (baseline / this binary:
# above 1 when this binary is faster), the same ratio of the processor time
# (user and system, less disturbed by other work on the machine), the peak
# memory of each, and whether the two reports are byte-identical (a difference
# makes the script fail).
set -eu
baseline=
runs=5
while [ $# -gt 0 ]; do
  case $1 in
    --baseline) baseline=$(realpath "$2"); shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    *) break ;;
  esac
done
program=$(realpath "$1")
shift
counts=("$@")
[ ${#counts[@]} -eq 0 ] && counts=(10000 100000)

generator=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/ten_segment_control_file.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A control file with a 10-segment fault and `count` stations.
make_control_file() {
  bash "$generator" "$1" bench.out grid >"$2"
}

# One run of `binary` in `dir` (which holds rupgeom.ctl): prints the wall
# seconds, leaves the peak memory in dir/time.txt.
run_once() {
  local binary=$1 dir=$2 start end
  start=$(date +%s%N)
  (cd "$dir" && echo | /usr/bin/time -v "$binary" >/dev/null 2>"$dir/time.txt") || {
    echo "$binary failed:" >&2
    cat "$dir/time.txt" >&2
    exit 1
  }
  end=$(date +%s%N)
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", (b - a) / 1e9 }'
}

# The processor seconds (user and system) of the last run in `dir`.
cpu_seconds() {
  awk -F': ' '/User time|System time/ { t += $2 } END { printf "%.3f", t }' "$1/time.txt"
}

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
peak_rss() { awk -F': ' '/Maximum resident set size/ {print $2}' "$1/time.txt"; }

if [ -z "$baseline" ]; then
  printf '%10s %12s %16s %14s\n' stations seconds stations/second "peak RSS (kB)"
  for count in "${counts[@]}"; do
    dir="$work/run_$count"
    mkdir -p "$dir"
    make_control_file "$count" "$dir/rupgeom.ctl"
    elapsed=$(run_once "$program" "$dir")
    records=$(( $(wc -l <"$dir/bench.out") ))
    rss=$(peak_rss "$dir")
    rate=$(awk -v n="$count" -v t="$elapsed" 'BEGIN { if (t > 0) printf "%.0f", n / t; else print "inf" }')
    printf '%10d %12s %16s %14s   (report: %d lines)\n' "$count" "$elapsed" "$rate" "$rss" "$records"
  done
  exit 0
fi

printf '%10s %5s %12s %12s %7s %9s %12s %12s %10s\n' stations runs "median (s)" "baseline" ratio \
  "cpu ratio" "RSS (kB)" "base RSS" reports
status=0
for count in "${counts[@]}"; do
  new_dir="$work/new_$count" old_dir="$work/old_$count"
  mkdir -p "$new_dir" "$old_dir"
  make_control_file "$count" "$new_dir/rupgeom.ctl"
  cp "$new_dir/rupgeom.ctl" "$old_dir/rupgeom.ctl"
  new_times=() old_times=() new_cpu=() old_cpu=()
  for ((r = 0; r < runs; r++)); do
    new_times+=("$(run_once "$program" "$new_dir")")
    new_cpu+=("$(cpu_seconds "$new_dir")")
    old_times+=("$(run_once "$baseline" "$old_dir")")
    old_cpu+=("$(cpu_seconds "$old_dir")")
  done
  new_median=$(median "${new_times[@]}")
  old_median=$(median "${old_times[@]}")
  ratio=$(awk -v a="$old_median" -v b="$new_median" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "inf" }')
  cpu_ratio=$(awk -v a="$(median "${old_cpu[@]}")" -v b="$(median "${new_cpu[@]}")" \
    'BEGIN { if (b > 0) printf "%.2f", a / b; else print "inf" }')
  same=identical
  if ! cmp -s "$new_dir/bench.out" "$old_dir/bench.out"; then same=DIFFER; status=1; fi
  printf '%10d %5d %12s %12s %7s %9s %12s %12s %10s\n' "$count" "$runs" "$new_median" "$old_median" "$ratio" \
    "$cpu_ratio" "$(peak_rss "$new_dir")" "$(peak_rss "$old_dir")" "$same"
done
exit $status
