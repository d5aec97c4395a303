!Control file for program rupgeom: layout date
!  The date below names the layout of this file; the program refuses any other.
12/20/19
!Name of the output file
rupgeom_example.out
!Minimum depth h_min_c (km) of the rupture for the distance r_cmpbl
!  r_cmpbl is the distance to the part of the rupture deeper than h_min_c.
3.0 km
!Number of fault segments (1 to 10)
2
!Cartesian coordinates? (Y: km north and east of an origin; anything else:
!  latitude and longitude in decimal degrees, longitude positive to the east)
N
!Fault segments, one per line:
!  N_ref E_ref (deg) elev_ref (m) h_ref (km) strike dip (deg) s1 s2 w1 w2 (km)
!  A blind thrust in two segments, both dipping to the south-west.
  34.3440  -118.5150    0.0   5.00  122.0  40.0   0.0   9.0   0.0  20.0
  34.3010  -118.4300    0.0   5.00  105.0  35.0   0.0  10.0   0.0  18.0
!Stations: latitude longitude elevation(m) and a text naming the station
!  The list ends at a line beginning with STOP, or at the end of the file.
  34.0020  -118.5970  101.0  Station 1
  34.0040  -118.5940  102.0  Station 2
  34.0060  -118.5910  103.0  Station 3
  34.0080  -118.5880  104.0  Station 4
  34.0100  -118.5850  105.0  Station 5
  34.0120  -118.5820  106.0  Station 6
  34.0140  -118.5790  107.0  Station 7
  34.0160  -118.5760  108.0  Station 8
  34.0180  -118.5730  109.0  Station 9
  34.0200  -118.5700  110.0  Station 10
  34.0220  -118.5670  111.0  Station 11
  34.0240  -118.5640  112.0  Station 12
  34.0260  -118.5610  113.0  Station 13
  34.0280  -118.5580  114.0  Station 14
  34.0300  -118.5550  115.0  Station 15
  34.0320  -118.5520  116.0  Station 16
  34.0340  -118.5490  117.0  Station 17
  34.0360  -118.5460  118.0  Station 18
  34.0380  -118.5430  119.0  Station 19
  34.0400  -118.5400  120.0  Station 20
  34.0420  -118.5370  121.0  Station 21
  34.0440  -118.5340  122.0  Station 22
  34.0460  -118.5310  123.0  Station 23
  34.0480  -118.5280  124.0  Station 24
  34.0500  -118.5250  125.0  Station 25
  34.0520  -118.5220  126.0  Station 26
  34.0540  -118.5190  127.0  Station 27
  34.0560  -118.5160  128.0  Station 28
  34.0580  -118.5130  129.0  Station 29
  34.0600  -118.5100  130.0  Station 30
  34.0620  -118.5070  131.0  Station 31
  34.0640  -118.5040  132.0  Station 32
  34.0660  -118.5010  133.0  Station 33
  34.0680  -118.4980  134.0  Station 34
  34.0700  -118.4950  135.0  Station 35
  34.0720  -118.4920  136.0  Station 36
  34.0740  -118.4890  137.0  Station 37
  34.0760  -118.4860  138.0  Station 38
  34.0780  -118.4830  139.0  Station 39
  34.0800  -118.4800  140.0  Station 40
  34.0820  -118.4770  141.0  Station 41
  34.0840  -118.4740  142.0  Station 42
  34.0860  -118.4710  143.0  Station 43
  34.0880  -118.4680  144.0  Station 44
  34.0900  -118.4650  145.0  Station 45
  34.0920  -118.4620  146.0  Station 46
  34.0940  -118.4590  147.0  Station 47
  34.0960  -118.4560  148.0  Station 48
  34.0980  -118.4530  149.0  Station 49
  34.1000  -118.4500  150.0  Station 50
  34.1020  -118.4470  151.0  Station 51
  34.1040  -118.4440  152.0  Station 52
  34.1060  -118.4410  153.0  Station 53
  34.1080  -118.4380  154.0  Station 54
  34.1100  -118.4350  155.0  Station 55
  34.1120  -118.4320  156.0  Station 56
  34.1140  -118.4290  157.0  Station 57
  34.1160  -118.4260  158.0  Station 58
  34.1180  -118.4230  159.0  Station 59
  34.1200  -118.4200  160.0  Station 60
  34.1220  -118.4170  161.0  Station 61
  34.1240  -118.4140  162.0  Station 62
  34.1260  -118.4110  163.0  Station 63
  34.1280  -118.4080  164.0  Station 64
  34.1300  -118.4050  165.0  Station 65
  34.1320  -118.4020  166.0  Station 66
  34.1340  -118.3990  167.0  Station 67
  34.1360  -118.3960  168.0  Station 68
  34.1380  -118.3930  169.0  Station 69
  34.1400  -118.3900  170.0  Station 70
  34.1420  -118.3870  171.0  Station 71
  34.1440  -118.3840  172.0  Station 72
  34.1460  -118.3810  173.0  Station 73
  34.1480  -118.3780  174.0  Station 74
  34.1500  -118.3750  175.0  Station 75
  34.1520  -118.3720  176.0  Station 76
  34.1540  -118.3690  177.0  Station 77
  34.1560  -118.3660  178.0  Station 78
  34.1580  -118.3630  179.0  Station 79
  34.1600  -118.3600  180.0  Station 80
  34.1620  -118.3570  181.0  Station 81
  34.1640  -118.3540  182.0  Station 82
  34.1660  -118.3510  183.0  Station 83
  34.1680  -118.3480  184.0  Station 84
  34.1700  -118.3450  185.0  Station 85
  34.1720  -118.3420  186.0  Station 86
  34.1740  -118.3390  187.0  Station 87
  34.1760  -118.3360  188.0  Station 88
  34.1780  -118.3330  189.0  Station 89
  34.1800  -118.3300  190.0  Station 90
  34.1820  -118.3270  191.0  Station 91
  34.1840  -118.3240  192.0  Station 92
  34.1860  -118.3210  193.0  Station 93
  34.1880  -118.3180  194.0  Station 94
  34.1900  -118.3150  195.0  Station 95
  34.1920  -118.3120  196.0  Station 96
  34.1940  -118.3090  197.0  Station 97
  34.1960  -118.3060  198.0  Station 98
  34.1980  -118.3030  199.0  Station 99
  34.2000  -118.3000  200.0  Station 100
  34.2020  -118.2970  201.0  Station 101
  34.2040  -118.2940  202.0  Station 102
  34.2060  -118.2910  203.0  Station 103
  34.2080  -118.2880  204.0  Station 104
  34.2100  -118.2850  205.0  Station 105
  34.2120  -118.2820  206.0  Station 106
  34.2140  -118.2790  207.0  Station 107
  34.2160  -118.2760  208.0  Station 108
  34.2180  -118.2730  209.0  Station 109
  34.2200  -118.2700  210.0  Station 110
  34.2220  -118.2670  211.0  Station 111
  34.2240  -118.2640  212.0  Station 112
  34.2260  -118.2610  213.0  Station 113
  34.2280  -118.2580  214.0  Station 114
  34.2300  -118.2550  215.0  Station 115
  34.2320  -118.2520  216.0  Station 116
  34.2340  -118.2490  217.0  Station 117
  34.2360  -118.2460  218.0  Station 118
  34.2380  -118.2430  219.0  Station 119
  34.2400  -118.2400  12x  Station 120
  34.2420  -118.2370  221.0  Station 121
  34.2440  -118.2340  222.0  Station 122
  34.2460  -118.2310  223.0  Station 123
  34.2480  -118.2280  224.0  Station 124
  34.2500  -118.2250  225.0  Station 125
  34.2520  -118.2220  226.0  Station 126
  34.2540  -118.2190  227.0  Station 127
  34.2560  -118.2160  228.0  Station 128
  34.2580  -118.2130  229.0  Station 129
  34.2600  -118.2100  230.0  Station 130
  34.2620  -118.2070  231.0  Station 131
  34.2640  -118.2040  232.0  Station 132
  34.2660  -118.2010  233.0  Station 133
  34.2680  -118.1980  234.0  Station 134
  34.2700  -118.1950  235.0  Station 135
  34.2720  -118.1920  236.0  Station 136
  34.2740  -118.1890  237.0  Station 137
  34.2760  -118.1860  238.0  Station 138
  34.2780  -118.1830  239.0  Station 139
  34.2800  -118.1800  240.0  Station 140
  34.2820  -118.1770  241.0  Station 141
  34.2840  -118.1740  242.0  Station 142
  34.2860  -118.1710  243.0  Station 143
  34.2880  -118.1680  244.0  Station 144
  34.2900  -118.1650  245.0  Station 145
  34.2920  -118.1620  246.0  Station 146
  34.2940  -118.1590  247.0  Station 147
  34.2960  -118.1560  248.0  Station 148
  34.2980  -118.1530  249.0  Station 149
  34.3000  -118.1500  250.0  Station 150
STOP
