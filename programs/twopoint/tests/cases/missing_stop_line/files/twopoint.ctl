twopoint control file
nostop.out
sign_west_longitude: +1 west longitudes positive, -1 west negative
1
groups: title; lat, lon of point 1; lat, lon of point 2
Only group, no stop line follows
34.05 118.25
37.7749 122.4194
