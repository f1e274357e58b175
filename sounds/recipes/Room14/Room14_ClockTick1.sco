i "swish" 0   .2  -25 400 700 ; the bob swings
i "wood"  .12 .1  -8  760     ; tick
i "metal" .12 .06 -15 1900
