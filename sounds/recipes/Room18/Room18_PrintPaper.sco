i "beep"    .15 .12 -22 1245       ; the line answers
i "beep"    .3  .2  -22 1865
i "motor"   .5  1.2 -15 280        ; the rollers feed
i "ratchet" .55 1.1 -18 1500 38 38 ; the head prints
i "snip"    1.7 .1  -13 2600       ; the sheet is cut
