i "rattle" 0   .2  -19 1300 30 ; shaken out of the hand
i "wood"   .22 .08 -10 620     ; one into each socket
i "wood"   .36 .08 -11 700
i "wood"   .47 .08 -10 580
i "wood"   .61 .08 -11 760
i "wood"   .74 .1  -9  650
