i "debris"  0   .4  -12 2200 "glass" 8 ; cubes clatter on the blades
i "hiss"    .08 1.5 -15 5200           ; and boil away
i "crackle" .1  1   -16 3800 220
i "metal"   1.4 .08 -20 1700           ; the metal ticks as it cools
i "metal"   1.7 .08 -23 1500
