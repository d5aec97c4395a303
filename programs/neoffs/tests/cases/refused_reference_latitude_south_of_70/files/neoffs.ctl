neoffs: north/east offsets
neoffs.out
ref lat, long / point lat, long
Antarctic coast
-71.25 0
-70 0
STOP
