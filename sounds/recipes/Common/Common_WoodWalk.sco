; Three steps, heel and toe; the second board gives.
; level -25
i "wood"  0   .15 -7  125
i "wood"  .07 .08 -15 210
i "wood"  .35 .15 -9  110
i "wood"  .42 .08 -16 190
i "creak" .4  .24 -25 340 55 90
i "wood"  .69 .15 -10 120
i "wood"  .76 .08 -18 200
