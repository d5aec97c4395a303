twopoint control file
pole.out
sign_west_longitude: +1 west longitudes positive, -1 west negative
1
groups: title; lat, lon of point 1; lat, lon of point 2
North pole to 45 N
90.0 0.0
45.0 0.0
South pole to 45 S
-90.0 0.0
-45.0 0.0
STOP
