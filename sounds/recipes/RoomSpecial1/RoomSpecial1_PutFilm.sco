i "metal"   0   .12 -11 1100       ; the reel goes on its spindle
i "scrape"  .16 .2  -19 3000 4200  ; the film is threaded
i "ratchet" .38 .3  -15 1800 40 18 ; and drawn taut
