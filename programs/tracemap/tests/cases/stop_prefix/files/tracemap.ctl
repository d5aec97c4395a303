tracemap control file
line 2 is not read either
out.txt
title line, then: lat long depth strike dip s1 s2 w1 w2
Stoa fault
35 -118 5 90 30 0 20 0 10
sTopover zone
After stop
1 2 3 4 5 6 7 8 9
stop
