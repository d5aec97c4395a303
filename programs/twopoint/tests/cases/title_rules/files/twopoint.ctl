twopoint control file
titles.out
sign_west_longitude: +1 west longitudes positive, -1 west negative
1
groups: title; lat, lon of point 1; lat, lon of point 2

0.0 0.0
0.0 90.0
   S T O P is no stop
0.0 0.0
0.0 -90.0
ST
10.0 20.0
-10.0 -20.0
	ST after a tab
-45.0 170.0
45.0 -170.0
A title of seventy characters: 0123456789012345678901234567890123456789
60.0 10.0
60.5 10.5
  Zürich to Genève – leading blanks kept
47.3769 -8.5417
46.2044 -6.1432
stoP
these lines are never read
not a number
