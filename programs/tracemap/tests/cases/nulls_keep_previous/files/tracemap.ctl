tracemap control file
line 2 is not read either
out.txt
title line, then: lat long depth strike dip s1 s2 w1 w2
First
35 -118 5 90 30 0 20 0 10
Second
36.5,,,,45/ the rest stays
Third
37 -117 2*10 /
stop
