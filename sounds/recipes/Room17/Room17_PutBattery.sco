i "spring" 0   .15 -20 420 ; one cell
i "wood"   .1  .05 -10 760
i "spring" .3  .15 -20 470 ; and the other
i "wood"   .4  .05 -9  820
i "squeak" .5  .45 -28 900 2400 ; the charge builds
