i "scrape"  0   .28 -13 2400 3600 ; along the top
i "scrape"  .34 .24 -13 3400 2000 ; down the side
i "crackle" .62 .5  -11 2300 260  ; the paper tears away
