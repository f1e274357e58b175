i "scrape"  0   .1  -21 3000 3800  ; onto the arbor
i "metal"   .12 .08 -10 1900
i "ratchet" .24 .15 -16 2100 30 30 ; the nut is tightened
