i "grind"  0   .38 -15 240           ; the slab slides into its hollow
i "stone"  .38 .28 -8  130           ; and drops home
i "thud"   .38 .25 -13 85
i "debris" .44 .5  -21 700 "stone" 10 ; grit settles
