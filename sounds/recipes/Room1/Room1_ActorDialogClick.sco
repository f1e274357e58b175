; Heard at every line, so very soft: a tick and the bell on Miu's collar.
; level -29
i "wood"  0    .05 -12 700
i "chime" .005 .22 -21 93
