; Two dabs of powder, then the rest is blown away.
; level -25
i "scrape"  0   .14 -22 2600 3400
i "scrape"  .18 .14 -23 3200 2500
i "swish"   .36 .55 -12 1500 700
i "crackle" .55 .55 -28 5200 260
