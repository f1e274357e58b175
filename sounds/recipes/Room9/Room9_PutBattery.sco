i "spring" 0   .16 -19 480  ; the contact gives
i "wood"   .12 .06 -9  700  ; the battery snaps in
i "spark"  .2  .12 -21 3400
i "hum"    .24 .5  -24 147
