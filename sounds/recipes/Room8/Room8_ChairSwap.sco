; level -23
i "slide"  0   .38 -12 210 110 190 ; two chairs cross the tiles
i "squeak" .1  .18 -24 800 1050    ; one swivels
i "thud"   .37 .14 -10 110         ; and they settle
i "metal"  .41 .12 -19 430
