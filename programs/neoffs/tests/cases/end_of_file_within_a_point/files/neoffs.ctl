neoffs: north/east offsets
neoffs.out
ref lat, long / point lat, long
Worked case near Los Angeles
34 -118
35 -117.5
Second group, its point missing
34 -118
35
