Control file for program twopoint: great-circle distance and azimuths of point pairs (this line is not used)
twopoint_example.out
Longitude sign on the next line: +1 when west longitudes are positive, -1 when they are negative
-1
Pairs: a title line, then latitude and longitude (deg) of point 1, then of point 2; a STOP line ends the list
Northridge 1994 epicentre to Pasadena (PAS)
34.2130 -118.5370
34.1484 -118.1711
Landers 1992 epicentre to Albuquerque (ANMO)
34.2000 -116.4370
34.9459 -106.4572
Tohoku 2011 epicentre to Tokyo
38.2970 142.3730
35.6762 139.6503
Maule 2010 epicentre to Santiago de Chile
-35.9090 -72.7330
-33.4489 -70.6693
STOP
