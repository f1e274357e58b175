i "wood" 0   .12 -8  320 ; the statue is set down
i "wood" .09 .07 -16 420 ; and rocks
i "wood" .15 .05 -22 460
