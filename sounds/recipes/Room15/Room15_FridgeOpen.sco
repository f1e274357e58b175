i "metal" 0   .1  -12 560      ; the handle
i "thud"  .08 .2  -8  95       ; the seal lets go
i "swish" .12 .4  -17 300 800  ; the door swings
i "glass" .3  .25 -19 1900     ; a jar trembles
i "hum"   .25 .8  -24 110      ; the compressor
