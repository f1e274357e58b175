i "rattle" 0   .16 -17 2000 45     ; the key goes in
i "metal"  .24 .1  -11 900         ; and turns
i "bell"   .36 1.2 -14 86          ; the till rings
i "slide"  .38 .4  -13 330 200 340 ; its drawer runs out
i "metal"  .78 .18 -11 380
