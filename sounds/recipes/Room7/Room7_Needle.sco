; Heard at every turn of a needle, so soft.
; level -25
i "scrape" 0   .09 -22 3800 4800 ; the point slides over the brass
i "metal"  .08 .16 -11 2300      ; and drops into its notch
i "wood"   .08 .04 -18 800
