neoffs: north/east offsets
report.out
ref lat, long / point lat, long
Worked case near Los Angeles
34 -118
35 -117.5
stop
