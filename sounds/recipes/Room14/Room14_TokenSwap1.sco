; level -23
i "scrape" 0   .12 -20 1300 1800 ; two tokens pass
i "wood"   .12 .07 -10 640       ; and settle
i "wood"   .2  .08 -11 740
