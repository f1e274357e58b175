i "wood" 0   .05 -14 760 ; the slot is touched
i "harp" .01 .25 -16 81
