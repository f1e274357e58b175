i "metal" 0   .04 -17 1500 ; ball catch
i "wood"  .01 .11 -9  270
i "creak" .08 .5  -12 360 55 140
i "wood"  .58 .12 -18 200
