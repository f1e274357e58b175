i "scrape" 0   .14 -19 2400 4200       ; a match is struck
i "hiss"   .12 .35 -24 5000            ; the fuse runs
i "blast"  .45 .9  -8  70              ; the volcano goes up
i "debris" .62 .9  -17 700 "stone" 24  ; plaster rains down
