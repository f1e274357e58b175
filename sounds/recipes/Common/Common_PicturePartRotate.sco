; level -24
i "grind" 0   .22 -16 420 ; the piece turns in its bed
i "wood"  .21 .07 -10 640 ; and finds its notch
