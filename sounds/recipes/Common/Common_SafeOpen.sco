i "ratchet" 0    .4  -14 900 14 24 ; the handle turns
i "metal"   .44  .28 -9  210       ; two bolts draw back
i "metal"   .6   .35 -8  165
i "thud"    .78  .25 -10 70        ; the seal parts
i "squeak"  .85  .8  -25 380 560   ; a heavy hinge
i "swish"   .85  .85 -18 180 380
i "metal"   1.66 .5  -16 105
