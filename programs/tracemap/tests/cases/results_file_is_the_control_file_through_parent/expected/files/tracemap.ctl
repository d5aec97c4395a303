tracemap control file
line 2 is not read either
sub/../tracemap.ctl
title line, then: lat long depth strike dip s1 s2 w1 w2
Worked case
35 -118 5 90 30 0 20 0 10
stop
