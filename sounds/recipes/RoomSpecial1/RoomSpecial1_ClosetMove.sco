i "metal"   .15 .2  -12 300        ; the catch lets go
i "ratchet" .3  .7  -17 600 10 18  ; a counterweight runs down
i "slide"   .4  1.4 -11 160 80 130 ; the shelves swing in
i "creak"   .6  .9  -15 220 30 70
i "thud"    1.8 .4  -8  70         ; and stop
