i "rattle"  0    .16 -15 2100 50    ; the key goes in
i "ratchet" .24  .14 -14 1500 20 28 ; and turns
i "metal"   .41  .14 -8  690        ; latch
i "metal"   .55  .3  -14 270        ; the thin door shivers
i "squeak"  .58  .42 -23 950 1400
i "metal"   1.02 .35 -15 230
