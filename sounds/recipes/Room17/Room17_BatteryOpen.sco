i "wood"   0   .04 -10 850       ; the tab gives
i "scrape" .05 .14 -18 1800 2600 ; the lid slides off
i "wood"   .2  .06 -13 620
