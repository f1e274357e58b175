i "wood"    0    .05 -14 900     ; the switch
i "motor"   .04  1.7 -16 280     ; the fan runs up
i "hiss"    .12  1.5 -15 2600
i "crackle" .6   .8  -22 4200 60 ; the ice crazes
i "bubble"  1.55 .07 -18 1100    ; and drips
i "bubble"  1.8  .07 -20 1350
