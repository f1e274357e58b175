i "metal"  0   .08 -11 1150     ; the catch trips
i "spring" .03 .25 -22 310
i "squeak" .08 .24 -24 1250 1700
i "bounce" .32 .35 -8  430 "metal" ; the flap drops
