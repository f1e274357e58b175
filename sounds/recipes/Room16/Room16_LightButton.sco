; level -23
i "wood"  0   .04 -12 900 ; the lens is pressed
i "glass" .02 .2  -15 2350
i "chime" .04 .6  -13 86  ; and lights up
