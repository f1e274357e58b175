i "rattle"  0   .18 -16 1700 40    ; the key goes in
i "ratchet" .25 .2  -14 1000 14 22 ; and turns
i "metal"   .48 .3  -9  260        ; bolt
i "squeak"  .75 .6  -21 700 480    ; the iron door swings
i "metal"   1.35 .5 -14 120
