; level -26
i "stone" 0   .06 -8  620 ; a small tile pressed in
i "wood"  0   .09 -10 294
i "stone" .06 .04 -17 880 ; and let go
