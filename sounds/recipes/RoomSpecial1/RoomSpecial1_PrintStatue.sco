i "wood"    0    .05 -12 800        ; the button
i "motor"   .05  1.2 -14 260        ; the machine casts
i "ratchet" .2   .9  -19 1400 30 60
i "hiss"    1.1  .5  -21 4200       ; and lets off steam
i "chime"   1.35 1   -14 86         ; done
