; level -27
i "wood" 0   .05 -14 760 ; the slot is touched
i "harp" .01 .3  -14 81
