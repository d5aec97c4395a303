! rupgeom control file
!   layout date of this file
12/20/19
! output file
rupgeom.out
! Minimum depth h_min_c (km) for r_cmpbl
!  copied to the report with its value
2.0
! Number of fault segments
2
! Cartesian coordinates (Y/N)?
|  Y: km north and east of one origin; N: degrees

! Segments: N_ref E_ref elev_ref h_ref strike dip s1 s2 w1 w2
-17.8000  179.9000  0.0  2.0   90.0  60.0  0.0  30.0  0.0  15.0
-17.7000 -179.8500  0.0  2.0   75.0  60.0  0.0  25.0  0.0  15.0
! Stations: N E elev text
!  one station per line
-17.7500  179.9500  10.0 west of the meridian
-17.9000 -179.9500   5.0 east of the meridian
-17.6000 -179.7000   0.0 east, beyond segment 2
-18.1000  179.6000  15.0 west, before segment 1
STOP
