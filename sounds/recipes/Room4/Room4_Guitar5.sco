; The rectangle: an E flat with a slap-back echo.
i "wood"   0   .03 -24 900 ; the pick
i "guitar" 0   2.2 -8  63
i "guitar" .13 1.8 -18 63
