neoffs: north/east offsets
neoffs.out
