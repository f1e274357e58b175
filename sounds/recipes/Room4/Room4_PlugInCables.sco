i "scrape" 0   .12 -20 2600 3400 ; the jack slides in
i "metal"  .13 .07 -10 1700      ; and seats
i "spark"  .16 .12 -19 3000
i "hum"    .18 .7  -20 100       ; the amplifier buzzes
i "thud"   .55 .14 -14 130       ; the loose end drops
