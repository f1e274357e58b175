i "beep"    0    .14 -22 1175        ; the card is accepted
i "motor"   .2   1.2 -16 110         ; the shutter rolls away
i "ratchet" .25  1.1 -16 700 14 26
i "metal"   1.35 .35 -11 190
i "chime"   1.65 1.3 -16 86          ; out in the hall the lift arrives
i "slide"   1.85 .8  -19 170 120 220
