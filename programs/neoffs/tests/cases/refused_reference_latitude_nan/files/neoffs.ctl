neoffs: north/east offsets
neoffs.out
ref lat, long / point lat, long
Not a number
nan 0
10 0
STOP
