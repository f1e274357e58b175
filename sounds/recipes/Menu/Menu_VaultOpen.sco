i "stone" 0   .3  -8 150
i "slide" .3  1.8 -8 90 50 110
i "stone" 2.1 .6  -6 70
