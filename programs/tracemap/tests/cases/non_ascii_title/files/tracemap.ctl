tracemap control file
line 2 is not read either
out.txt
title line, then: lat long depth strike dip s1 s2 w1 w2
Zürich – Rhine graben fault
47.37 8.54 10 20 60 0 30 0 12
stöp: Ærøskøbing
54.9 10.4 5 200 70 0 10 0 5
STOP
