twopoint control file
default.out
sign_west_longitude: +1 west longitudes positive, -1 west negative
1.0
groups: title; lat, lon of point 1; lat, lon of point 2
Simple pair
20.0 30.0
25.0 35.0
STOP
