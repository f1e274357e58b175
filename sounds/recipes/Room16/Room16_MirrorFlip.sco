i "squeak" 0   .26 -23 760 1050 ; the pivots turn
i "swish"  .03 .36 -12 400 1100 ; the glass swings over
i "wood"   .38 .12 -10 260      ; and comes to rest
i "glass"  .39 .2  -22 1300
