! rupgeom control file
!   layout date of this file
12/20/19
! output file
rupgeom.out
! Minimum depth h_min_c (km) for r_cmpbl
!  copied to the report with its value
0.0
! Number of fault segments
2
! Cartesian coordinates (Y/N)?
|  Y: km north and east of one origin; N: degrees
Y
! Segments: N_ref E_ref elev_ref h_ref strike dip s1 s2 w1 w2
0.0 0.0 0.0 0.0 0.0 45.0 0.0 10.0 0.0 10.0
10.0 0.0 0.0 0.0 0.0 45.0 5.0 5.0 0.0 10.0
! Stations: N E elev text
!  one station per line
12.5 3.0 0.0 station A
STOP
