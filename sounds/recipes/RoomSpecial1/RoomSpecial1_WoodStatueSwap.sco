i "slide" 0   .3 -15 300 200 280 ; two statues change places
i "wood"  .28 .1 -9  300
i "wood"  .37 .1 -10 370
