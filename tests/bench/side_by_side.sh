#!/usr/bin/env bash
# Times two builds of the suite side by side on generated inputs, by processor
# time (user and system), and checks that they write the same bytes.
#
#   side_by_side.sh NEW_BUILD_DIR BASELINE_BUILD_DIR [RUNS] [CASE ...]
#
# A build folder is one that holds programs/<name>/<name>. RUNS (default 7)
# runs of each binary alternate, new then baseline, so that a drift of the
# machine's speed touches both alike. For each case the line gives the median
# processor seconds of each and their ratio (baseline / new: above 1 when the
# new build is faster), and whether the results files (and the console, where
# it goes to a file) are byte-identical; a difference makes the script fail.
#
# Cases (all by default):
#   rupgeom_10_null   rupgeom, 10 segments x 100,000 stations, console to /dev/null
#   rupgeom_10_file   the same with the console to a file
#   rupgeom_1_null    rupgeom, 1 segment x 200,000 stations, console to /dev/null
#   angconv_list      angconv on a 200,000-station list
#   twopoint_pairs    twopoint on 100,000 pairs, console to /dev/null
set -eu
new=$(realpath "$1")
old=$(realpath "$2")
runs=${3:-7}
shift $(( $# < 3 ? $# : 3 ))
cases=("$@")
[ ${#cases[@]} -eq 0 ] && cases=(rupgeom_10_null rupgeom_10_file rupgeom_1_null angconv_list twopoint_pairs)
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
generator=$root/programs/rupgeom/bench/ten_segment_control_file.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# The inputs, each made once.
make_input() {
  case $1 in
    rupgeom_10_*) [ -f r10.ctl ] || bash "$generator" 100000 r10.out >r10.ctl ;;
    rupgeom_1_*)
      # The generator's fault cut to its first segment.
      [ -f r1.ctl ] || bash "$generator" 200000 r1.out | sed '8s/.*/1/; 13,21d' >r1.ctl ;;
    angconv_list)
      [ -f ang.txt ] || awk 'BEGIN {
        print "sta  latitude: deg min sec   longitude: deg min sec"
        for (k = 0; k < 200000; k++)
          printf "S%03d  %d %d %.1f   -%d %d %.1f\n", k % 1000, 30 + k % 10, k % 60, (k % 600) / 10.0,
                 110 + k % 20, (k * 7) % 60, (k % 599) / 10.0
        print "STOP" }' >ang.txt
      printf 'ang.out\nn\n../ang.txt\n' >ang.answers ;;
    twopoint_pairs)
      [ -f tp.ctl ] || awk 'BEGIN {
        print "twopoint control file, generated"; print "tp.out"; print "longitude sign"; print "-1"; print "pairs"
        for (k = 0; k < 100000; k++)
          printf "pair %d\n%.4f %.4f\n%.4f %.4f\n", k, 30 + (k % 100) * 0.1, -118 + (k % 37) * 0.3,
                 -20 + (k % 53) * 0.7, 100 + (k % 91) * 0.9
        print "STOP" }' >tp.ctl ;;
    *) echo "unknown case $1" >&2; exit 2 ;;
  esac
}

# One run of the case with the programs of build `$2`, in folder `$3`; prints
# the processor seconds.
run_once() {
  local case=$1 build=$2 dir=$3 console=/dev/null answers program
  case $case in
    rupgeom_10_*) program=rupgeom; answers=$(printf '../r10.ctl') ;;
    rupgeom_1_*) program=rupgeom; answers=$(printf '../r1.ctl') ;;
    angconv_list) program=angconv ;;
    twopoint_pairs) program=twopoint; answers=$(printf '../tp.ctl') ;;
  esac
  [ "$case" = rupgeom_10_file ] && console=console.txt
  if [ "$program" = angconv ]; then
    (cd "$dir" && /usr/bin/time -f '%U %S' -o time.txt "$build/programs/angconv/angconv" <../ang.answers >"$console")
  else
    (cd "$dir" && echo "$answers" | /usr/bin/time -f '%U %S' -o time.txt "$build/programs/$program/$program" \
      >"$console")
  fi
  awk '{ printf "%.3f", $1 + $2 }' "$dir/time.txt"
}

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

printf '%-16s %5s %10s %10s %7s %10s\n' case runs "new cpu" "base cpu" ratio output
status=0
for c in "${cases[@]}"; do
  make_input "$c"
  rm -rf new old && mkdir new old
  new_cpu=() old_cpu=()
  for ((r = 0; r < runs; r++)); do
    new_cpu+=("$(run_once "$c" "$new" new)")
    old_cpu+=("$(run_once "$c" "$old" old)")
  done
  a=$(median "${new_cpu[@]}") b=$(median "${old_cpu[@]}")
  same=identical
  for f in new/*; do
    [ "$(basename "$f")" = time.txt ] && continue
    cmp -s "$f" "old/$(basename "$f")" || { same="DIFFER ($(basename "$f"))"; status=1; }
  done
  printf '%-16s %5d %10s %10s %7s %10s\n' "$c" "$runs" "$a" "$b" \
    "$(awk -v a="$a" -v b="$b" 'BEGIN { if (a > 0) printf "%.2f", b / a; else print "inf" }')" "$same"
done
exit $status
