i "swish"  0   .3  -13 500 1800   ; the strap is thrown up
i "thud"   .3  .1  -11 200        ; leather slaps the wall
i "metal"  .42 .12 -13 2200       ; the pin goes through both eyelets
i "creak"  .55 .3  -18 340 60 110 ; and takes the weight
