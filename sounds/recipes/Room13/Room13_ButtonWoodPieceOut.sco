i "metal"   0   .08 -12 1100       ; the button goes in
i "ratchet" .08 .3  -17 900 26 40  ; the works turn over
i "slide"   .36 .3  -17 320 160 280 ; something comes down the chute
i "bounce"  .64 .45 -9  420 "wood" ; and hops in the tray
