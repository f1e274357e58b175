i "crackle" 0   .35 -15 2400 170 ; the bag rustles
i "thud"    .28 .1  -16 170      ; onto the plate
i "glass"   .29 .14 -25 1200
i "wood"    .6  .1  -9  260      ; the door shuts
i "metal"   .62 .06 -17 1100
