; level -23
i "wood"  0   .05 -9  850  ; the button
i "metal" .05 .07 -14 1400 ; the relay
i "hum"   .07 .3  -26 185
