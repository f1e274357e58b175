i "metal"  0    .3  -10 420          ; two blows on the padlock
i "drum"   0    .3  -14 120
i "metal"  .42  .45 -8  360
i "drum"   .42  .4  -12 105
i "bounce" .7   .55 -15 1100 "metal" ; it drops
i "squeak" 1.05 .45 -22 700 1100     ; the door swings wide
i "metal"  1.52 .35 -15 170
