i "metal"   0    .08 -12 1100       ; the button goes in
i "ratchet" .1   .55 -14 1300 22 34 ; rollers feed the card
i "crackle" .25  .4  -21 3200 120
i "snip"    .68  .1  -12 2600       ; it is cut off
i "chime"   .8   .9  -15 86         ; the bell rings
i "slide"   .9   .45 -17 240 110 200 ; and a board slides out behind
i "wood"    1.34 .12 -14 260
