; level -23
i "swish"   0   .24 -13 500 1500 ; picked up
i "thud"    .22 .08 -16 210      ; shaken out
i "swish"   .25 .34 -12 1700 600
i "crackle" .24 .3  -28 1500 220
