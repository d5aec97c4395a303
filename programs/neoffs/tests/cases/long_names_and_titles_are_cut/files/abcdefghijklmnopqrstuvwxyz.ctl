head
results_for_the_long_name_case.txt
head
A title of more than seventy characters: only the first seventy are kept, the rest is not
34 -118
35 -117.5
STOP
