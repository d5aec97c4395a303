neoffs: north/east offsets
neoffs.out
ref lat, long / point lat, long
Each number on its own line
34
-118
35,

-117.5 degrees east
Extra numbers on the reference line
34 -118 35 -117.5
36 -117 99 words
Commas, tabs and words
-35.5,	150
	-35 ,150.5, 12
Slash keeps the values of the group before
-34.75 /
/
STOP
