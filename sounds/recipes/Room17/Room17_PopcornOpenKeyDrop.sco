i "hum"    0    1.5 -22 110         ; the oven runs
i "blast"  .25  .08 -15 300         ; the first kernels pop
i "blast"  .55  .08 -13 260
i "blast"  .72  .08 -15 340
i "debris" .8   .7  -12 650 "wood" 26 ; then all of them
i "chime"  1.55 .9  -14 93          ; done
i "wood"   1.8  .08 -12 320         ; the door springs open
i "bounce" 2    .55 -13 2100 "metal" ; and the key drops
