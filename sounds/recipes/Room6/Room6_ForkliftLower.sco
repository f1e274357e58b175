i "metal"  0    .12 -14 480     ; the valve opens
i "motor"  .05  1.6 -12 110     ; the fork runs down
i "hiss"   .1   1.4 -25 2600
i "rattle" .15  1   -22 700 20
i "wood"   1.55 .25 -9  120     ; the box lands
i "metal"  1.56 .45 -13 150
