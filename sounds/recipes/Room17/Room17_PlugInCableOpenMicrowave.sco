i "scrape" 0   .1  -20 1500 1100 ; the plug goes in
i "wood"   .1  .07 -9  480
i "beep"   .35 .14 -21 1175      ; the oven wakes
i "hum"    .35 .7  -26 110
i "wood"   .68 .09 -10 300       ; its door springs open
i "spring" .7  .22 -21 300
