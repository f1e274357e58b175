i "wood"    0   .08 -9  560        ; the spool drops on its pin
i "ratchet" .16 .34 -19 900 40 18  ; and spins
i "scrape"  .16 .38 -21 2600 4200  ; as the thread is drawn through
i "metal"   .62 .12 -12 1500       ; the foot comes down
