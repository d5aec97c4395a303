! rupgeom control file
!   layout date of this file
12/20/19
! output file
rupgeom.out
! Minimum depth h_min_c (km) for r_cmpbl
!  copied to the report with its value
3.0 km
! Number of fault segments
3
! Cartesian coordinates (Y/N)?
|  Y: km north and east of one origin; N: degrees
no
! Segments, degrees and km
!  N_ref E_ref elev_ref h_ref strike dip s1 s2 w1 w2
-42.6000  173.0000  0.0  1.0  45.0  60.0  0.0  25.0  0.0  15.0
-42.4500  173.2500  0.0  1.0  30.0  70.0  0.0  20.0  0.0  15.0
-42.3000  173.4000  0.0  1.0  60.0  50.0  0.0  30.0  0.0  18.0
! Stations
|  latitude longitude elevation text
-42.4000 173.6800 20.0 Kaikoura
-41.2865 174.7762 30.0 Wellington
-42.5000 173.1000 300.0 between the segments
-43.5321 172.6362 10.0 Christchurch
40.4168 -3.7038 650.0 Madrid, far away
STOP
