!Control file for program rupgeom: layout date
!  The date below names the layout of this file; the program refuses any other.
12/20/19
!Name of the output file
rupgeom_example.out
!Minimum depth h_min_c (km) of the rupture for the distance r_cmpbl
!  r_cmpbl is the distance to the part of the rupture deeper than h_min_c.
3.0 km
!Number of fault segments (1 to 10)
2
!Cartesian coordinates? (Y: km north and east of an origin; anything else:
!  latitude and longitude in decimal degrees, longitude positive to the east)
N
!Fault segments, one per line:
!  N_ref E_ref (deg) elev_ref (m) h_ref (km) strike dip (deg) s1 s2 w1 w2 (km)
!  A blind thrust in two segments, both dipping to the south-west.
  34.3440  -118.5150    0.0   5.00  122.0  40.0   0.0   9.0   0.0  20.0
  34.3010  -118.4300    0.0   5.00  105.0  35.0   0.0  10.0   0.0  -inf
!Stations: latitude longitude elevation(m) and a text naming the station
!  The list ends at a line beginning with STOP, or at the end of the file.
  34.1484  -118.1711   263.0  Pasadena, city hall
  34.0522  -118.2437    89.0  Los Angeles, downtown
  34.3917  -118.5426   370.0  Santa Clarita
  34.2694  -118.7815   240.0  Simi Valley
  34.3078  -118.4492   380.0  Sylmar, above the rupture
STOP
