i "creak"   0   .3  -21 360 60 110 ; a stiff spine
i "swish"   .1  .25 -16 900 2200   ; leaves fall open
i "crackle" .15 .3  -19 3000 110
i "thud"    .42 .12 -13 150
