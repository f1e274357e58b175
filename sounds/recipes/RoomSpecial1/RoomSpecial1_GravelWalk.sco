; level -25
i "step"    0   .2  -14 180     ; one step
i "crackle" 0   .2  -12 2200 260
i "step"    .34 .2  -15 195     ; and another
i "crackle" .34 .22 -13 2600 220
