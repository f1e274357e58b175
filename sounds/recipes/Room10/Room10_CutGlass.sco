i "scrape" 0   .45 -13 3800 4900 ; the stone scores a circle
i "squeak" .05 .7  -24 2100 2500
i "scrape" .42 .42 -13 4900 3600
i "glass"  .95 .2  -11 2600      ; a tap
i "bounce" 1.1 .5  -12 1700 "glass" ; and the disc drops out
