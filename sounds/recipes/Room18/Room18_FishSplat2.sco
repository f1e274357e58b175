i "crackle" 0   .2  -22 4000 110 ; flakes
i "splash"  .2  .18 -13 820      ; a flick of the tail
i "splash"  .34 .25 -12 540
i "bubble"  .62 .07 -13 840      ; two bubbles
i "bubble"  .76 .09 -13 600
