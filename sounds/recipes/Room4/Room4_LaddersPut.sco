i "ratchet" 0   .45 -15 800 16 11 ; drawn out to its length
i "metal"   .48 .12 -14 950       ; the catch
i "thud"    .72 .14 -9  120       ; rubber feet
i "thud"    .8  .12 -12 135
i "metal"   1   .3  -11 330       ; it leans on the wall
i "rattle"  1   .2  -24 900 30
