neoffs: north/east offsets
neoffs.out
ref lat, long / point lat, long
Labrador Sea
56.29 -62.87
54.3 -51.06
Baltic to Norway
51.6 35.76
60.79 21.69
STOP
