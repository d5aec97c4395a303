twopoint control file
other.out
sign_west_longitude: +1 west longitudes positive, -1 west negative
1.0
groups: title; lat, lon of point 1; lat, lon of point 2
Other pair
1.0 2.0
3.0 4.0
STOP
