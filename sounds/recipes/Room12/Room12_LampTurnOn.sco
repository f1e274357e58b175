i "wood"  0   .05 -10 900   ; the switch snaps over
i "metal" .02 .05 -16 1800
i "glass" .1  .12 -26 3200  ; the filament pings
i "hum"   .08 .7  -24 110
