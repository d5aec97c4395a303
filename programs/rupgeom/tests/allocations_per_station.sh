#!/usr/bin/env bash
# The station loop allocates nothing per station: a copy of rupgeom with a
# counting operator new runs the same 10-segment fault over N and 2N stations,
# and both runs must make the same number of allocations.
#
#   allocations_per_station.sh COUNTING_RUPGEOM
#
# The station lines are of every length up to the 200 characters a station line
# keeps, and beyond, so that no buffer along the way could hold them in a
# string's own small storage.
set -u
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A 10-segment fault in geographic mode and `count` stations beside it.
make_control_file() {
  local count=$1 file=$2
  awk -v n="$count" 'BEGIN {
    print "! allocation count"
    print "12/20/19"
    print "! output file"
    print "count.out"
    print "! h_min_c, km"
    print "3.0"
    print "! number of fault segments"
    print "10"
    print "! cartesian coordinates (Y/N)"
    print "N"
    print "! segments: N_ref E_ref elev_ref h_ref strike dip s1 s2 w1 w2"
    for (i = 0; i < 10; i++)
      printf "%.4f %.4f 0.0 1.0 10.0 %.1f 0.0 10.0 0.0 15.0\n", 34.0 + 0.0886 * i, -118.0 + 0.0162 * i, 40 + 3 * i
    print "! stations: lat lon elev text"
    pad = "station text of some length, padded out well beyond what a line keeps ........................"
    pad = pad pad pad
    for (k = 0; k < n; k++)
      printf "%.1f -118.%d %d %s\n", 33.5 + (k % 20) * 0.1, k % 10, k % 7, substr(pad, 1, 1 + (k * 37) % 260)
    print "stop"
  }' >"$file"
}

# Runs `count` stations; prints the allocation count.
allocations() {
  local count=$1 dir="$work/run_$1"
  mkdir -p "$dir"
  make_control_file "$count" "$dir/rupgeom.ctl"
  if ! (cd "$dir" && printf '\n' | "$program" >"$dir/console" 2>"$dir/errors"); then
    echo "the run over $count stations failed:" >&2
    cat "$dir/errors" >&2
    exit 1
  fi
  # A station record begins with its number right-aligned in columns 5 to 8.
  local records
  records=$(grep -cE '^    [ 0-9]{3}[0-9] ' "$dir/count.out")
  if [ "$records" != "$count" ]; then
    echo "the run over $count stations wrote $records station records" >&2
    exit 1
  fi
  sed -n 's/^allocations: //p' "$dir/errors"
}

n=$(allocations 200)
n2=$(allocations 400)
echo "allocations: $n for 200 stations, $n2 for 400"
if [ -z "$n" ] || [ -z "$n2" ] || [ "$n" -eq 0 ]; then
  echo "no allocation count reported" >&2
  exit 1
fi
if [ "$n2" -ne "$n" ]; then
  echo "the count grows with the stations: $(( n2 - n )) more allocations for 200 more stations" >&2
  exit 1
fi
