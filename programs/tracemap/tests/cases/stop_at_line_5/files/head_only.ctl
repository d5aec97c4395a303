tracemap control file
line 2 is not read either
out.txt
title line, then: lat long depth strike dip s1 s2 w1 w2
 	stop here, no faults
not read
1 2 3 4 5 6 7 8 9
