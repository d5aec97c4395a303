twopoint control file
stop.out
sign_west_longitude: +1 west longitudes positive, -1 west negative
1
groups: title; lat, lon of point 1; lat, lon of point 2
stop
1 2
3 4
STOP
