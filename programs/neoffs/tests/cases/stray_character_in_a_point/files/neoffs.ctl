neoffs: north/east offsets
neoffs.out
ref lat, long / point lat, long
Worked case near Los Angeles
34 -118
35 -117.5
Bad longitude
34 -118
35 west
STOP
