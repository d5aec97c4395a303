Control file for program tracemap: map outline of fault rectangles (lines 1, 2 and 4 are not used)
The next line names the output file.
tracemap_example.out
Groups: a title line, then ref lat, ref long (deg, east positive), depth (km), strike, dip (deg), s1 s2 w1 w2 (km)
Northridge 1994, blind thrust dipping south-west
34.3440 -118.5150   5.0  122.0  40.0    0.0  18.0    0.0  21.0
Landers 1992, Johnson Valley to Camp Rock, near vertical
34.2000 -116.4370   0.0  340.0  85.0  -10.0  60.0    0.0  15.0
Chi-Chi 1999, Chelungpu thrust dipping east
23.8530  120.8160   1.0    5.0  30.0  -40.0  45.0    0.0  40.0
STOP
