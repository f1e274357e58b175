i "snip"    0    .1  -11 2600        ; the ends are trimmed
i "ratchet" .26  .16 -20 2000 40 60  ; and twisted together
i "scrape"  .26  .16 -25 2400 3000
i "ratchet" .5   .16 -20 2200 45 65
i "scrape"  .5   .16 -25 2600 3300
i "spark"   .74  .32 -9  3400        ; contact
i "hum"     .9   .9  -21 100
i "beep"    1.25 .12 -23 1175        ; the reader wakes
