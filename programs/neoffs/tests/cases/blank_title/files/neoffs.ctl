neoffs: north/east offsets
neoffs.out
ref lat, long / point lat, long
   	  
34 -118
35 -117.5

0 0
0.5 0.25
STOP
