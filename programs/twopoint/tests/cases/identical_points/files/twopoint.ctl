twopoint control file
same.out
sign_west_longitude: +1 west longitudes positive, -1 west negative
1
groups: title; lat, lon of point 1; lat, lon of point 2
Same point twice
34.05 -118.25
34.05 -118.25
North pole twice
90.0 0.0
90.0 0.0
Southern point twice
-12.5 200.0
-12.5 200.0
STOP
