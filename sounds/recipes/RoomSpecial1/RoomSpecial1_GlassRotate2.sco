; level -25
i "scrape" 0   .12 -18 2100 2900 ; the tile turns
i "glass"  .12 .2  -11 2349      ; and seats
