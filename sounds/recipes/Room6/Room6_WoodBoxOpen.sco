i "metal"   0   .08 -15 1100       ; the hasp
i "creak"   .12 .5  -12 260 40 110 ; the lid rises
i "wood"    .64 .2  -9  150        ; and falls back
i "crackle" .7  .35 -23 3000 120   ; straw
