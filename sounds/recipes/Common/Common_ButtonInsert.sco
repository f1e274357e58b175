i "scrape" 0   .16 -22 1300 1900 ; into its socket
i "wood"   .16 .08 -8  480       ; seated
i "metal"  .25 .06 -11 1900      ; the clip snaps
