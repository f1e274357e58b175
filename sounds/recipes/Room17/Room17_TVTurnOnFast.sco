i "wood"  0   .04 -13 900  ; the remote's button
i "thud"  .06 .12 -12 110  ; the tube wakes
i "hiss"  .07 .22 -21 4800 ; in a burst of static
i "hum"   .1  .4  -23 147
