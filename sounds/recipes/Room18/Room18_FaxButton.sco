; level -25
i "wood" 0   .04 -12 850  ; the key
i "beep" .02 .11 -19 1175 ; and its tone
