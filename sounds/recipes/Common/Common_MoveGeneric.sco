; level -23
i "wood"  0   .06 -19 300         ; taken hold of
i "slide" .02 .4  -10 210 160 280 ; pushed aside
i "thud"  .39 .14 -13 130
