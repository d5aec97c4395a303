twopoint control file
half.out
sign_west_longitude: +1 west longitudes positive, -1 west negative
1
groups: title; lat, lon of point 1; lat, lon of point 2
Second point missing
34.05 118.25
