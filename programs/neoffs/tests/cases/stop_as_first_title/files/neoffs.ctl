neoffs: north/east offsets
neoffs.out
ref lat, long / point lat, long
STOP
34 -118
35 -117.5
