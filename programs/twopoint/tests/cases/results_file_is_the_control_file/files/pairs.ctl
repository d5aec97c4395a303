twopoint control file
pairs.ctl
sign_west_longitude: +1 west longitudes positive, -1 west negative
-1
groups: title; lat, lon of point 1; lat, lon of point 2
Los Angeles to San Francisco
34.05 -118.25
37.7749 -122.4194
Tokyo to Sydney
35.6762 139.6503
-33.8688 151.2093
London to New York
51.5074 -0.1278
40.7128 -74.006
Quito to Nairobi
-0.1807 -78.4678
-1.2921 36.8219
STOP
