i "splash" 0   .2  -15 620        ; the wet sponge meets the pane
i "swish"  .1  .3  -14 900 1600   ; to
i "squeak" .2  .18 -22 1300 1800
i "swish"  .45 .3  -14 1600 900   ; and fro
i "squeak" .55 .2  -21 1900 1400
i "bubble" .92 .07 -20 1100       ; a drip
