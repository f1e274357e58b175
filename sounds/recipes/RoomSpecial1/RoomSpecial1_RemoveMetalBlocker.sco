i "scrape" 0   .28 -14 1100 1700 ; the bar slides from its brackets
i "metal"  .26 .25 -14 620
i "metal"  .55 .6  -9  210       ; and is laid on the floor
