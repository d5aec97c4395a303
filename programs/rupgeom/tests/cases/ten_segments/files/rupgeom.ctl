! rupgeom control file
!   layout date of this file
12/20/19
! output file
rupgeom.out
! Minimum depth h_min_c (km) for r_cmpbl
!  copied to the report with its value
2.0
! Number of fault segments
10
! Cartesian coordinates (Y/N)?
|  Y: km north and east of one origin; N: degrees
Y
! Segments: N_ref E_ref elev_ref h_ref strike dip s1 s2 w1 w2
0.0 0.0 0.0 1.0 0.0 30.0 0.0 10.0 0.0 8.0
10.0 0.0 0.0 1.5 0.0 35.0 0.0 10.0 0.5 9.0
20.0 0.0 0.0 2.0 0.0 40.0 0.0 10.0 1.0 10.0
30.0 0.0 0.0 2.5 0.0 45.0 0.0 10.0 0.0 11.0
40.0 0.0 0.0 3.0 0.0 50.0
0.0 10.0 0.5 12.0
50.0 0.0 0.0 3.5 0.0 55.0 0.0 10.0 1.0 13.0
60.0 0.0 0.0 4.0 0.0 60.0 0.0 10.0 0.0 14.0
70.0 0.0 0.0 4.5 0.0 65.0 0.0 10.0 0.5 15.0
80.0 0.0 0.0 5.0 0.0 70.0 0.0 10.0 1.0 16.0
90.0 0.0 0.0 5.5 0.0 75.0 0.0 10.0 0.0 17.0
! Stations: N E elev text
!  one station per line
45.0 5.0 0.0 middle of the fault
-3.0 -4.0 0.0 before the first segment
120.0 2.0 100.0 beyond the last segment
stop
