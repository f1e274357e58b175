i "wood"  0   .08 -12 420        ; the lid comes loose
i "creak" .08 .35 -14 380 60 120 ; is prised up
i "wood"  .5  .14 -10 240        ; and laid aside
i "chime" .58 .9  -21 98         ; the stone glitters
