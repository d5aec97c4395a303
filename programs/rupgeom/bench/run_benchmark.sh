#!/usr/bin/env bash
# Times the rupgeom binary on generated control files: a 10-segment fault in
# geographic mode and N stations, the console to /dev/null. Prints stations per
# second and the peak resident memory for each station count, so that a memory
# figure that grows with the count shows at once.
#
#   run_benchmark.sh RUPGEOM_BINARY [STATION_COUNT ...]     (default: 10000 100000)
set -eu
program=$(realpath "$1")
shift
counts=("$@")
[ ${#counts[@]} -eq 0 ] && counts=(10000 100000)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A control file with a 10-segment fault, stepping north along a strike of
# 10 degrees, and `count` stations on a grid around it.
make_control_file() {
  local count=$1 file=$2
  awk -v n="$count" 'BEGIN {
    print "! rupgeom benchmark control file"
    print "12/20/19"
    print "! output file"
    print "bench.out"
    print "! h_min_c, km"
    print "3.0"
    print "! number of fault segments"
    print "10"
    print "! cartesian coordinates (Y/N)"
    print "N"
    print "! segments: N_ref E_ref elev_ref h_ref strike dip s1 s2 w1 w2"
    for (i = 0; i < 10; i++)
      printf "%.5f %.5f 0.0 1.0 10.0 %.1f 0.0 10.0 0.0 15.0\n", 34.0 + 0.0886 * i, -118.0 + 0.0162 * i, 40 + 3 * i
    print "! stations: lat lon elev text"
    side = int(sqrt(n)) + 1
    for (k = 0; k < n; k++) {
      printf "%.5f %.5f %.1f station %d\n", 33.5 + 2.0 * int(k / side) / side, -118.6 + 1.5 * (k % side) / side, (k % 37) * 25.0, k + 1
    }
    print "stop"
  }' >"$file"
}

printf '%10s %12s %16s %14s\n' stations seconds stations/second "peak RSS (kB)"
for count in "${counts[@]}"; do
  dir="$work/run_$count"
  mkdir -p "$dir"
  make_control_file "$count" "$dir/rupgeom.ctl"
  start=$(date +%s%N)
  (cd "$dir" && echo | /usr/bin/time -v "$program" >/dev/null 2>"$dir/time.txt") || {
    echo "rupgeom failed for $count stations:" >&2
    cat "$dir/time.txt" >&2
    exit 1
  }
  records=$(( $(wc -l <"$dir/bench.out") ))
  end=$(date +%s%N)
  elapsed=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", (b - a) / 1e9 }')
  rss=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$dir/time.txt")
  rate=$(awk -v n="$count" -v t="$elapsed" 'BEGIN { if (t > 0) printf "%.0f", n / t; else print "inf" }')
  printf '%10d %12s %16s %14s   (report: %d lines)\n' "$count" "$elapsed" "$rate" "$rss" "$records"
done
