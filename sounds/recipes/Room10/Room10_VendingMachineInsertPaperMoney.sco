i "crackle" 0   .35 -14 3200 140 ; the note is smoothed into the slot
i "motor"   .25 .7  -15 260      ; rollers draw it in
i "wood"    .92 .05 -13 800      ; a relay
i "beep"    1   .14 -22 1175     ; accepted
