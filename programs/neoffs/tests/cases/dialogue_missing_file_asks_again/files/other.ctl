other control file
other.out
-
Other file
0 0
0.5 0.25
STOP
