i "water"  0    1   -11 700 55 ; the cup is emptied
i "bubble" 1.05 .08 -15 900    ; to the last drops
i "bubble" 1.25 .07 -19 1150
