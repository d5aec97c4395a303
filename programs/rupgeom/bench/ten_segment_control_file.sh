#!/usr/bin/env bash
# Writes a rupgeom control file to standard output: a 10-segment fault in
# geographic mode, stepping north along a strike of 10 degrees, and COUNT
# stations around it.
#
#   ten_segment_control_file.sh COUNT RESULTS_FILE [grid|lengths]
#
# grid (the default): stations on a grid, each with a short text.
# lengths: station lines of every length up to the 200 characters a station
#   line keeps, and beyond.
set -eu
awk -v n="$1" -v out="$2" -v style="${3:-grid}" 'BEGIN {
  print "! rupgeom control file, generated"
  print "12/20/19"
  print "! output file"
  print out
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
  pad = "station text of some length, padded out well beyond what a line keeps ........................"
  pad = pad pad pad
  for (k = 0; k < n; k++) {
    if (style == "lengths")
      printf "%.1f -118.%d %d %s\n", 33.5 + (k % 20) * 0.1, k % 10, k % 7, substr(pad, 1, 1 + (k * 37) % 260)
    else
      printf "%.5f %.5f %.1f station %d\n", 33.5 + 2.0 * int(k / side) / side, -118.6 + 1.5 * (k % side) / side, (k % 37) * 25.0, k + 1
  }
  print "stop"
}'
