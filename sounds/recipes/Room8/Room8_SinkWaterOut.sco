i "squeak" 0   .22 -19 1200 1600 ; the handle turns
i "metal"  .26 .2  -17 160       ; the pipe knocks
i "splash" .38 .35 -13 650
i "water"  .4  1.7 -11 700 70    ; the basin fills
i "bubble" 1.9 .1  -14 420       ; the key bobs up
i "metal"  2   .2  -22 2200
