tracemap control file
line 2 is not read either
out.txt
title line, then: lat long depth strike dip s1 s2 w1 w2
Vertical fault
40.5 20.25 12 45 90 -5 15 2 12
Horizontal fault
40.5, 20.25,
  12
45 0 -5 15

2 12   ! ninth number, then words
STOP
