neoffs: north/east offsets
neoffs.out
ref lat, long / point lat, long
S T O P
34 -118
35 -117.5
sto
0 0
0.5 0.25
  non-stop
-35.5 150
-35 150.5
 	 sTopping here
not read: no numbers follow
STOP
