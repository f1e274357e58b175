i "wood"    0   .05 -11 850        ; the button
i "ratchet" .08 1   -15 1500 14 48 ; the film runs up
i "motor"   .08 1.1 -19 200
i "hum"     .5  .8  -23 150        ; the screen lights
i "crackle" 1   .35 -16 3000 120   ; the parchment is fed out
