tracemap control file
line 2 is not read either
out.txt
