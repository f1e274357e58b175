i "creak"   0   .3  -17 320 50 110 ; the strap tightens
i "ratchet" .15 .8  -12 600 18 46  ; slat stacks on slat
i "swish"   .2  .75 -20 500 1500
i "wood"    .96 .12 -10 320        ; the rail strikes home
i "swish"   1   .9  -23 420 220    ; the sea outside
