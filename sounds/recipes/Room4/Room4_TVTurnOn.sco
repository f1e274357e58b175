i "wood"  0   .04 -13 900  ; the remote's button
i "thud"  .16 .2  -12 90   ; the set wakes
i "hiss"  .18 .4  -21 4500
i "hum"   .2  .8  -24 120
i "chime" .55 .5  -16 81   ; the picture comes
i "chime" .7  .8  -15 86
