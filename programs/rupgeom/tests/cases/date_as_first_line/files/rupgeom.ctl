12/20/19
! output file
rupgeom.out
