i "crackle" 0   .2  -19 3000 160 ; the paper settles under the shade
i "metal"   .12 .1  -15 900
i "hum"     .16 1   -23 147      ; the tube sings
i "chime"   .3  .9  -17 86       ; and the ink comes up
i "chime"   .46 .9  -17 90
i "chime"   .62 1.2 -17 93
