i "swish"  0   .3  -14 900 1600    ; a hand on the jacket
i "slide"  .12 .7  -13 210 260 140 ; the castors roll
i "rattle" .15 .55 -24 1100 26
i "squeak" .62 .16 -25 1100 850    ; the seat swivels
i "swish"  .75 .25 -19 1300 600    ; and the sleeve settles
