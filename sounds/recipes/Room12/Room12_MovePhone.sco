; The potted palm is dragged aside.
i "grind"   0   .65 -12 240        ; the pot on marble
i "crackle" .1  .8  -22 2600 110   ; the fronds rustle
i "swish"   .15 .6  -21 1400 2200
i "stone"   .66 .18 -11 260        ; it settles
