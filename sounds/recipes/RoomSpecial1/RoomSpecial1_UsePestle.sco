i "stone"   0   .1  -10 520     ; pounded twice
i "stone"   .22 .1  -10 500
i "crackle" .02 .4  -19 3000 150
i "grind"   .42 .35 -12 380     ; then ground
i "grind"   .82 .4  -13 420
