i "metal"   0   .05 -16 2200         ; the coin finds the slot
i "ratchet" .07 .42 -15 1500 22 44   ; and turns
i "squeak"  .1  .16 -24 1700 2100
i "bounce"  .52 .35 -14 2300 "metal" ; the screw falls out
