twopoint control file
wide.out
sign_west_longitude: +1 west longitudes positive, -1 west negative
-100
groups: title; lat, lon of point 1; lat, lon of point 2
Longitudes scaled by the setting
10.0 0.1
20.0 -0.2
STOP
