i "scrape" 0   .18 -20 2200 2900 ; the hook feels for its pin
i "metal"  .2  .12 -10 1400      ; and drops on
i "metal"  .32 .7  -15 330       ; the bob rings against the case
i "wood"   .32 .15 -15 150
