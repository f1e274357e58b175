; level -25
i "ratchet" 0   .18 -14 1700 30 22 ; the dial runs
i "metal"   .19 .05 -13 1300       ; into its notch
