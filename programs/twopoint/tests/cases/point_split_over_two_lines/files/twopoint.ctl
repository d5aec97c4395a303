twopoint control file
split.out
sign_west_longitude: +1 west longitudes positive, -1 west negative
1
groups: title; lat, lon of point 1; lat, lon of point 2
Point 1 split over two lines
34.05
118.25
37.7749, 122.4194, 99.0 extra values and words
Blank line passed over, tab between values
  -33.8688

  151.2093
-37.8136	144.9631 km
STOP
