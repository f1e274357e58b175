i "thud"    0   .09 -14 190       ; the point goes in
i "scrape"  .08 .48 -12 1400 2800 ; and slits the tape
i "crackle" .08 .48 -19 2200 240
i "swish"   .6  .22 -18 500 900   ; the flaps fall open
i "drum"    .78 .2  -17 150
i "drum"    .88 .2  -19 170
