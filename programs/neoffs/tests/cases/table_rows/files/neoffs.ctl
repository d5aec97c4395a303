neoffs: north/east offsets
neoffs.out
ref lat, long / point lat, long
Point equal to its reference
34 -118
34 -118
Equator row
0 0
0.5 0.25
Upper end of the tables, 70 N
70 20
69.5 21
70 S uses the 70 degree factors too
-70 20
-70.5 21
Halfway between rows, 35.5 S
-35.5 150
-35 150.5
Same at 35.5 N
35.5 150
36 150.5
The 38 degree row of b_tbl as printed
38 10
38.25 9.75
Zürich – Genève, upper-cased titles keep their accents
47.375 8.5
46.25 6.125
STOP
