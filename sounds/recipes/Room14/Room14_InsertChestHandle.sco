i "scrape" 0   .18 -17 1200 1700 ; the crank slides on its shaft
i "metal"  .19 .2  -8  440       ; home
i "metal"  .3  .06 -16 1500      ; the catch
