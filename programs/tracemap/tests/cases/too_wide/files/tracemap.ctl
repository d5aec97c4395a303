tracemap control file
line 2 is not read either
out.txt
title line, then: lat long depth strike dip s1 s2 w1 w2
Too wide
12.5 -1000 100 12345 -10 -100 20 0 1000
Just fits
-99.5 -999.9 99.999 9999.9 -99.9 -99.9 999.9 -99.9 999.9
Far south
-120 10 1 0 45 0 10 0 5
stop
