i "ratchet" 0   .3  -11 1200 30 48 ; the chain runs over its wheel
i "rattle"  .03 .32 -16 1700 45
i "metal"   .33 .12 -14 480        ; the click catches
