i "glass" 0   .3  -9  1500 ; the prism settles in its cradle
i "metal" .03 .1  -16 900
i "chime" .25 1.1 -16 86   ; the beam parts in three
i "chime" .38 1.1 -16 90
i "chime" .51 1.4 -16 93
i "ratchet" .3 .3 -22 2000 40 70 ; the shutters open
