; level -24
i "wood"  0   .04 -16 900  ; the button gives
i "glass" .01 .3  -10 2349 ; and its star rings
