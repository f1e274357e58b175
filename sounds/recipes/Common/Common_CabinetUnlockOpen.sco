i "rattle"  0    .2  -16 1900 45     ; the key goes in
i "ratchet" .28  .18 -14 1200 16 24  ; and turns
i "metal"   .49  .16 -9  520         ; bolt
i "wood"    .64  .1  -13 240         ; the door comes free
i "creak"   .68  .65 -13 310 45 120
i "wood"    1.32 .14 -17 170
