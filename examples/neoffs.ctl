Control file for program neoffs: north and east offsets (km) of points from reference points (this line is not used)
neoffs_example.out
Groups: a title line, then reference latitude and longitude, then point latitude and longitude (deg, east positive); a STOP line ends the list
Pasadena (PAS) from the Northridge 1994 epicentre
34.2130 -118.5370
34.1484 -118.1711
Sylmar from the Northridge 1994 epicentre
34.2130 -118.5370
34.3078 -118.4492
Goldstone (GSC) from the Landers 1992 epicentre
34.2000 -116.4370
35.3017 -116.8057
Wellington from the Kaikoura 2016 epicentre
-42.6940 173.0220
-41.2865 174.7762
STOP
