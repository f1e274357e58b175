i "metal"  0   .2  -13 380            ; the catch lets go
i "rattle" .05 .5  -16 750 36         ; the chain runs
i "swish"  .15 .45 -15 200 520
i "blast"  .58 1.1 -8  55             ; the ball strikes
i "stone"  .58 .45 -9  85
i "debris" .66 1.2 -11 240 "stone" 34 ; the blocks fall
i "crackle" 1.2 1  -25 2200 90        ; dust settles
