neoffs: north/east offsets
neoffs.out
ref lat, long / point lat, long
179.5 E to 179.75 W: 0.75 degrees east
10 179.5
10.5 -179.75
179.5 W to 179.5 E: 1 degree west
-20 -179.5
-20 179.5
90 W to 90 E at 70 N: 180 degrees, used as it is
70 -90
70 90
90 E to 90 W at 70 N: -180 becomes 180
70 90
70 -90
1085 degrees east is 5 east
45 0
45 1085
From 1080 E to 5 E: -1075 degrees is 5 east
45 1080
45 5
STOP
