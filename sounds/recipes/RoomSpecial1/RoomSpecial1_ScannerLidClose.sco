i "crackle" 0   .25 -16 3200 120 ; the parchment is smoothed flat
i "thud"    .3  .16 -9  150      ; the glass shuts on it
i "glass"   .3  .15 -19 1300
i "beep"    .55 .1  -23 880      ; ready
