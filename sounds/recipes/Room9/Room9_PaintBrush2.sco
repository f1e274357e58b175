; level -25
i "bubble" 0   .05 -22 620       ; a wet dab
i "scrape" .03 .24 -16 2600 1500 ; and a stroke down
i "swish"  .03 .25 -16 2000 1000
