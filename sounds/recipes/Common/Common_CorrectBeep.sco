; Three rising tones: accepted.
; level -22
i "beep" 0   .1  -13 880
i "beep" .11 .1  -13 1175
i "beep" .22 .32 -12 1480
