i "ratchet" 0    .5  -11 900 14 26  ; the crank goes round
i "metal"   .5   .15 -10 380
i "slide"   .56  .55 -14 320 110 220 ; the shutter rolls up
i "rattle"  .56  .5  -20 1100 40
i "wood"    1.1  .12 -11 240
i "chime"   1.14 1.3 -10 93         ; the register's bell
