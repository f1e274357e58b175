; level -24
i "ratchet" 0   .36 -14 1100 26 18 ; the dial turns
i "metal"   .39 .14 -12 540        ; and drops into its notch
