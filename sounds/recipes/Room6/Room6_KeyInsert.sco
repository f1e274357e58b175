i "rattle"  0   .18 -16 1900 45    ; the key goes in
i "metal"   .26 .08 -13 900        ; and turns
i "ratchet" .38 .5  -15 500 12 26  ; the starter
i "motor"   .7  1.3 -11 70         ; the engine catches
