i "metal"   0    .06 -13 2300       ; the wheel drops on its pivot
i "snip"    .14  .08 -19 3400       ; the tweezers let go
i "ratchet" .35  .35 -16 2200 28 34 ; wound
i "ratchet" .8   1   -13 2000 8 8   ; it ticks
i "chime"   1.1  .9  -16 86
i "chime"   1.35 1.1 -16 93
