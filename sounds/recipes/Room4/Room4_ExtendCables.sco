i "swish" 0   .45 -14 500 1500 ; the cable is drawn across the stage
i "thud"  .3  .1  -19 150
i "metal" .55 .07 -10 1900     ; into the guitar
i "thud"  .58 .25 -9  70       ; the speaker pops
i "hum"   .6  .8  -21 110
