i "wood"   0    .04 -18 900       ; the point is set down
i "scrape" .08  .2  -13 2600 3600 ; five arcs
i "scrape" .34  .2  -14 3400 2600
i "scrape" .6   .2  -13 2700 3800
i "scrape" .86  .2  -14 3500 2500
i "scrape" 1.12 .26 -13 2600 4000
