i "swish"   0   .3  -14 1500 2800 ; sheets slide over leather
i "crackle" .02 .45 -15 2800 150
i "swish"   .25 .22 -17 2400 1300
