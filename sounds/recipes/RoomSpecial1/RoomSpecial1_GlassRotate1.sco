; level -25
i "scrape" 0   .13 -18 1800 2600 ; the tile turns
i "glass"  .13 .2  -11 1760      ; and seats
