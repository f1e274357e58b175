i "ratchet" 0    .9  -13 800 12 22   ; the handle winds
i "slide"   .3   .8  -15 260 110 240 ; the shutters run round
i "wood"    1.1  .14 -10 220         ; to their stops
i "drum"    1.12 .4  -17 140
