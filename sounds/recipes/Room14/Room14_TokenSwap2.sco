; level -23
i "scrape" 0   .12 -20 1800 1300 ; two tokens pass
i "wood"   .12 .07 -10 720       ; and settle
i "wood"   .22 .08 -11 590
