i "snip"    0   .1  -13 2400       ; the cord parts
i "scrape"  .12 .4  -14 2200 4200  ; the blade runs down the cloth
i "crackle" .12 .42 -14 2600 300
i "swish"   .52 .45 -13 1400 350   ; which falls
i "thud"    .9  .2  -16 90
