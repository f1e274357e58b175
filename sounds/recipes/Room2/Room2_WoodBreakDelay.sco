; Starts together with the second weight's thud, so the crack comes a moment later.
i "creak"   .12 .35 -14 280 50 140    ; the board gives
i "crackle" .3  .2  -16 2200 120
i "wood"    .46 .14 -7  420           ; and snaps
i "blast"   .46 .12 -13 260
i "debris"  .5  .7  -14 600 "wood" 20
i "thud"    .62 .3  -8  70            ; the weights land
i "thud"    .71 .3  -10 85
i "rattle"  .62 .3  -20 1300 45       ; the mesh tears
i "bounce"  .95 .6  -16 2100 "metal"  ; the key drops out
