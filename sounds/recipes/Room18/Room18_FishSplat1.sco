i "crackle" 0   .2  -22 3600 90 ; flakes
i "splash"  .22 .3  -11 620     ; a snap at the surface
i "bubble"  .55 .08 -13 520     ; two bubbles
i "bubble"  .72 .08 -13 700
