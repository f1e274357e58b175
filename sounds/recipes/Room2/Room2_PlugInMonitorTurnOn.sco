i "scrape" 0   .1  -22 1800 2400  ; the plug goes home
i "wood"   .1  .06 -10 760
i "spark"  .3  .12 -17 3200
i "thud"   .42 .25 -13 80         ; the tube wakes
i "hum"    .42 1.1 -20 120
i "hiss"   .46 .6  -29 6000
i "beep"   1.15 .16 -22 880
