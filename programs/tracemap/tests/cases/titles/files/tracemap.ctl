tracemap control file
line 2 is not read either
out.txt
title line, then: lat long depth strike dip s1 s2 w1 w2

34 -117 3 315 70 0 40 1 15
Long title xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx 1 2 3 4 5 6 7 8 9
34.25 -117.5 4 300 75 -10 10 0 12
San "Andreas" fault, segment "B"
36.1 -120.6 8 320 89 0 60 0 14
  	 Leading	blanks and a tab  
36.2 -120.7 9 140 45 0 5 0 5
Nonstop fault
-12 77 20 10 15 0 80 0 30
St op fault
0 0 0 0 45 0 10 0 10
sToP
