i "rattle"  0    .18 -17 1700 40    ; the key goes in
i "ratchet" .24  .2  -14 1000 18 26 ; turns
i "metal"   .46  .18 -9  440        ; the hasp springs
i "creak"   .66  .7  -12 240 35 95  ; the lid rises
i "wood"    1.36 .25 -12 120        ; and falls back
