; level -25
i "bubble" 0   .05 -22 500       ; a wet dab
i "scrape" .03 .2  -16 1800 2800 ; and a stroke up
i "swish"  .03 .22 -16 1200 2200
