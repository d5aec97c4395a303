tracemap control file
line 2 is not read either
   reversed.out
title line, then: lat long depth strike dip s1 s2 w1 w2
Reversed s and w
35 -118 5 90 30 20 0 10 0
Stop
