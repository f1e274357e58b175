i "snip"    0   .1  -12 2200      ; the point goes through
i "scrape"  .08 .45 -12 1800 3600 ; one long cut
i "crackle" .08 .45 -17 3400 300
i "snip"    .54 .1  -11 2800      ; the tape parts
i "swish"   .62 .6  -15 1500 500  ; the sheeting falls
i "crackle" .75 .7  -19 2400 110
