i "scrape" 0   .12 -20 1500 1100 ; the piece finds its edge
i "wood"   .11 .14 -8  380       ; drops into the recess
i "wood"   .19 .05 -16 720       ; and settles
