; level -24
i "ratchet" 0   .34 -14 1300 20 28 ; the dial turns
i "metal"   .38 .12 -12 620        ; and drops into its notch
