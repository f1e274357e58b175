i "wood"   0   .14 -9  180       ; a tall door is pulled free
i "creak"  .08 .85 -12 260 110 42
i "swish"  .1  .75 -22 220 480
i "rattle" .6  .35 -29 1300 12   ; hangers
i "wood"   .95 .18 -16 130
