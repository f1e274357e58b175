i "metal"  0   .2  -11 420      ; the cover comes unstuck
i "scrape" .08 .25 -16 1400 1900
i "squeak" .3  .5  -21 700 1050 ; swings on its hinges
i "metal"  .82 .7  -8  170      ; and meets the wall
