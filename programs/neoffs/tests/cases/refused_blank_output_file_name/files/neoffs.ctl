head
  	 
head
Worked case
34 -118
35 -117.5
STOP
