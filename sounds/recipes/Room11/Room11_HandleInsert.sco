i "metal"  0   .08 -16 1400      ; the drive finds the socket
i "scrape" .08 .2  -17 2200 1400 ; slides in
i "metal"  .3  .22 -9  520       ; and seats
i "drum"   .3  .35 -17 150       ; in the hollow globe
