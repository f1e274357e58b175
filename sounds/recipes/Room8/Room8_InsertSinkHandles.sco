i "metal"   0   .12 -12 1100       ; one handle goes on
i "ratchet" .1  .22 -17 1700 28 40 ; and is screwed down
i "metal"   .48 .12 -12 1280       ; then the other
i "ratchet" .58 .22 -17 1900 28 40
