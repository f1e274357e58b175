i "rattle"  0    .18 -15 1700 45    ; the key goes in
i "ratchet" .26  .2  -13 1100 18 26 ; and turns
i "metal"   .5   .3  -8  290        ; bolt
i "motor"   .65  1.4 -12 92
i "slide"   .75  1.3 -19 250 200 310
i "metal"   2.02 .45 -11 118        ; doors stop
