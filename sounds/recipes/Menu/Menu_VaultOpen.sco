i "ratchet" 0    .45 -16 520 12 26     ; the scarabs turn in their sockets
i "stone"   .48  .35 -8  140           ; the bar drops
i "grind"   .6   1.7 -12 85            ; the slab moves
i "crackle" .8   1.8 -30 4200 240      ; sand
i "stone"   2.25 .5  -8  72
i "thud"    2.25 .6  -10 58
i "debris"  2.3  .6  -22 900 "stone" 10
i "chime"   2.4  1.6 -22 81            ; gold within
i "chime"   2.52 1.6 -22 86
i "chime"   2.64 2   -22 90
