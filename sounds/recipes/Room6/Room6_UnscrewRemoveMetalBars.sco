i "ratchet" 0    .3  -16 1500 18 30   ; the screws come out
i "bounce"  .32  .3  -21 2300 "metal"
i "ratchet" .5   .3  -16 1400 18 32
i "bounce"  .82  .3  -21 2100 "metal"
i "scrape"  1    .25 -18 1400 1000    ; the bars slide off
i "metal"   1.32 .7  -9  210          ; and are set down
i "metal"   1.44 .5  -14 290
