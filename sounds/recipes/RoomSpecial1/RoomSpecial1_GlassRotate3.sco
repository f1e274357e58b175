; level -25
i "scrape" 0   .14 -18 1600 2300 ; the tile turns
i "glass"  .14 .2  -11 1480      ; and seats
