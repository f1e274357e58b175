i "creak" 0   .35 -15 320 60 120 ; the cover swings up
i "wood"  .36 .22 -8  150        ; shuts
i "metal" .42 .07 -17 1500       ; latches
i "hum"   .5  .8  -24 147        ; and the projector wakes
