i "scrape" 0    .13 -21 2600 3300 ; a small key goes in
i "metal"  .13  .05 -16 2100
i "metal"  .32  .1  -10 760       ; the catch drops
i "wood"   .34  .08 -12 330
i "slide"  .48  .55 -10 220 90 240
i "wood"   1.02 .16 -9  160       ; end stop
