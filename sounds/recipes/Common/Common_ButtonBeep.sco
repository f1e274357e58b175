; level -24
i "wood" 0   .03 -16 1400 ; the key goes down
i "beep" .01 .11 -12 1175
