i "swish" 0   .2  -25 700 400 ; the bob swings back
i "wood"  .12 .13 -8  520     ; tock
i "metal" .12 .06 -16 1400
