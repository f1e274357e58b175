; level -23
i "glass"  0   .15 -17 3100    ; two pendants touch
i "rattle" .04 .38 -13 1950 36 ; the chains settle
i "chime"  .32 .5  -19 86
