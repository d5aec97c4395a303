neoffs: north/east offsets
neoffs.out
ref lat, long / point lat, long
Worked case near Los Angeles
34 -118
35 -117.5
Svalbard
70.5 15
70.25 16
STOP
