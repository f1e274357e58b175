; The acoustic: a G, with its hollow body.
i "wood"   0 .03 -24 900 ; the pick
i "drum"   0 .2  -23 98
i "guitar" 0 2.4 -8  55
