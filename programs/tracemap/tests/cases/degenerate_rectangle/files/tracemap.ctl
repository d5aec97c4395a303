tracemap control file
line 2 is not read either
out.txt
title line, then: lat long depth strike dip s1 s2 w1 w2
Point source
-33.5 150.25 7.5 210 60 5 5 3 3
stop
