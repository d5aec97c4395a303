neoffs: north/east offsets
neoffs.out
ref lat, long / point lat, long
Far east: 100 degrees along the equator
0 0
0 100
Far west: 9 degrees
0 0
0 -9
South-west, still within ten columns
0 0
-8.9 -8.9
Small negative offsets
10 20
9.999 19.999
STOP
