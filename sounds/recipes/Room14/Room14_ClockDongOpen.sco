i "ratchet" 0    .3  -19 900 20 40  ; the hammer is drawn back
i "bell"    .32  3   -8  50         ; the hour
i "metal"   .95  .1  -15 700        ; the latch
i "creak"   1.05 .6  -16 280 40 100 ; the little door swings
