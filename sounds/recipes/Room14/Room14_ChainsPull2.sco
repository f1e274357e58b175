i "ratchet" 0   .33 -11 1050 26 44 ; the chain runs over its wheel
i "rattle"  .03 .36 -16 1500 38
i "metal"   .36 .12 -14 420        ; the click catches
