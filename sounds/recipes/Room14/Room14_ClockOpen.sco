i "ratchet" 0    .45 -16 1500 30 70 ; the train runs
i "wood"    .45  .1  -10 520        ; the doors fly open
i "spring"  .48  .25 -18 420
i "flute"   .65  .4  -9  74         ; cuck-
i "flute"   .98  .5  -9  70         ; oo
i "flute"   1.6  .4  -9  74
i "flute"   1.93 .6  -9  70
