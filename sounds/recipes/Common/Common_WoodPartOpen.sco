i "wood"   0   .06 -10 560 ; a hidden catch
i "spring" .02 .16 -27 240
i "slide"  .1  .34 -11 280 120 260
i "wood"   .43 .14 -9  220
