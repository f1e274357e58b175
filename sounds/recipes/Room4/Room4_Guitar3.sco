; The round one: a short, bright A over a tight skin.
i "wood"   0 .03 -22 900 ; the pick
i "drum"   0 .2  -22 220
i "guitar" 0 1.5 -8  57
i "guitar" 0 1.5 -16 69
