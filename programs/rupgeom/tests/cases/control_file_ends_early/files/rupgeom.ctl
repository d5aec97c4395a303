! layout date
12/20/19
! output file
rupgeom.out
! Minimum depth
