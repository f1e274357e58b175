i "scrape" 0   .2  -15 1400 2200 ; one tube is drawn
i "metal"  .2  .08 -12 1100
i "scrape" .3  .18 -15 1900 2900 ; then the other
i "metal"  .48 .12 -11 1500
