; level -23
i "swish"  0   .32 -11 1300 450  ; let fall
i "thud"   .25 .16 -20 120
i "scrape" .36 .3  -28 1200 800  ; smoothed out
