i "ratchet" 0    .5  -14 1100 14 30 ; the lock's wheels turn
i "chime"   .3   .9  -20 86
i "metal"   .55  .18 -9  420        ; the bolt
i "creak"   .72  .7  -13 240 35 100 ; the lid rises
i "wood"    1.42 .2  -11 120        ; and leans on the wall
