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
generator=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/../bench/ten_segment_control_file.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A 10-segment fault in geographic mode and `count` stations beside it.
make_control_file() {
  bash "$generator" "$1" count.out lengths >"$2"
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
