i "beep"    0    .16 -19 1760      ; the detector shrills
i "beep"    .24  .16 -19 1760
i "beep"    .48  .16 -19 1760
i "metal"   .78  .35 -9  190       ; the catch lets go
i "motor"   .85  1.5 -15 80        ; the bars are wound up
i "ratchet" .9   1.35 -17 700 14 22
i "metal"   2.28 .7  -8  120       ; and hit their housing
