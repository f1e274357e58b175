i "thud"    0   .2  -8  130      ; the book meets the stand
i "swish"   .2  .25 -16 700 1800 ; its cover swings over
i "crackle" .3  .35 -17 3400 90  ; pages fall
i "thud"    .55 .1  -15 190
