i "metal"  0   .08 -11 1300      ; the catch
i "squeak" .08 .3  -22 1100 1500 ; the tin door swings
i "metal"  .4  .25 -14 380       ; to its stop
i "glass"  .43 .2  -22 2400      ; and the bottles clink
i "glass"  .5  .16 -25 2900
