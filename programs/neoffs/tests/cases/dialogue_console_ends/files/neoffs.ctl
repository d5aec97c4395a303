default control file
default.out
-
Default file
34 -118
35 -117.5
STOP
