; level -23
i "wood"  0   .06 -14 620         ; the stem finds the track
i "slide" .04 .3  -13 340 180 300 ; runs along it
i "wood"  .33 .1  -8  380         ; and drops into a stop
i "metal" .34 .06 -20 1700
