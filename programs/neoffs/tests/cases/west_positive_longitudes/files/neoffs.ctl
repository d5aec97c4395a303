neoffs: north/east offsets
neoffs.out
ref lat, long / point lat, long
East-positive longitudes
34 -118
35 -117.5
The same points, west-positive
34 118
35 117.5
Stop
