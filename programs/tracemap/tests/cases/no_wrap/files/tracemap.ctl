tracemap control file
line 2 is not read either
out.txt
title line, then: lat long depth strike dip s1 s2 w1 w2
Across the pole
89.9 0 5 0 90 0 50 0 5
Across the date line
10 179.95 5 90 45 0 30 0 10
stop
