twopoint control file
close.out
sign_west_longitude: +1 west longitudes positive, -1 west negative
1
groups: title; lat, lon of point 1; lat, lon of point 2
Latitudes one part in 1E12 apart
34.05 118.25
34.0500000001 118.25
Longitudes one part in 1E12 apart
10.0 120.0
10.0 120.0000000001
STOP
