i "rattle"  0   .14 -17 2100 40    ; a small key goes in
i "ratchet" .2  .14 -14 1400 18 28 ; and turns
i "metal"   .36 .12 -10 760        ; the catch
i "creak"   .52 .45 -14 360 55 130 ; the cupboard door swings
i "wood"    .98 .12 -14 280        ; to its stop
